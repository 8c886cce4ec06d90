/*
 * Works out what a guild technology gives at its present and next level, draws it as a list row,
 * and runs the popup where the player donates to it. Both views go through currentRow and
 * targetRow, which look up the level table by technology id and level, and effectOf turns a found
 * row into text. A touch on a row's button opens the popup with a copy of the technology. There a
 * donation is sent to the server, and the reply replaces the popup's copy and redraws it, so
 * nothing is added up locally.
 */
#include "app/module/league/LeagueScience.h"

#include <fmt/format.h>

#include "app/comm/Bounds.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/text/Markup.h"
#include "app/text/MyString.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// The first two are technology ids; kWordedEffect is a value of the row's up_type, so its being
// equal to kBossTech means nothing.
constexpr int kGuildLevel = 1;
constexpr int kBossTech = 2;
constexpr int kWordedEffect = 2;

std::string icon(int tech_id) {
    return "icon/science/science_" + std::to_string(tech_id) + ".png";
}

std::string levelText(const char* key, int level, const league_tech::Effect& effect) {
    return LANG(key, {{"level", level}, {"desc", effect.desc}, {"adds", effect.adds}});
}

}  // namespace

namespace league_tech {

// The up_type picks the text keys and the unit of the value. Type 1 is shown as the whole number
// in the table; types other than 1 and 2 are stored in hundredths, so 250 is shown as 2.5 and 300
// as 3, since the g format drops trailing zeros. A worded effect has no number and leaves the adds
// slot empty.
Effect effectOf(const LeagueTechRow& row) {
    if (row->up_type() == kWordedEffect) return {row->des(), ""};
    const auto type = std::to_string(row->up_type());
    const auto value =
        row->up_type() == 1 ? std::to_string(row->up_value()) : fmt::format("{:g}", row->up_value() / 100.0);
    return {LANG("LEAGUE_TECH" + type), LANG("LEAGUE_TECH_UP_VALUE" + type, {{"value", value}})};
}

// Both level 0 and a level that the table lacks give no row, so callers have one case to handle
// for a technology without a present effect.
std::optional<LeagueTechRow> currentRow(const LogicMsg_pb::LeagueTech& tech) {
    if (tech.tech_lv() <= 0) return std::nullopt;
    const auto row = csv<LeagueTechRow>(tech.tech_id(), tech.tech_lv());
    if (!row) return std::nullopt;
    return row;
}

// The next level counts from a row that was really found: level 3 with a row asks for level 4,
// while level 0, or a level without a row, asks for level 1. An empty result beside a present row
// therefore means the top level.
std::optional<LeagueTechRow> targetRow(const LogicMsg_pb::LeagueTech& tech) {
    const auto level = currentRow(tech) ? tech.tech_lv() + 1 : 1;
    const auto row = csv<LeagueTechRow>(tech.tech_id(), level);
    if (!row) return std::nullopt;
    return row;
}

}  // namespace league_tech

using namespace league_tech;

