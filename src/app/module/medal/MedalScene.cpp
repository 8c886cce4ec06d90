/*
 * Shows the player's timed medals in a row of six boxes, with the bonuses and countdown of the one
 * in use and an entry to the medal auction. The constructor builds everything and keeps it hidden,
 * and onEnter sends the request. The lists arrive through the hero manager's change signal, and
 * onList redraws from each: it resets all boxes, then showMedal lights the ones in the list and
 * hands a medal in use to showInUse. The first list also reveals the screen and flies the boxes
 * in.
 */
#include "app/module/medal/MedalScene.h"

#include <algorithm>

#include "app/comm/TimedMedals.h"
#include "app/component/CommProperty.h"
#include "app/component/TopBar.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MedalRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/Bubble.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MedalLines.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Time.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kBoxes = 6;
constexpr int kBarZ = 1000;
constexpr int kGuideMedal = 117;
constexpr double kBoxGap = 16;
/// The first box's left edge from the panel's, and how much further left the special box stands, apart from the rest.
constexpr double kFirstBox = 180;
constexpr double kSpecialApart = 70;
constexpr double kImgScale = 0.45;
constexpr int kFaint = 100;
constexpr int kDots = 3;
constexpr double kFlyDistance = 300;
constexpr double kLightDelay = 1;
constexpr double kFigureDelay = 0.5;
constexpr double kFigureLift = 6;
constexpr double kFadeSeconds = 0.3;
constexpr double kGuideDelay = 0.1;

/// Box k (from 0) holds the special medal, then stars 5 down to 1.
int starOfBox(int box) {
    return box == 0 ? 0 : kBoxes - box;
}

// Differs from the star only for the special box, which takes picture 6; box 5 takes picture 1.
int imageOfBox(int box) {
    return kBoxes - box;
}

/// Of the timed medals only, the item of one row of that star.
int sampleOf(int box) {
    if (box == 0) return TimedMedals::kSpecial;
    for (const auto& row : csvAll<MedalRow>()) {
        // The special medal is skipped here, so that a star in its own row cannot make it the
        // sample of an ordinary box.
        if (row->item_id() != TimedMedals::kSpecial && TimedMedals::isTimed(row->item_id()) &&
            row->star() == starOfBox(box))
            return row->item_id();
    }
    // Zero stands for no sample, and the constructor then makes an empty picture.
    return 0;
}

// A medal without an end time, or with zero, is paused and shows its remaining seconds instead.
bool inUse(const LogicMsg_pb::MedalInfo& medal) {
    return medal.has_end_time() && medal.end_time() > 0;
}

}  // namespace

// The reverse of starOfBox: star 5 gives box 1 and star 1 gives box 5. A star outside 1 to 5 gives
// no box, which keeps the result a valid index into boxes.
std::optional<int> MedalScene::boxOf(int item_id) {
    if (item_id == TimedMedals::kSpecial) return 0;
    if (!TimedMedals::isTimed(item_id)) return {};
    const auto row = csv<MedalRow>(item_id);
    if (!row || row->star() < 1 || row->star() > kBoxes - 1) return {};
    return kBoxes - row->star();
}

