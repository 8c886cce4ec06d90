/*
 * Runs a stage's sweeps from preview to revealed rewards. The constructor builds the panels and
 * shows what the stage may drop; a button press refreshes the limits and leads either to the
 * reason why no run is possible or to one request for all the runs. The reply is played back run
 * by run on timers, filling the log on the left and the totals on the right. Both buttons stay
 * disabled from the request until wipeCompleted, which the closing animation and a failed request
 * both reach. The limits are recounted whenever the player's means change.
 */
#include "app/module/sweep/WipeLayer.h"

#include <algorithm>

#include "app/component/TopBar.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/global/ItemManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PassCommon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TurningLight.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "app/system/Hear.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

using ConfigMsg_pb::REWARD_TYPE_EXP;
using ConfigMsg_pb::REWARD_TYPE_MONEY;

constexpr int kIconsPerRow = 4;
constexpr double kRewardRowHeight = 91;
constexpr double kRewardsWidth = 380;
/// The preview leaves out this random group of a stage's pools.
constexpr int kHiddenGroup = 5;
/// Of the back button from the corner.
constexpr double kBackInset = 10;
constexpr double kFirstReveal = 0.6;
constexpr double kRevealInterval = 0.15;
// The badge's name also serves as the mark that this sweep has already announced the shop.
constexpr auto kBlackShopBadge = "img_black_shop";

/// The coins, diamonds and experience of a run, by item.
std::map<int, std::int64_t> getSpecails(const LogicMsg_pb::BattleResultRow& run) {
    // The run's own money and experience fields are the starting amounts, and rewards of the same
    // types add to them: a money field of 100 and a money reward of 50 give 150. Amounts of zero
    // or less are dropped, so they get no text in the log.
    std::map<int, std::int64_t> amounts{{REWARD_TYPE_MONEY, run.money()}, {REWARD_TYPE_EXP, run.exp()}};
    for (const auto& reward : run.rewards().list()) {
        if (reward.type_id() >= REWARD_TYPE_MONEY && reward.type_id() <= REWARD_TYPE_EXP) {
            amounts[reward.type_id()] += reward.num();
        }
    }
    std::erase_if(amounts, [](const auto& entry) { return entry.second <= 0; });
    return amounts;
}

Ref<Node> rewardIcon(int item_id, std::variant<std::int64_t, std::string> count) {
    const auto icon = helper::component::createItemIcon(item_id, {.count = std::move(count), .tip = true});
    return icon->name(fmt::format("reward_{}", item_id)).scale(0.87);
}

/// The items of a run, in rows from the top left.
Ref<Node> itemBlock(const std::vector<cells::Reward>& items, double width) {
    const auto block = make<Panel>();
    double top = 0;
    for (int i = 0; const auto& [item_id, count] : items) {
        const auto icon = helper::component::createItemIcon(item_id, {.count = count, .tip = true});
        icon->scale(0.78).addTo(block);
        icon->pos(helper::layout::gridPos(kIconsPerRow, {8, 8}, icon, ++i));
        top = icon->box().top();
    }
    // The grid was filled from the bottom, so each height is mirrored to bring the first row to
    // the top: under a top of 200, an icon at 50 moves to 150.
    for (const auto& icon : block->children()) icon->py(top - icon->py());
    return block->size(width, top);
}

}  // namespace

