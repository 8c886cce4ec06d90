/*
 * Runs a card pick from the deal to the answer of each draw. The constructor trims the rewards and
 * init gives each one a slot: an entry with a positive `send` is already open in that slot, and
 * the others are spread over the free ones. From then on a visible `question` node marks a card as
 * face down, and the tap, lock and answer methods all go by it. A tap is priced, confirmed in an
 * alert and sent, and the answer says which card turns and what it shows. `open_num` sets the
 * price of the next card and decides whether leaving needs a confirmation.
 */
#include "app/module/richman/RichmanCard.h"

#include "app/comm/Fees.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/richman/RichmanLog.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kLuckCoin = 999;
constexpr int kMultiplier = 30;
constexpr int kMiddleSlot = 5;
constexpr double kFaceFont = 30;
constexpr int kOpacity = 200;
/// Over the cards and their rules.
constexpr int kBarZ = 1000;
constexpr int kDiamondsPerCoin = 20;
/// The cards gather on the middle slot in one hop of this height, and shake there by a strength drawn between these.
constexpr double kGather = 0.2;
constexpr double kGatherJump = 80;
constexpr int kShakeFrom = 4;
constexpr int kShakeTo = 16;

// The factors that have an image; faceOf writes any other as text, so a new factor still shows
// without one.
bool hasPicture(int multiple) {
    return multiple == 2 || multiple == 5 || multiple == 10 || multiple == 20;
}

}  // namespace

Vec2 RichmanCard::slotPoint(int slot, Size card, double height, double gap_x, double gap_y) {
    const int c = (slot - 1) % kColumns + 1;
    const int r = (slot - 1) / kColumns + 1;
    return {(2 * c - 1) * card.width / 2 + (c - 1) * gap_x, height - ((2 * r - 1) * card.height / 2 + (r - 1) * gap_y)};
}

Ref<Node> RichmanCard::faceOf(const ConfigMsg_pb::MissionReward& entry) {
    if (entry.type_id() == kMultiplier) {
        if (hasPicture(entry.num())) {
            const auto picture = make<Image>(fmt::format("ui/richman/x{}.png", entry.num()));
            bubble(picture, BubbleContent{.text = LANG("MONOPOLY_DOUBLE_TIP")});
            return picture;
        }
        const auto text = make<Text>(fmt::format("x{}", entry.num()));
        text->fontSize(kFaceFont);
        return text;
    }
    return helper::component::createItemIcon(entry.type_id(), {.count = entry.num(), .tip = true});
}

RichmanCard::RichmanCard(ConfigMsg_pb::MissionRewardList given, bool restore, SendThrough<> give_up,
                         Answer<void()> closed)
    : PopupLayer({.opacity = kOpacity}),
      resp(std::move(given)),
      is_restore(restore),
      select(this, MONOPOLY_TREASURE_SELECT,
             [this](const ConfigMsg_pb::MissionReward& drawn) { onCardSelectResp(drawn); }),
      give_up(std::move(give_up)),
      closed(std::move(closed)) {
    name("RichmanCard");
    while (resp.list_size() > kCards) resp.mutable_list()->RemoveLast();
    // Loaded before anything below, since updateLuck, init and the panel all find their nodes
    // through `root`.
    root = Layouts::loadJson(*this, "RichmanCard.csb");
    // A refused pick leaves the card face down, to be tried again.
    select.onFailure([this](RequestEnd) { setCardsTouchable(true); });
    const auto panel = root->child<Widget>("right_bg");
    // Set 500 to the right and slid back by the same distance, so that it ends at its place in the
    // layout.
    panel->px(panel->px() + 500).run(act::moveBy(0.4, {-500, 0}));
    const auto rules = panel->child<ListView>("list_rule");
    const auto text =
        make<RichText>(LANG("MONOPOLY_RULE"), RichTextOptions{.content_size = Size(rules->size().width, 0)});
    rules->pushItem(text);
    rules->jumpToPercent(0);
    panel->child<Widget>("btn_start")->onTouch(ClickServices::commClickHandler(this, &RichmanCard::onBtnStart));
    // In a restored pick the unopened cards already lie face down, so there is nothing left to
    // start.
    if (is_restore) gray(panel->child("btn_start"), true, {.touch = false});
    root->child<Widget>("img_log")->onTouch(ClickServices::commClickHandler(this, &RichmanCard::onBtnLog));
    updateLuck();
    init();
    // The board's bar, diamonds only, over the cards: its back is the pick's.
    add<TopBar>(handler(this, &RichmanCard::onBack), TopBar::Fields{TopBar::Field::Diamond})->zOrder(kBarZ);
}

void RichmanCard::onEnter() {
    PopupLayer::onEnter();
    // Loaded once before the first card turns, so that it plays without a pause.
    runtime().scheduler.after(this, 0.5, [this] { helper::animation::createByName("card"); });
}

void RichmanCard::updateLuck() {
    root->child<Text>("right_bg/label_luck")
        ->setRich(LANG("MONOPOLY_LUCK_NUM", {{"num", state::item().getItemNum(kLuckCoin)}}));
}

