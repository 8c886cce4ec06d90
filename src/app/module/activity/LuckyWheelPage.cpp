/*
 * Runs the lucky wheel: it draws the prizes, sends spins through hub and keeps the jackpot and the
 * feed of wins current. A single spin comes back through onOneSpin, which rests the buttons and
 * turns the wheel, and finishes in onSpinEnd, which frees them and asks for the jackpot again. The
 * feed is filled by the reply to feed_query and then by pushed messages; is_massage tells whether
 * it holds messages or the rules. now_reward carries the wheel's slot from one spin to the next.
 */
#include "app/module/activity/LuckyWheelPage.h"

#include "app/component/TurnTableLayer.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/activity/ActivityLayer.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kLuckyPrize = 666;
constexpr int kSuperPrize = 667;
constexpr double kSpecialScale = 0.6;
constexpr double kFeedSize = 16;
constexpr double kFeedWidth = 210;
/// A win shows in the feed once the winner's wheel has stopped.
constexpr double kMessageDelay = 7;

}  // namespace

LuckyWheelPage::LuckyWheelPage(Ref<ActivityLayer> hub, std::string key)
    : ActivityPage(std::move(hub), std::move(key)),
      now_reward(TurnTableLayer::kStartSlot),
      jackpot_query(this, ITEM_PROMOTION_TREASURE_QUERY, &LuckyWheelPage::onCheckPoint),
      feed_query(this, ITEM_PROMOTION_TREASURE_UI, &LuckyWheelPage::onTurnTableOpen) {
    load("LuckyTurntableLayer.csb");
    endCountdown(root->child<Text>("txt_time"));
    stroke(root->child("num_one"));
    stroke(root->child("num_ten"));
    btn_one = root->child<Button>("btn_one");
    btn_ten = root->child<Button>("btn_ten");
    btn_one->onTouch(ClickServices::commClickHandler(this, &LuckyWheelPage::btnTurnOne));
    btn_ten->onTouch(ClickServices::commClickHandler(this, &LuckyWheelPage::btnTurnTen));

    // The wheel shows the last row's prizes, and a result is looked for among those alone.
    const auto& rows = event().config_list().list();
    // The same list goes to turntable_reward and to the TurnTableLayer, so a slot number means the
    // same prize in the page's search and on the wheel. Without rows both are empty, and onOneSpin
    // finds no slot.
    ConfigMsg_pb::MissionRewardList shown;
    if (!rows.empty()) {
        shown = rows.rbegin()->rewards();
        turntable_reward.assign(shown.list().begin(), shown.list().end());
    }
    layer = make<TurnTableLayer>(shown);
    helper::layout::addChildCenter(root->child("panel_container"), layer->anchor(kCenter));
    showSpecialPrizes();
}

// Both queries go out at each entry. The feed's reply empties the list before it fills it, so
// entering again does not double the messages.
void LuckyWheelPage::onEnter() {
    ActivityPage::onEnter();
    hear<Base_pb::StringKey>(ITEM_PROMOTION_TREASURE_MSG, this, &LuckyWheelPage::turnTableMessage);
    queryJackpot();
    feed_query.send(PROTO<Base_pb::Int32Value>(1));
}

void LuckyWheelPage::showSpecialPrizes() {
    // Each entry holds an item and the nodes for its description, its name and its picture.
    const std::tuple<int, std::string_view, std::string_view, std::string_view> specials[] = {
        {kLuckyPrize, "txt_lucky", "txt_name1", "panel_lucky"},
        {kSuperPrize, "txt_super", "txt_name2", "panel_super"},
    };
    for (const auto& [item, text, title, panel] : specials) {
        const auto row = csv<ItemRow>(item);
        // An item without a row leaves its own nodes as the layout has them, and the other prize
        // is still filled.
        if (!row) continue;
        root->child<Text>(text)->text(row->des1());
        root->child<Text>(title)->text(row->name());
        helper::layout::addChildCenter(root->child(panel),
                                       helper::component::createItemImg(item)->scale(kSpecialScale));
    }
}

void LuckyWheelPage::queryJackpot() {
    jackpot_query.send();
}