// The change signal is followed here, before onEnter sends the request, so the first reply finds
// its listener.
MedalScene::MedalScene() : list_request(this, GameCmd_pb::MEDAL_LIST, {}, {.block = true}) {
    name("MedalScene");
    // The medals are the hero manager's: the reply to the screen's own request, and each list that the server sends
    // after a medal is bought, used or runs out, redraw them once the manager holds it.
    follow(state::hero().changed, Owner(this), [this] { onList(state::hero().getMedalList()); });
    helper::logic::addMapSprite(this, "honor_room_bg.jpg", {.full_screen = true});
    root = Layouts::loadJson(*this, "MedalScene.csb");
    add<TopBar>(owned(this,
                      [] {
                          Router::enterScene("MainScene", {Transition::Kind::CrossFade, 0.3});
                      }),
                TopBar::Fields{TopBar::Field::Honor, TopBar::Field::Diamond})
        ->zOrder(kBarZ);
    root->child<Widget>("right_bg/panel_auction")->onTouch(ClickServices::commClickHandler(this, [this] {
        openAuction();
    }));
    const auto rule = root->child<Widget>("img_rule");
    rule->visible(false);
    rule->onTouch(ClickServices::commClickHandler(
        this, [] { CommProperty::open(LANG("MEDAL_RULE_TITLE"))->pushText(LANG("MEDAL_RULE")); }));

    const auto panel = root->child("panel_medals");
    const auto model = panel->child<Widget>("template");
    const double width = model->size().width;
    for (int box = 0; box < kBoxes; ++box) {
        const auto made = clone(model);
        // Named after the star, not the position: from left to right item_0, item_5, item_4 and on
        // to item_1.
        made->name(fmt::format("item_{}", starOfBox(box)));
        // From the panel's left edge to the box's, plus its anchor's offset.
        double x = kFirstBox + box * (width + kBoxGap) + width / 2;
        // With a template 100 wide, the special box is centred at 160 and the next two at 346 and
        // 462.
        if (box == 0) x -= kSpecialApart;
        made->anchor(0.5, 1).pos(x, panel->size().height - 25);
        made->child<Image>("img_icon")->texture(fmt::format("#ui/medal/medal_box_{}.png", imageOfBox(box)));
        for (const char* label : {"label_status", "label_time"}) {
            stroke(made->child(label));
            made->child(label)->zOrder(2).visible(false);
        }
        const auto icon = made->child("img_icon");
        // A star without a medal of its own keeps an empty picture.
        const int sample = sampleOf(box);
        // The node is needed even when it is empty, because resetBoxes and showMedal look it up as
        // img_icon/img.
        const Ref<Node> image =
            csv<ItemRow>(sample) ? helper::component::createItemImg(sample, {.tip = false}) : Ref<Node>(make<Image>());
        image->name("img");
        image->scale(kImgScale);
        helper::layout::addChildCenter(icon, image);
        image->pos(image->pos().x, image->pos().y + 5);
        panel->addChild(made);
        boxes[box] = made;
    }
    // Only now, as every box is cloned from it.
    model->removeFromParent();
    const auto special = boxes[0]->child("img_icon");
    const auto bubble = make<Panel>();
    bubble->name("bubble_panel");
    bubble->size(100, 40).anchor(0, 0).pos(0, 8);
    // The panel has no picture of its own; it takes the touches for the bubble that showDots
    // attaches.
    bubble->touchable(true);
    special->addChild(bubble);
    for (int dot = 1; dot <= kDots; ++dot) {
        const auto image = make<Image>("#ui/medal/medal_dot_gray.png");
        image->name(fmt::format("dot{}", dot));
        // The dots stand at x 28, 50 and 72.
        image->pos(28 + (dot - 1) * 22, 26);
        special->addChild(image);
    }
    // Needs the finished boxes and dots, since it looks up their parts by name.
    resetBoxes();
    for (const char* part : {"left_bg", "panel_use", "right_bg"}) root->child(part)->visible(false);
    root->visible(false);
}

void MedalScene::onEnter() {
    Layer::onEnter();
    const auto rule = root->child("img_rule");
    rule->visible(true);
    perform([rule] { helper::component::addAnimation(rule, "help_light"); }, kLightDelay);
    list_request.send();
    const auto entry = root->child("right_bg/panel_auction");
    perform(
        [entry] {
            const auto figure = helper::armature::createByName("paimainv");
            if (!figure) return;
            // She stands on the entry's title, within the entry.
            const auto title = entry->child("title");
            const double feet = title->pos().y + title->size().height + kFigureLift;
            // At least 1, so that a figure without height does not divide by zero. The scale below
            // only ever shrinks: with 220 free above the feet, a figure 440 high is halved, while
            // one 200 high keeps its size.
            const double height = std::max(1.0, figure->size().height);
            figure->name("paimainv").scale(std::min(1.0, (entry->size().height - feet) / height)).opacity(0);
            figure->pos(entry->size().width / 2, feet);
            entry->addChild(figure);
            figure->playIndex(0);
            figure->run(act::fadeIn(kFadeSeconds));
        },
        kFigureDelay);
    if (state::guide().checkGuide(kGuideMedal) == kGuideMedal) {
        state::guide().makeMask(*this, entry, {.delay = kGuideDelay});
    }
}