// Shows the present level, or the first one for a technology that has none yet; in that case the
// level text stays blank. The guild level only decides whether the row is locked.
void LeagueScienceRow::fill(Widget& row, const LogicMsg_pb::LeagueTech& tech, int guild_level) {
    const auto current = currentRow(tech);
    const auto target = targetRow(tech);
    const auto shown = current ? current : target;
    row.name("tech_" + std::to_string(tech.tech_id()));
    const Ref<Widget> bg(&row);
    if (!shown) {
        // A technology that the table does not know keeps its place, empty.
        row.child<Text>("txt_name")->setRich("");
        row.child<Text>("txt_level")->setRich("");
        row.child("btn")->hide();
        return;
    }
    row.child<Text>("txt_name")->setRich("<w>" + (*shown)->name() + " <gb>" + (*shown)->des());
    row.child<Text>("txt_level")
        ->setRich(current ? levelText("LEAGUE_TECH_INFO", tech.tech_lv(), effectOf(*current)) : "");
    const auto picture = row.child<Image>("head_frame/Image_2");
    picture->texture(icon(tech.tech_id()));
    const auto btn = row.child<Widget>("btn");
    const bool main = tech.tech_id() == kGuildLevel;
    // The guild level technology is exempt from the lock. For the others a need_lv of 5 locks the
    // row at guild level 4 and opens it at 5.
    const bool locked = !main && target && guild_level < (*target)->need_lv();
    // At the top level the button goes away, except for the guild level technology, whose button
    // stays and answers with a message.
    btn->visible(main || target.has_value());
    gray(bg, locked, {.touch = !locked});
    gray(picture, locked);
    gray(btn, locked);
    // The handler holds copies from this fill, so a change of guild level or technology reaches it
    // only when the row is filled again. It tests for the top level before it reads the target,
    // which is empty there.
    btn->onTouch(ClickServices::commClickHandler(Owner(btn), [tech, target, guild_level](Ref<Widget>) {
        if (!target) return helper::pop::message(LANG("LEAGUE_NEED_MAX"));
        if (tech.tech_id() != kGuildLevel && guild_level < (*target)->need_lv()) {
            return helper::pop::message(LANG("LEAGUE_NEED_LEVEL"));
        }
        Router::openPopup<LeagueScienceUp>(tech);
    }));
}

// The layout must be loaded before the follow and the first draw, as both drawing methods look up
// their widgets under root.
LeagueScienceUp::LeagueScienceUp(LogicMsg_pb::LeagueTech given)
    : PopupLayer({.closable = true}),
      tech(std::move(given)),
      up(this, GameCmd_pb::LEAGUE_TECH_UP, &LeagueScienceUp::onTechUp) {
    name("LeagueScienceUp");
    root = Layouts::loadJson(*this, "LeagueScienceUp.csb");
    const auto bg = root->child("img_bg");
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    for (int kind = 1; kind <= 4; ++kind) {
        const auto suffix = std::to_string(kind);
        const auto button = bg->child<Widget>("Panel_" + suffix + "/btn_" + suffix);
        // One handler serves the button and the panel around it. The panel passes on a copy of the
        // event with the button as sender, so the handler sees the same sender either way.
        const auto click = ClickServices::commClickHandler(this, [this, kind] { donate(kind); });
        button->onTouch(click);
        // A touch on the kind's panel presses its button.
        bg->child<Widget>("Panel_" + suffix)->onTouch([button, click](const TouchEvent& event) {
            auto pressed = event;
            pressed.sender = button;
            click(pressed);
        });
    }
    // A change of the player's flags redraws only the state of the buttons; the texts and the bar
    // wait for draw().
    follow(state::player().flags_changed, Owner(this), [this] { drawButtons(); });
    draw();
    helper::action::scalePop(bg);
}