// args must be initialised first, because the stage row is looked up by its pass_id, and pass_type
// in turn reads that row.
WipeLayer::WipeLayer(WipeArgs given)
    : args(given),
      pass_csv(csv<EnemyTeamRow>(args.pass_id)),
      pass_type(PassManager::passType(pass_csv->type())),
      sweep(this, GameCmd_pb::TABLE_SAODANG, &WipeLayer::tableSaodangResp) {
    bg_panel = Layouts::loadJson(*this, "WipeLayer.csb")->child("bg_panel");
    panel_right = bg_panel->child("panel_right");
    // beginWipeOut has disabled the buttons by then; without this a failed request would leave
    // them so.
    sweep.onFailure([this](RequestEnd) { wipeCompleted(); });
    const auto show_prize = [](Widget& cell, const Prize& prize, int) {
        // The old icon goes first, so that a cell drawn again does not pile one icon on another.
        cell.removeAllChildren();
        helper::layout::addChildCenter(cell, rewardIcon(prize.item_id, prize.count));
    };
    // Four columns over a width of 380 make each cell 95 wide.
    constexpr Size kCell(kRewardsWidth / kIconsPerRow, kRewardRowHeight);
    rewards = make<RecordView<Prize>>(
        kCell, [] { return make<Widget>(); }, show_prize);
    rewards->takePlaceOf(*panel_right->child<ScrollView>("listview"));
    rewards->columns(kIconsPerRow);
    helper::logic::addMultiDropTip(dropActivity(), {.anchor = panel_right->child("wipe_waster")});

    // The place is kept because updateTarget shakes the panel and has to put it back before each
    // new shake.
    target_home = bg_panel->child("panel_need")->hide().pos();
    if (state::pass().getWipeInfo()) updateTarget();
    calcMaxNum();

    const auto panel_left = bg_panel->child("panel_left");
    stroke(panel_left->child("label_title"));
    record_view = panel_left->add<PropertyView>(Size(342, 325));
    record_view->name("record_view").pos(panel_left->child("bg")->box().origin() + Vec2(30, 20));
    record_view->indent = 0;
    record_view->wants_down_arrow = false;
    record_view->pushText({LANG("WIPEOUT_RULE"), 25});

    // A stage without a kind, or one missing from its kind's places, is titled as number 1.
    const auto places = pass_type ? state::pass().initScores(*pass_type).places : std::map<int, int>();
    const auto place = places.find(args.pass_id);
    PassCommon::setPassName(*bg_panel->child<Text>("title"), pass_csv, place != places.end() ? place->second : 1);

    childStroke(panel_right, "btn_one, btn_mul");
    panel_right->child<Button>("btn_one")->onTouch(ClickServices::commClickHandler(this, &WipeLayer::onBtnWipeOne));
    panel_right->child<Button>("btn_mul")->onTouch(ClickServices::commClickHandler(this, &WipeLayer::onBtnWipeMul));
    // onBack calls on_back without testing it, so the button exists only when there is something
    // to call.
    if (args.on_back) addBack();
    showPreview();
}

void WipeLayer::addBack() {
    if (args.top_bar) {
        add<TopBar>(handler(this, &WipeLayer::onBack));
        return;
    }
    const auto back = add<Image>();
    back->texture("ui/public/top_back.png").name("btn_back");
    back->anchor(0, 1).pos(kBackInset, size().height - kBackInset);
    back->touchable(true);
    back.as<Widget>()->onTouch(ClickServices::commClickHandler(this, [this] { onBack(); }));
}

void WipeLayer::onBack() {
    // Copied out before the layer leaves its parent, since that may destroy the layer and its args
    // with it. The opener is answered last, when the sweep is already gone from the screen.
    const auto answer = args.on_back;
    removeFromParent();
    answer();
}

void WipeLayer::onEnter() {
    // The diamonds and the energy bound the sweeps.
    follow(state::player().changed, this, &WipeLayer::calcMaxNum);
    follow(state::player().flags_changed, this, &WipeLayer::calcMaxNum);
    follow(state::pass().wipe_changed, this, &WipeLayer::updateTarget);
}

Record<PassManager::Score> WipeLayer::score() const {
    // Looked up anew on each call, so that calcMaxNum sees the result of a merge made just before.
    return state::pass().getScore(args.pass_id);
}

int WipeLayer::dropActivity() const {
    using namespace LogicMsg_pb;
    // Money kinds count from 1 and their activities must follow one another in the enum: kind 1
    // gives Activity_MultiDropMoney1 itself, kind 3 the value two above it.
    if (const auto kind = moneyKindOf(pass_csv->type())) return Activity_MultiDropMoney1 + *kind - 1;
    return pass_type == PassKind::Story ? Activity_MultiDropNormal : Activity_MultiDropHero;
}