void MedalScene::onList(const LogicMsg_pb::MedalInfoList& list) {
    // Other medals are ignored. The pointers lead into the given list and are not kept beyond this
    // call.
    std::vector<const LogicMsg_pb::MedalInfo*> timed;
    for (const auto& medal : list.list()) {
        if (TimedMedals::isTimed(medal.item_id())) timed.push_back(&medal);
    }
    const auto right = root->child("right_bg");
    // Remembers the laid-out place before the first move, because an empty list shifts this panel
    // and a later one with medals has to bring it back.
    if (!right_x) right_x = right->pos().x;
    if (!timed.empty()) {
        for (const char* part : {"left_bg", "right_bg", "panel_use"}) root->child(part)->visible(true);
        // Resetting first returns a medal that has left the list to its faint, grey state; the
        // loop then lights only what is still there.
        resetBoxes();
        for (const auto* medal : timed) showMedal(*medal);
        if (std::ranges::none_of(timed, [](const auto* medal) { return inUse(*medal); })) {
            const auto lines = root->child<ListView>("left_bg/listview_add");
            const auto item = make<Panel>();
            // The entry fills the whole list, so its centred label stands in the middle of it.
            // resetBoxes has already emptied the list.
            item->size(lines->size());
            const auto label = make<Text>();
            label->fontSize(22).text(LANG("MEDAL_NO_YET"));
            label->color(COLOR_PURE_WHITE);
            helper::layout::addChildCenter(item, label);
            lines->pushItem(item);
            root->child("panel_use/use_icon")->visible(false);
            // The countdown of a medal in use that has gone would write over the empty time.
            use_timer.cancel();
            root->child<Text>("panel_use/use_time")->text("00:00");
        }
        right->pos(*right_x, right->pos().y);
    } else {
        // A list that has emptied since the last keeps nothing of the medals that were in it.
        for (const char* part : {"left_bg", "panel_use"}) root->child(part)->visible(false);
        resetBoxes();
        use_timer.cancel();
        right->visible(true);
        // Without medals, the panel moves into the place of the hidden panel_use.
        right->pos(root->child("panel_use")->pos().x, right->pos().y);
    }
    root->visible(true);
    // The boxes fly in once only. Later lists redraw them where they stand, and a second start
    // during the flight would take a box's passing position for its place.
    if (first_reply) {
        first_reply = false;
        flyIn();
    }
}

// Brings every box to the look of a medal the player does not have, which showMedal then undoes
// one by one. The bonuses go too, so those of a medal no longer in use do not linger.
void MedalScene::resetBoxes() {
    for (const auto& box : boxes) {
        box->child("label_status")->visible(false);
        box->child("label_time")->visible(false);
        const auto image = box->child("img_icon/img");
        image->opacity(kFaint);
        gray(image);
        gray(box->child("img_icon/button"));
    }
    root->child<ListView>("left_bg/listview_add")->removeAllItems();
    // The special medal's entry, if there is one, lights them all.
    showDots(state::player().getPlayerFlag().medal_best_get());
}