void RichmanCard::init() {
    std::vector<int> free;
    for (int slot = 1; slot <= kCards; ++slot) free.push_back(slot);
    for (const auto& entry : resp.list()) {
        // Open entries keep the slot they name and take it out of the draw. Each also counts
        // towards the price: with three open, the next tap is priced as the fourth.
        if (entry.send() > 0) {
            std::erase(free, entry.send());
            ++open_num;
        }
    }
    std::vector<int> drawn;
    for (auto& entry : *resp.mutable_list()) {
        if (entry.send() > 0 || free.empty()) continue;
        entry.set_send(0);
        const auto at = runtime().random.between(0, static_cast<int>(free.size()) - 1);
        drawn.push_back(free[at]);
        free.erase(free.begin() + at);
    }
    // Recorded only when all nine were drawn afresh. With an open card or a shorter list the
    // shared order stays empty.
    if (static_cast<int>(drawn.size()) == kCards) *log_orders = drawn;

    const auto container = root->child<Widget>("card_container");
    const auto model = root->child<Widget>("card_container/card_template");
    const auto card_size = model->size() * model->scale();
    // Face-down entries take the slots drawn, in their order.
    std::array<int, kCards + 1> entry_of{};
    // Minus one marks a slot without an entry. Index 0 is unused, as slots count from 1.
    entry_of.fill(-1);
    int next_drawn = 0;
    for (int index = 0; index < resp.list_size(); ++index) {
        const auto& entry = resp.list(index);
        // Entries are walked in the same order as in the draw, so each meets its own number. With
        // `send` values 0, 4, 0 and drawn slots 7 and 2, they go to slots 7, 4 and 2. An entry
        // left without a slot gets 0 and no card.
        const int slot = entry.send() > 0 ? entry.send() : (next_drawn < std::ssize(drawn) ? drawn[next_drawn++] : 0);
        if (slot >= 1 && slot <= kCards) entry_of[slot] = index;
    }
    for (int slot = 1; slot <= kCards; ++slot) {
        // The card stays null for such a slot, which is why the other methods test it before use.
        if (entry_of[slot] < 0) continue;
        const auto& entry = resp.list(entry_of[slot]);
        const auto card = clone(model);
        card->name(fmt::format("card{}", slot)).show();
        card->pos(slotPoint(slot, card_size, container->size().height));
        container->addChild(card);
        cards[slot] = card;
        const bool face_down = entry.send() <= 0;
        card->onTouch(ClickServices::tintClickHandler(this, [this, slot] { onCardClick(slot); }));
        // New cards take no taps until Start has turned them down; open ones never do again.
        card->touchable(false);
        card->child("question")->hide();
        if (!face_down || !is_restore) {
            createItem(card, entry);
        } else {
            // A restored face-down card is given no item at all, so its reward cannot show before
            // the answer comes.
            card->child("item_bg")->hide();
            card->child("question")->show();
            card->touchable(true);
        }
        // Read before the card is shrunk to zero, so that it grows back to the template's own
        // scale. The ninth card starts after 0.39 seconds.
        const double scale = card->scale();
        card->scale(0).run(act::sequence({act::delay(0.15 + 0.03 * (slot - 1)), act::scaleTo(0.15, scale)}));
    }
    // Only after the last clone has been made from it.
    model->removeFromParent();
}

Ref<Widget> RichmanCard::createItem(Ref<Widget> card, const ConfigMsg_pb::MissionReward& entry) const {
    const auto holder = card->child<Widget>("panel_icon");
    holder->removeAllChildren();
    const auto face = faceOf(entry);
    face->name("face").pos(holder->size().width / 2, holder->size().height / 2);
    holder->addChild(face);
    return holder;
}

void RichmanCard::onBtnStart() {
    // Disabled at once, because a second start would read card positions in mid-flight as their
    // homes.
    gray(root->child("right_bg/btn_start"), true, {.touch = false});
    // A short list may leave the middle slot empty; the cards then gather at the origin.
    const auto middle_pos = cards[kMiddleSlot] ? cards[kMiddleSlot]->pos() : Vec2();
    for (int slot = 1; slot <= kCards; ++slot) {
        const auto card = cards[slot];
        if (!card) continue;
        // Each card goes back to the slot it came from. The shuffle is only for show, since init
        // has already settled the places.
        const auto home = card->pos();
        const int strength = runtime().random.between(kShakeFrom, kShakeTo);
        card->run(act::sequence({
            act::spawn({act::jumpTo(kGather, middle_pos, kGatherJump, 1), act::rotateBy(kGather, 360)}),
            act::call([card, strength] {
                card->child("item_bg")->hide();
                card->child<Widget>("panel_icon")->removeAllChildren();
                card->child("question")->show();
                // The shake dies away while the cards wait together.
                helper::action::shakeNode(card, strength);
            }),
            act::delay(1),
            act::moveTo(0.2, home),
            act::call([card] { card->touchable(true); }),
        }));
    }
}

