/*
 * Shows one house of the war with both sides' seated members, the running feed and the button that
 * takes or gives up a seat. The guild's battle list fills the sides on entering and after each
 * change, and also settles whether the player is seated; replies to seat requests set the same
 * flag ahead of the next list. That flag drives the button, the waiting notice and what closing
 * does. The feed opens with this house's stored lines and then takes new ones from every house,
 * with a mark per house for the last line handled. On exit the layer reports its house to the map.
 */
#include "app/module/league/war/LeagueWarVSLayer.h"

#include <algorithm>

#include "app/comm/PicturePaths.h"
#include "app/component/JumpText.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/league/war/WarRules.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"

namespace korvane {
namespace {

namespace act = engine::act;

constexpr double kFeedWidth = 240;
constexpr double kFeedSize = 20;
constexpr Color kWaitColor{230, 60, 50};
constexpr double kNameGap = 5;

std::int64_t serverTime() {
    return state::comm().serverTime();
}

const LogicMsg_pb::PlayerInfo& me() {
    return state::player().getPlayerInfo();
}

/// The guild's battle list, which the map has before it opens a house; empty if it has been forgotten since.
const LogicMsg_pb::BattleLeagueInfoList& battleList() {
    const auto& list = state::league().battleList();
    return list ? *list : LogicMsg_pb::BattleLeagueInfoList::default_instance();
}

}  // namespace

// The guild names are set here once; members, counts and feed wait for onEnter.
LeagueWarVSLayer::LeagueWarVSLayer(Args args)
    : PopupLayer({.opacity = 120, .closable = false}), closed(std::move(args.closed)), house_index(args.house) {
    name("LeagueWarVSLayer");
    root = Layouts::loadJson(*this, "LeagueWarVSLayer.csb", {.children = {"btn_close"}});
    bg = root->child("img_bg");
    oper = bg->child<Button>("btn_oper");
    oper->onTouch(ClickServices::commClickHandler(this, &LeagueWarVSLayer::takeSeat));
    root->child<Widget>("btn_close")->onTouch(ClickServices::commClickHandler(this, [this] { onClose(); }));
    const auto info = bg->child("img_info_bg");
    feed = info->child<ListView>("listView_info");
    info->child<Widget>("btn_chat")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(ChatArgs{.back_scene = "TeamPassScene", .avoid_link = true});
    }));
    const auto demo = bg->child<Widget>("panel_member_demo");
    // Taken before any row is drawn, while the demo still has its own picture; rows without a hero
    // get it back.
    const auto no_hero = demo->child<Image>("img_icon")->picture();
    const auto show = [no_hero](Widget& row, const LogicMsg_pb::LeagueBattlePlayer& player, int) {
        const auto name = row.child<Text>("label_name");
        name->text(player.name());
        const auto level = row.child<Text>("label_level");
        level->text("lv." + std::to_string(player.lv()));
        // The level sits 5 behind the end of the name, whatever the name's anchor: at x 100 with a
        // text width of 80, it stands at 185 for anchor 0 and at 145 for anchor 0.5. The name's
        // text must be set first, as its width is measured here.
        level->pos({name->pos().x + name->textSize().width * (1 - name->anchor().x) + kNameGap, name->pos().y});
        row.child<Text>("label_power")->setRich(LANG("LEAGUE_WAR_MEMBER_POWER", {{"num", player.power()}}));
        const auto hero = player.hero_id() > 0 ? csv<MercenaryRow>(player.hero_id()) : MercenaryRow();
        const auto icon = row.child<Image>("img_icon");
        // A row shows another member as the list scrolls.
        if (hero) {
            icon->texture(helper::logic::getHeroPath(hero->pic()));
        } else {
            icon->picture(no_hero);
        }
    };
    const auto& list = battleList();
    for (int side = 1; side <= 2; ++side) {
        const auto* entry = side <= list.list_size() ? &list.list(side - 1) : nullptr;
        const auto panel = bg->child(side == 1 ? "img_left_bg" : "img_right_bg");
        panel->child<Text>("label_group")->setRich(entry ? literal(entry->league_name()) : "-");
        // The left list takes the demo row itself and the right one a copy, so the two do not
        // share a widget.
        members[side - 1] =
            Members::inPlaceOf(panel->child<ScrollView>("listView_member"), side == 1 ? demo : clone(demo), show);
    }
    bg->child("img_title_bg")
        ->child<Text>("label_title")
        ->setRich(LANG("LEAGUE_WAR_POS_TITLE_" + std::to_string(house_index)));
    // The frame starts small and unseen, waits 0.3 seconds, then grows and fades in over 0.1.
    bg->scale(0.3).opacity(0);
    bg->run(act::sequence({act::delay(0.3), act::spawn({act::scaleTo(0.1, 1), act::fadeIn(0.1)})}));
}