void MedalScene::showMedal(const LogicMsg_pb::MedalInfo& medal) {
    const auto box = boxOf(medal.item_id());
    if (!box) return;
    const auto cell = boxes[*box];
    gray(cell->child("img_icon/button"), false);
    const auto image = cell->child("img_icon/img");
    gray(image, false);
    image->opacity(255);
    const bool using_now = inUse(medal);
    const auto status = cell->child<Text>("label_status");
    status->visible(true);
    status->text(LANG(using_now ? "MEDAL_USING" : "MEDAL_UNUSING"));
    status->color(using_now ? COLOR_GREEN : COLOR_GRAY_ORANGE);
    const auto time = cell->child<Text>("label_time");
    // The box shows the time of a paused medal only; that of the one in use counts down in
    // panel_use.
    time->visible(!using_now);
    if (!using_now) time->text(helper::time::intToCountDown(std::max(0, medal.pause_seconds())));
    if (using_now) showInUse(medal);
    // The special medal in use lights all three dots; while it is paused, the player's flag gives
    // the number.
    if (medal.item_id() == TimedMedals::kSpecial)
        showDots(using_now ? kDots : state::player().getPlayerFlag().medal_best_get());
}

void MedalScene::showInUse(const LogicMsg_pb::MedalInfo& medal) {
    const auto lines = root->child<ListView>("left_bg/listview_add");
    lines->removeAllItems();
    addMedalAdd(lines, medal.adds(), medal.percents());
    const auto icon = root->child("panel_use/use_icon");
    icon->visible(true);
    // Each list comes through here again, so without this the pictures would pile up.
    icon->removeAllChildren();
    if (csv<ItemRow>(medal.item_id())) {
        const auto image = helper::component::createItemImg(medal.item_id());
        image->name("medal");
        helper::layout::addChildCenter(icon, image);
        helper::action::blinkScale(image, {.name = "glow"});
    }
    // Copied out, because the timer goes on after this call and must not depend on the medal's
    // message.
    const int end = medal.end_time();
    const auto write = [this, end] {
        // Worked out anew from the server's time on each tick rather than counted down, so a late
        // tick causes no drift. An end at 1000 with the server at 940 leaves 60, and a time
        // already past shows zero.
        const auto left = std::max<std::int64_t>(0, end - state::comm().serverTime());
        root->child<Text>("panel_use/use_time")
            ->text(LANG("MEDAL_LEFT_TIME", {{"time", helper::time::intToCountDown(left)}}));
    };
    // Written once right away, as the timer's first tick comes only after a second.
    write();
    // The countdown of an earlier list must end first, or two of them would write to the same
    // label.
    use_timer.cancel();
    use_timer = runtime().scheduler.every(this, 1, write);
}

void MedalScene::showDots(int lit) {
    // The limited number also picks the bubble's text, so only the keys ending in 0 to 3 are asked
    // for.
    dots_lit = std::clamp(lit, 0, kDots);
    const auto special = boxes[0]->child("img_icon");
    for (int dot = 1; dot <= kDots; ++dot) {
        const auto image = special->child<Image>(fmt::format("dot{}", dot));
        const bool on = dot <= dots_lit;
        // A dot lit by an earlier call may be in the middle of its pulse. Stopping it and
        // restoring the scale keeps it from freezing enlarged or pulsing twice.
        image->stop();
        image->scale(1);
        image->texture(on ? "#ui/medal/medal_dot_light.png" : "#ui/medal/medal_dot_gray.png");
        if (on) image->run(helper::action::FastScaleChangeAction(helper::action::kForever, 1, 1.2, 0.5));
    }
    bubble(special->child("bubble_panel"),
           BubbleContent{.text = LANG(fmt::format("MEDAL_SPECIAL_BUBBLE{}", dots_lit)), .width = 300});
}

void MedalScene::flyIn() {
    for (int box = 0; box < kBoxes; ++box) {
        const auto cell = boxes[box];
        const auto place = cell->pos();
        cell->pos(place.x, place.y - kFlyDistance);
        // Hidden while it waits, so the box is not seen 300 below its place; the move then covers
        // exactly that distance. The last box starts after 0.1 seconds and the special one after
        // 0.6, so the row fills from right to left.
        cell->hide().run(act::sequence({act::delay((kBoxes - box) * 0.1), act::show(),
                                        act::ease(act::moveBy(0.2, {0, kFlyDistance}), easing::backOut)}));
    }
}

void MedalScene::openAuction() {
    Router::openPopup(AuctionArgs{.auction_type = AuctionArgs::Kind::Medal});
}

}  // namespace korvane