void WipeLayer::showPreview() {
    std::vector<Prize> preview;
    if (pass_csv->money() > 0 && !args.money_kind) preview.push_back({REWARD_TYPE_MONEY, pass_csv->money()});
    if (pass_csv->team_exp() > 0) preview.push_back({REWARD_TYPE_EXP, pass_csv->team_exp()});
    for (const auto& [item_id, least, most] :
         helper::logic::getPassRewards(args.pass_id, {.hidden_group = kHiddenGroup})) {
        // Equal bounds are stored as a number and a real range as text such as 2~5. Only numbers
        // can be added up later, which is why beginWipeOut empties this list before rewards
        // arrive.
        preview.push_back({item_id, least == most ? Prize::Count(least) : fmt::format("{}~{}", least, most)});
    }
    rewards->records(std::move(preview));
}

void WipeLayer::calcMaxNum() {
    auto& player = state::player();
    // The whole struct is assigned anew, so a limit that is not set below returns to its default
    // instead of keeping an old count.
    limits = {.sweep_times_max = state::item().getItemNum(kSweepTicket, ConfigMsg_pb::ITEM_PAGE_BAG),
              .diamond_times_max = player.point() / kDiamondsPerSweep};
    // Whole runs only: 20 energy at 6 a run allows 3. A stage that costs no energy keeps the
    // default limit, and the test also avoids a division by zero.
    if (pass_csv->energy() > 0) limits.energy_times_max = player.flag_energy() / pass_csv->energy();
    if (args.money_kind) limits.day_times_max = moneyRunsLeft(player.getPlayerFlag(), *args.money_kind);
    // isElite is false for a money stage, so at most one of these two lines sets the daily limit.
    if (isElite()) limits.day_times_max = getEliteTimes(*score());
    updateNumDisplay();
}

void WipeLayer::updateNumDisplay() {
    const auto& player = state::player();
    // The price shown follows the order of payment: a ticket while there is one, and diamonds
    // after that.
    panel_right->child<Text>("res_cost")
        ->setRich(
            limits.sweep_times_max > 0
                ? LANG("WIPEOUT_TICKET_NUM", {{"cost_num", 1}, {"has_num", state::item().getItemNum(kSweepTicket)}})
                : LANG("WIPEOUT_DIAMOND_NUM", {{"cost_num", kDiamondsPerSweep}, {"has_num", player.point()}}));
    panel_right->child<Text>("energy_cost")
        ->setRich(LANG("WIPEOUT_ENERGY_NUM", {{"cost_num", pass_csv->energy()}, {"has_num", player.flag_energy()}}));
    // The label never falls below 1, even when no run is possible; a press then ends in showPay.
    panel_right->child<Button>("btn_mul")->title(
        LANG("WIPEOUT_MULTIPLE", {{"times", std::max(1, limits.canWipeCount())}}));
}

void WipeLayer::onBtnWipeOne() {
    onBtnWipe(1);
}

void WipeLayer::onBtnWipeMul() {
    if (FeatureGates::isVIPOpen(GameConfig::VIP::MULTIPLE_WIPE, "WIPEOUT_VIP_DESC")) onBtnWipe(good_wipe_num);
}

// With no run possible it explains why, with a ticket in hand it starts at once, and otherwise the
// player must first accept the cost in diamonds.
void WipeLayer::onBtnWipe(int runs) {
    // Energy recovers and tickets arrive without a word to this screen.
    calcMaxNum();
    if (limits.canWipeCount() == 0) return showPay();
    if (limits.sweep_times_max > 0) return beginWipeOut(runs);
    helper::pop::pointWarning(PointWarning::WIPE_OUT, LANG("WIPEOUT_POINT_WASTED_NOTICE", {{"num", kDiamondsPerSweep}}),
                              owned(this, [this, runs] { beginWipeOut(runs); }));
}