void LeagueWarVSLayer::onEnter() {
    PopupLayer::onEnter();
    follow(state::league().changed, this, &LeagueWarVSLayer::onFeed);
    follow(state::league().battle_changed, this, &LeagueWarVSLayer::initInfoList);
    initInfoList();
    const auto& messages = state::league().warMessages();
    if (const auto stored = messages.find(house_index); stored != messages.end()) {
        for (const auto& line : stored->second) addFeedLine(line->msg());
    }
    // Marks the stored lines of every house as seen. Without this the first change would pour the
    // other houses' old lines into the feed, and this house's a second time.
    for (const auto& [house, lines] : messages) {
        if (!lines.empty()) newest_shown[house] = lines.back();
    }
    // An empty feed says so until its first line comes.
    bg->child("img_info_bg/label_none")->visible(feed->itemCount() == 0);
}

void LeagueWarVSLayer::onExit() {
    PopupLayer::onExit();
    // The map that opened the layer forgets it and zooms out, if it still runs.
    closed(house_index);
}

void LeagueWarVSLayer::initInfoList() {
    const auto& list = battleList();
    drawSide(list, 1);
    drawSide(list, 2);
    // The number comes from the first guild's entry for this house, and is 0 when there is no list
    // or no such house.
    const int sec_score = [&] {
        if (list.list_size() == 0) return 0;
        const auto* pos = league_war::houseOf(list.list(0), house_index);
        return pos ? pos->sec_score() : 0;
    }();
    bg->child<Text>("label_notice")->setRich(LANG("LEAGUE_WAR_POS_NOTICE", {{"num", sec_score}}));
    // The list reply gives the player's score, which holds it once he has fought, and a score push that names him
    // changes it; a push of whole sides leaves it as it was.
    bg->child<Text>("num")->setRich(LANG("LEAGUE_WAR_POS_NOTICE2", {{"score", state::league().warScore()}}));
}

void LeagueWarVSLayer::drawSide(const LogicMsg_pb::BattleLeagueInfoList& list, int side) {
    const auto panel = bg->child(side == 1 ? "img_left_bg" : "img_right_bg");
    const auto* entry = side <= list.list_size() ? &list.list(side - 1) : nullptr;
    const auto* pos = entry ? league_war::houseOf(*entry, house_index) : nullptr;
    const int count = pos ? pos->player_list().list_size() : 0;
    panel->child("panel_info")
        ->child<Text>("label_num")
        ->text(std::to_string(count) + "/" + std::to_string(league_war::seatsOf(house_index)));
    const bool mine = entry && entry->league_id() == me().league_id();
    // Only the player's own side may clear the flag; the other side, drawn before or after, leaves
    // it alone. The search below then sets it again if the player is among the seated.
    if (mine) is_part_in = false;
    std::vector<LogicMsg_pb::LeagueBattlePlayer> seated;
    if (pos) {
        const auto& players = pos->player_list().list();
        seated.assign(players.begin(), players.end());
        if (mine &&
            std::ranges::any_of(seated, [](const auto& player) { return player.account_id() == me().account_id(); }))
            is_part_in = true;
    }
    members[side - 1]->records(std::move(seated));
    panel->child("label_none")->visible(count == 0);
    setOperation();
}

// Can be called repeatedly: the notice is made only when missing and removed only when present.
void LeagueWarVSLayer::setOperation() {
    oper->title(LANG(is_part_in ? "LEAGUE_BTN_CANCEL" : "LEAGUE_BTN_PART_IN"));
    oper->onTouch(
        ClickServices::commClickHandler(this, is_part_in ? &LeagueWarVSLayer::leaveSeat : &LeagueWarVSLayer::takeSeat));
    if (is_part_in && !wait_notice) {
        wait_notice = make<JumpText>(JumpTextOptions{.text = LANG("LEAGUE_WAR_WAIT_NOTICE"),
                                                     .font_size = 30,
                                                     .font_color = kWaitColor,
                                                     .speed = 0.2,
                                                     .jump_height = 16});
        wait_notice->name("wait_notice");
        helper::layout::addChildCenter(this, wait_notice);
    } else if (!is_part_in && wait_notice) {
        wait_notice->removeFromParent();
        wait_notice = nullptr;
    }
}