void LuckyWheelPage::onCheckPoint(const Base_pb::Int32Value& jackpot) {
    root->child<Text>("num_point")->setRich(LANG("ACTIVITY_JACKPOT", {{"num", jackpot.value()}}));
}

void LuckyWheelPage::onTurnTableOpen(const Base_pb::StringArray& messages) {
    const auto feed = root->child<ListView>("list_message");
    feed->removeAllItems();
    // Set before the messages are added, because showMessage reads it and takes false to mean that
    // the rules are in the list. With an empty reply it stays false, so the first win pushed later
    // clears the rules.
    is_massage = messages.array_size() > 0;
    if (!is_massage) {
        for (const auto key : {"ACTIVITY_RULES", "ACTIVITY_RULE_ONE", "ACTIVITY_RULE_TWO"}) {
            feed->pushItem(make<RichText>(
                LANG(key), RichTextOptions{.font_size = kFeedSize, .content_size = Size{kFeedWidth, 0}}));
        }
    }
    // Each message is inserted at index 0, which turns the reply's order round: A, B, C end up as
    // C, B, A.
    for (const auto& message : messages.array()) addMessage(message);
    feed->refreshView();
}

void LuckyWheelPage::addMessage(const std::string& markup, bool shown) {
    const auto message =
        make<RichText>(markup, RichTextOptions{.font_size = kFeedSize, .content_size = Size{kFeedWidth, 0}});
    message->visible(shown);
    showMessage(message);
}

// The first message after the rules empties the list. Later ones find is_massage true and only
// move the older messages down.
void LuckyWheelPage::showMessage(Ref<Node> message) {
    const auto feed = root->child<ListView>("list_message");
    if (!is_massage) {
        feed->removeAllItems();
        is_massage = true;
    }
    feed->insertItem(message->show(), 0);
    feed->refreshView();
}

void LuckyWheelPage::turnTableMessage(const Base_pb::StringKey& pushed) {
    const auto message =
        make<RichText>(pushed.key(), RichTextOptions{.font_size = kFeedSize, .content_size = Size{kFeedWidth, 0}});
    // The node has no parent until showMessage inserts it, so the waiting callback holds it in a
    // Kept.
    const Kept<Node> kept = message;
    runtime().scheduler.after(this, kMessageDelay, [this, kept] { showMessage(Ref<Node>(kept)); });
}

void LuckyWheelPage::restButtons(bool resting) {
    btn_one->touchable(!resting);
    btn_ten->touchable(!resting);
}

// Item and count must both match, so one and five of the same item are different prizes; of two
// equal entries the lower slot wins. Where none matches, the wheel and now_reward stay as they
// are, and the buttons rest until onSpinEnd.
void LuckyWheelPage::onOneSpin(int item, int count) {
    restButtons(true);
    // Slots count from 1 and the vector from 0, so slot 3 is turntable_reward[2].
    for (int slot = 1; slot <= static_cast<int>(turntable_reward.size()); ++slot) {
        const auto& prize = turntable_reward[slot - 1];
        if (prize.type_id() != item || prize.num() != count) continue;
        // The steps are counted from the slot where the wheel now stands, so now_reward may change
        // only after this line. The next spin starts from the new value.
        const int steps = turnSteps(now_reward, slot);
        now_reward = slot;
        layer->onTurn(steps);
        return;
    }
}

void LuckyWheelPage::btnTurnOne(Ref<Widget> button) {
    hub->spin(
        1, std::move(button),
        {.turned = handler(this, &LuckyWheelPage::onOneSpin), .ended = handler(this, &LuckyWheelPage::onSpinEnd)});
}

// The jackpot that the spins fed shows again with their draw.
void LuckyWheelPage::btnTurnTen(Ref<Widget> button) {
    // There is no turned callback here, so ten spins move neither the wheel nor now_reward.
    hub->spin(ActivityLayer::kTenSpins, std::move(button), {.ended = handler(this, &LuckyWheelPage::queryJackpot)});
}

void LuckyWheelPage::onSpinEnd() {
    restButtons(false);
    queryJackpot();
}

}  // namespace korvane