void WipeLayer::showPay() {
    if (args.money_kind) helper::pop::message(LANG("WIPEOUT_MONEYPASS_MAX"));
    // The first test that holds decides. With both energy and diamonds gone, the player hears of
    // the energy and is led to buy it; the elite reset is offered only when neither count is zero.
    if (limits.energy_times_max == 0) {
        helper::pop::message(LANG("WIPEOUT_NOT_ENOUGH_ENERGY"));
        helper::links::toEnergyBuy();
    } else if (limits.diamond_times_max == 0) {
        helper::pop::message(LANG("WIPEOUT_NOT_ENOUGH_DIAMOND"));
    } else if (isElite()) {
        PassCommon::alertEliteResetTimes(*score(), handler(this, &WipeLayer::doEliteResetTimes));
    }
}

// Asking for 10 runs with means for 3 sends 3. The limits stay current while the warning is open,
// because the signals followed in onEnter recount them.
void WipeLayer::beginWipeOut(int runs) {
    // The means may have run out while the diamond warning was open.
    runs = std::min(runs, limits.canWipeCount());
    if (runs == 0) return showPay();

    // Keeps a second request from starting while this one is being answered and revealed.
    enableButtons(false);
    panel_right->child<Text>("wipe_can_get")->text(LANG("WIPEOUT_ACCUMULATE_GET"));
    record_view->removeAllItems();
    rewards->records({});
    // showBlackShop does nothing while a badge stands, so the old one must go for this sweep to
    // announce a shop of its own.
    bg_panel->child("panel_left")->removeChild(kBlackShopBadge);
    stop();
    requestWipeOut(runs);
}

void WipeLayer::requestWipeOut(int runs) {
    sweep.send(PROTO<Base_pb::Int32IDValue>(args.pass_id, runs));
}

void WipeLayer::enableButtons(bool on) {
    for (const auto* name : {"btn_one", "btn_mul"}) panel_right->child<Button>(name)->enabled(on);
}

// Three runs appear at 0.6, 0.75 and 0.9 seconds, and the completion follows at 1.05. With no runs
// it comes at 0.6. Each timer holds its own copy of the run, as the reply need not live until it
// fires.
void WipeLayer::tableSaodangResp(const LogicMsg_pb::BattleResult& result) {
    double delay = kFirstReveal;
    for (int number = 1; const auto& run : result.result_rows()) {
        perform([this, run, number] { pushServerRewardInfo(run, number); }, delay);
        ++number;
        delay += kRevealInterval;
    }
    perform([this] { showWipingComplete(); }, delay);
}

void WipeLayer::pushServerRewardInfo(const Run& run, int number) {
    record_view->pushText({LANG("WIPEOUT_WIPE_TIMES", {{"times", number}}), 22, COLOR_GOLDEN, {12, 0}},
                          {.stripe = true});
    std::vector<std::string> specials;
    for (const auto& [item_id, amount] : getSpecails(run)) {
        specials.push_back(fmt::format("<w>{}<g>+{}", csv<ItemRow>(item_id)->name(), amount));
        addServerRewardItem(item_id, amount);
    }
    if (!specials.empty()) record_view->pushText(fmt::format("{}", fmt::join(specials, "   ")));

    std::vector<cells::Reward> items;
    for (const auto& reward : run.rewards().list()) {
        // Types from money to experience were already counted through getSpecails; taking them
        // here would add them to the totals twice.
        if (reward.type_id() <= REWARD_TYPE_EXP) continue;
        items.push_back({reward.type_id(), reward.num()});
        addServerRewardItem(reward.type_id(), reward.num());
        // Feeds the record that updateTarget reads, so the needed item's count grows with each run
        // revealed.
        state::pass().gatherWipe(reward.type_id(), reward.num());
    }
    if (!items.empty()) record_view->pushCenterNode(itemBlock(items, record_view->size().width));
    if (run.black_shop_open() == 1) showBlackShop();
    // The log grows downwards, so it is scrolled to its end to keep the newest run in view.
    record_view->scrollToPercent(100, 0.1);
}