void RichmanCard::setCardsTouchable(bool on) {
    for (int slot = 1; slot <= kCards; ++slot) {
        // Open cards are passed over, so unlocking the others never makes one of them selectable
        // again.
        if (!cards[slot] || !cards[slot]->child("question")->visible()) continue;
        cards[slot]->touchable(on);
    }
}

void RichmanCard::onCardClick(int slot) {
    if (select.pending()) return;
    // Priced for the card about to be opened, hence one more than those already open.
    const int cost = Comm_MonopolyLuckCoinCost(open_num + 1);
    // The luck coins held, as the bag counts them now.
    const int luck_num = state::item().getItemNum(kLuckCoin);
    std::string text;
    std::string price;
    double price_size = 20;
    bool diamonds = false;
    if (cost <= 0) {
        text = LANG("MONOPOLY_CARD_FREE");
        price = LANG("MONOPOLY_FREE");
        price_size = 22;
    } else if (cost <= luck_num) {
        text = LANG("MONOPOLY_CARD_LUCK", {{"num", cost}});
        price = fmt::format("<*3>{}", cost);
    } else {
        // The coins held are not used in part: with 3 coins and a cost of 4 the whole price is 80
        // diamonds, not 20.
        diamonds = true;
        const auto& player = state::player();
        const int allowed = player.flag_monopoly_point_select_max();
        text = LANG("MONOPOLY_CARD_DIAMOND", {{"num", cost * kDiamondsPerCoin}});
        if (config().game.TIMES_VISIBLE) {
            text +=
                LANG("MONOPOLY_CARD_DIAMOND_T",
                     {{"left_times", allowed - player.flag_monopoly_point_select_times()}, {"total_times", allowed}});
        }
        price = fmt::format("<*1>{}", cost * kDiamondsPerCoin);
    }
    // Each alert knows its own slot and payment, so that a second one cannot send a stale one.
    helper::pop::alert(text,
                       {.handler = owned(this, [this, slot, diamonds] { doCardSelect(slot, diamonds); }),
                        .rich_title = price,
                        .rich_size = price_size},
                       {{}, LANG("LEAGUE_CANCEL")});
}

void RichmanCard::doCardSelect(int slot, bool diamonds) {
    // Tested again, because the alert may have stood open while another pick was sent or this card
    // was turned.
    if (select.pending() || !cards[slot] || !cards[slot]->child("question")->visible()) return;
    need_diamond = diamonds;
    // No card takes a tap from the confirmation until the drawn one has turned.
    setCardsTouchable(false);
    select.send(PROTO<Base_pb::Int32IDValue>(slot, diamonds ? 1 : 0));
}

void RichmanCard::onCardSelectResp(const ConfigMsg_pb::MissionReward& drawn) {
    // The slot comes from the answer and not from the tap. If it names no card here, the others
    // are unlocked and nothing is counted.
    const int slot = drawn.send();
    if (slot < 1 || slot > kCards || !cards[slot]) return setCardsTouchable(true);
    // A one-based place in the list: 3 replaces the entry at index 2. The log opened later then
    // shows the drawn reward with its slot.
    if (drawn.is_delete() > 0 && drawn.is_delete() <= resp.list_size()) {
        *resp.mutable_list(drawn.is_delete() - 1) = drawn;
    }
    ++open_num;
    updateLuck();
    const auto card = cards[slot];
    // Hidden before the cards are unlocked, so that setCardsTouchable leaves this one out.
    card->child("question")->hide();
    card->touchable(false);
    const auto holder = createItem(card, drawn);
    holder->opacity(0).run(act::sequence({act::delay(0.25), act::fadeIn(0.2)}));
    // Taps come back only when the turn has ended, so one card turns at a time. The reward fades
    // in meanwhile, between 0.25 and 0.45 seconds.
    helper::component::addAnimation(card, "card", {.play = {.end_action = act::call([this, card](Node& turn) {
                                                                turn.removeFromParent();
                                                                card->child("item_bg")->show();
                                                                setCardsTouchable(true);
                                                            })}})
        ->name("card_turn");
}

void RichmanCard::onBack() {
    // The smaller number counts, because a list may hold fewer than nine; an empty one closes
    // without asking.
    if (open_num >= std::min(kCards, resp.list_size())) return close();
    helper::pop::alert(LANG("MONOPOLY_GIVE_UP"),
                       {owned(this,
                              [this] {
                                  // Sent before closing, while this layer and its request member
                                  // are still in place.
                                  give_up.send(PROTO<Base_pb::Int32IDValue>(0, 0));
                                  close();
                              }),
                        LANG("LEAGUE_SURE")},
                       {{}, LANG("LEAGUE_CANCEL")});
}

void RichmanCard::close() {
    // Copied first, because removing the layer may destroy it together with its members.
    const auto answer = closed;
    removeFromParent();
    if (answer) answer();
}

void RichmanCard::onBtnLog() {
    Router::openPopup<RichmanLog>(resp, log_orders);
}

}  // namespace korvane