// Adds at the bottom, drops the oldest lines from the top once there are more than kFeedLines, and
// scrolls to the new one.
void LeagueWarVSLayer::addFeedLine(const std::string& markup) {
    const auto line = make<Text>();
    line->fontSize(kFeedSize);
    line->size({kFeedWidth, 0});
    line->setRich(markup);
    feed->pushItem(line);
    bg->child("img_info_bg/label_none")->hide();
    while (feed->itemCount() > kFeedLines) feed->removeItem(0);
    feed->jumpToPercent(100);
}

void LeagueWarVSLayer::takeSeat(Ref<Widget> button) {
    // A cooldown that ends at 1000 with the server at 940 leaves 60, and 60 is the number shown.
    // Agreeing sends the clean request alone; taking the seat needs another press.
    const auto left = state::player().getPlayerFlag().league_battle_cd() - serverTime();
    if (left > 0) {
        helper::pop::alert(LANG("LEAGUE_WAR_CD_FEE", {{"num", left * 1}}),
                           {owned(this, [this] { clean_request.send(); }), LANG("LEAGUE_SURE")},
                           {{}, LANG("LEAGUE_CANCEL")});
        return;
    }
    part_in_request.send(PROTO<Base_pb::Int32ID>(house_index), {}, button);
}

void LeagueWarVSLayer::leaveSeat(Ref<Widget> button) {
    const auto& list = battleList();
    // Without a list the start is 0, which counts as begun, so the player is asked first.
    const auto start = list.list_size() > 0 ? list.list(0).start_time() : 0;
    // Before the start the seat is given up unasked and the layer stays open.
    if (start - serverTime() > 0) {
        cancel_request.send(PROTO<Base_pb::Int32ID>(house_index), {}, button);
        return;
    }
    helper::pop::alert(LANG("LEAGUE_WAR_EXIT_NOTICE"),
                       {owned(this,
                              [this] {
                                  // Set before sending, because onLeft reads it to tell leaving
                                  // the house from merely giving up the seat.
                                  close_after_leaving = true;
                                  cancel_request.send(PROTO<Base_pb::Int32ID>(house_index));
                              }),
                        LANG("LEAGUE_SURE")},
                       {{}, LANG("LEAGUE_CANCEL")});
}

void LeagueWarVSLayer::onClose() {
    // A seated player has to give up the seat first; no seat button was pressed here, hence the
    // empty reference.
    if (is_part_in) return leaveSeat({});
    removeFromParent();
}

// The reply sets the flag without waiting for the list; the next drawing of the player's side
// settles it from the seats.
void LeagueWarVSLayer::onSeated() {
    is_part_in = true;
    setOperation();
}

void LeagueWarVSLayer::onLeft() {
    if (close_after_leaving) return removeFromParent();
    // The seat is given up: the button offers it again at once, and the lists follow with the next push.
    is_part_in = false;
    setOperation();
}

void LeagueWarVSLayer::onCleaned() {
    helper::pop::alert(LANG("LEAGUE_WAR_CLEAN_CD_SUCCESS"));
}

// Every house's new lines show while the layer is open, though it opened on its own house's alone.
void LeagueWarVSLayer::onFeed() {
    for (const auto& [house, lines] : state::league().warMessages()) {
        if (lines.empty()) continue;
        // A house met for the first time gets an empty mark, which matches no line, so all its
        // lines are new.
        auto& newest = newest_shown[house];
        // A line that has left the guild's log, or a log cleared since, leaves every line that is there new.
        const auto seen = std::ranges::find(lines, newest);
        // With lines A, B, C and the mark on B, only C is added, and the mark then moves to C.
        for (auto line = seen == lines.end() ? lines.begin() : std::next(seen); line != lines.end(); ++line) {
            addFeedLine((*line)->msg());
        }
        newest = lines.back();
    }
}

}  // namespace korvane