void WipeLayer::showBlackShop() {
    const auto panel_left = bg_panel->child("panel_left");
    // Several runs of one sweep may open the shop, but one badge and one line of text are enough.
    if (panel_left->child(kBlackShopBadge)) return;
    const auto badge = panel_left->add<Image>("ui/asset/first_pass_bg.png");
    helper::layout::addChildCenter(badge, make<Sprite>("#ui/font/find_blackshop.png"));
    badge->name(kBlackShopBadge).pos(354, 45).rotation(-45).scale(2).touchable(true).run(act::scaleTo(0.2, 1));
    badge->onTouch(ClickServices::tintClickHandler(this, helper::links::toShopBlackMarket));
    record_view->pushText({LANG("WIPEOUT_FIND_BLACKSHOP"), 22});
}

void WipeLayer::addServerRewardItem(int item_id, std::int64_t amount) {
    // Works on a copy of the list and hands it back whole. An item already listed grows in place,
    // so 3 and then 2 of it show as 5 where it first appeared; a new one goes to the end.
    auto prizes = rewards->records();
    const auto prize = std::ranges::find(prizes, item_id, &Prize::item_id);
    // The item's number turns green once the gathered count reaches the need.
    if (prize == prizes.end()) {
        prizes.push_back({item_id, amount});
    } else if (const auto* total = std::get_if<std::int64_t>(&prize->count)) {
        prize->count = *total + amount;
    }
    rewards->records(std::move(prizes));
}

void WipeLayer::updateTarget() {
    const auto& target = state::pass().getWipeInfo();
    const auto panel = bg_panel->child("panel_need");
    // A target of no item (the potential step asks for none once nothing is missing) has no need to show.
    const auto item = target ? csv<ItemRow>(target->item_id) : ItemRow();
    if (!item) {
        panel->hide();
        return;
    }
    panel->child<Text>("label")->setRich(
        LANG("WIPEOUT_ITEM_LACK", {{"tag", helper::logic::getQualityRichTag(item->quality())},
                                   {"name", item->name()},
                                   {"done_tag", target->done_num >= target->item_num ? "g" : "r"},
                                   {"done_num", target->done_num},
                                   {"need_num", target->item_num}}));
    // A new change can come in the middle of a shake, so the panel is stopped and put back first;
    // otherwise it would drift from its place.
    panel->show().stop().pos(target_home).perform([panel] { helper::action::shakeNode(panel, 16); }, 0.3);
}

void WipeLayer::showWipingComplete() {
    const auto panel = bg_panel->child("panel_complete");
    helper::action::turnLightInWindow(*panel);
    panel->child("effect_line")->scaleX(0.3).run(act::scaleTo(0.2, 1));
    // Opacity has to cascade for the panel's children to fade along with it. wipeCompleted runs
    // only after the full second of fading.
    panel->show().cascadeOpacity(true).run(act::sequence({act::fadeOut(1), act::call([this] { wipeCompleted(); })}));
}

void WipeLayer::wipeCompleted() {
    // The fade leaves the panel at zero opacity, so it is restored here, or the next completion
    // would show nothing. After a failed request the panel was never shown, and this does no harm.
    bg_panel->child("panel_complete")->stop().opacity(255).hide();
    enableButtons(true);
    calcMaxNum();
}

void WipeLayer::doEliteResetTimes() {
    reset.send(PROTO<Base_pb::Int32ID>(args.pass_id));
}

void WipeLayer::eliteResetTimesResp(const PassManager::Score& reset) {
    helper::pop::message(LANG("PASS_ELITE_RESET_SUCC"));
    auto named = reset;
    // The stage's id is taken from the score already held, not from the reply, before the merge.
    // Only then can calcMaxNum count the renewed runs.
    named.set_enemy_team_id(score()->enemy_team_id());
    state::pass().mergeScore(named);
    calcMaxNum();
}

}  // namespace korvane