// Redraws everything from the popup's copy of the technology; it runs at opening and after each
// accepted reply.
void LeagueScienceUp::draw() {
    const auto bg = root->child("img_bg");
    auto current = currentRow(tech);
    auto next = targetRow(tech);
    if (current) {
        bg->child<Text>("Image_11/cur")
            ->setRich(LANG("LEAGUE_TECH_CUR",
                           {{"desc", levelText("LEAGUE_TECH_INFO2", tech.tech_lv(), effectOf(*current))}}));
        bg->child<Text>("Image_11/next")
            ->setRich(next ? LANG("LEAGUE_TECH_NEXT",
                                  {{"desc", levelText("LEAGUE_TECH_INFO2", tech.tech_lv() + 1, effectOf(*next))}})
                           : LANG("LEAGUE_TECH_MAX"));
    } else if (next) {
        bg->child<Text>("Image_11/cur")->setRich(LANG("LEAGUE_TECH_CUR", {{"desc", "<g>Lv.0"}}));
        // Level 0 previews level 1. The boss technology shows its description here in place of a
        // computed effect.
        const auto effect = tech.tech_id() == kBossTech ? Effect{(*next)->des(), ""} : effectOf(*next);
        bg->child<Text>("Image_11/next")
            ->setRich(LANG("LEAGUE_TECH_NEXT", {{"desc", levelText("LEAGUE_TECH_INFO2", 1, effect)}}));
        // The name, description and bar below read the current row, so level 1 stands in for it.
        current = next;
    } else {
        // With neither row there is nothing to read below, and the layout stays as it was loaded.
        return;
    }
    bg->child<Text>("head_frame/name")->setRich(literal((*current)->name()));
    bg->child<Image>("head_frame/icon")->texture(icon(tech.tech_id()));
    bg->child<Text>("label_info")->setRich(literal((*current)->des()));
    const auto& flags = state::player().getPlayerFlag();
    // The done_times slot gets the result of timesLeft, not the count of donations made.
    bg->child<Text>("label_count")
        ->setRich(
            LANG("LEAGUE_TECH_TIMES", {{"done_times", timesLeft(flags.tech_up_times_max(), flags.tech_up_times())},
                                       {"max_times", flags.tech_up_times_max()}}));
    const auto bar = bg->child<Bar>("LoadingBar_1");
    // The goal is the next_exp of the target row, not of the present one: 30 of 120 fills the bar
    // to 25 percent, and experience beyond the goal is held at 100.
    if (next && (*next)->next_exp() > 0) {
        bar->percent(std::min(100.0, 100.0 * tech.exp() / (*next)->next_exp()));
        bg->child<Text>("txt_exp")->setRich(
            J("<g>" + std::to_string(tech.exp()) + "/", "<w>" + std::to_string((*next)->next_exp())));
    } else {
        // Without a goal ahead the bar is full and both numbers are the current row's next_exp, as
        // in 500/500.
        bar->percent(100);
        const auto top = std::to_string((*current)->next_exp());
        bg->child<Text>("txt_exp")->setRich(J("<g>" + top + "/", "<w>" + top));
    }
    // Kinds count from 1 and the table from 0. Kind 1 reads the first entry: a cost of 5000 for 1
    // experience and 20 contribution.
    for (int kind = 1; kind <= 4; ++kind) {
        const auto& donation = kDonations[kind - 1];
        const auto suffix = std::to_string(kind);
        bg->child<Text>("Panel_" + suffix + "/btn_" + suffix + "/txt")
            ->setRich(LANG("LEAGUE_TECH_BTN", {{"type_id", donation.type_id}, {"num", donation.cost}}));
        bg->child<Text>("Panel_" + suffix + "/txt" + suffix)
            ->setRich("<*30> " + std::to_string(donation.exp) + "  <*17> " + std::to_string(donation.contribution));
    }
    drawButtons();
}

// Only kinds 2 and 3 depend on tech_up_type: at 1 both are shut, at 2 only kind 2 is open, at 3
// both are. Outside 1 to 3 the buttons keep their present state.
void LeagueScienceUp::drawButtons() {
    const auto bg = root->child("img_bg");
    const auto type = state::player().getPlayerFlag().tech_up_type();
    if (type < 1 || type > 3) return;
    for (int kind = 2; kind <= 3; ++kind) {
        const bool open = type >= kind;
        const auto suffix = std::to_string(kind);
        gray(bg->child("Panel_" + suffix + "/btn_" + suffix), !open, {.touch = open});
        // The panel calls the click handler itself, so greying the button alone would leave the
        // donation reachable through the panel.
        bg->child<Widget>("Panel_" + suffix)->touchable(open);
    }
}

// Sends only the technology and the kind; cost and gain are not worked out here, and the view
// changes when the reply comes.
void LeagueScienceUp::donate(int kind) {
    const auto button = root->child<Widget>("img_bg/Panel_" + std::to_string(kind) + "/btn_" + std::to_string(kind));
    up.send(PROTO<Base_pb::Int32IDValue>(tech.tech_id(), kind), {}, button);
}

void LeagueScienceUp::onTechUp(const LogicMsg_pb::LeagueTech& reply) {
    // A reply for another technology is dropped, so it cannot replace the one on show.
    if (reply.tech_id() != tech.tech_id()) return;
    tech = reply;
    draw();
}

}  // namespace korvane
