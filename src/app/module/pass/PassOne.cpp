/*
 * Lays out one stage's pop-up and guards the two ways out of it, fighting and sweeping. The
 * constructor fills the layout from the stage's config row and the player's score, then redraws
 * the cost when the player's flags change and the run count when a reset is answered. Both ways
 * out first check energy and remaining runs, then open the next layer, tell the map through a
 * callback, and only then remove the pop-up. The callbacks are members, so they have to be used or
 * copied before that removal.
 */
#include "app/module/pass/PassOne.h"

#include "app/Ui.h"
#include "app/comm/SweepRules.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SquadArgs.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PassCommon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/module/pass/PassGuide.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/system/Hear.h"

namespace korvane {
namespace {

/// The random group of the treasure pools that is not previewed.
constexpr int kHiddenGroup = 5;
// Lifts stars and texts above the plates, which are added later than the stars and set no z-order
// of their own.
constexpr int kConditionZ = 2;

/// 1 where texts run to the right, and -1 where they run to the left.
double onwards() {
    return ISLEFT() ? 1 : -1;
}

// A fixed amount is shown as a plain number and a varying one as a range: item_num 2 with item_max
// 5 reads "2~5".
Ref<Node> rewardIcon(const helper::logic::RewardPreview& reward) {
    ItemIconOptions options{.count = std::int64_t{reward.item_num}, .tip = true};
    if (reward.item_max != reward.item_num) options.count = fmt::format("{}~{}", reward.item_num, reward.item_max);
    return helper::component::createItemIcon(reward.item_id, options);
}

}  // namespace

PassOne::PassOne(Stage argu, Answer<void(Ref<Node>)> wipe_callback, Answer<void(bool)> battle_callback,
                 Answer<void()> back_callback, Answer<void()> wipe_back, Answer<void()> battle_back)
    : argu(std::move(argu)),
      wipe_callback(std::move(wipe_callback)),
      battle_callback(std::move(battle_callback)),
      back_callback(std::move(back_callback)),
      wipe_back(std::move(wipe_back)),
      battle_back(std::move(battle_back)) {
    name("PassOne");
    main_node = Layouts::loadJson(*this, "PassOne.csb");
    const auto challenge = main_node->child<Button>("btn_challenge");
    challenge->onTouch(ClickServices::commClickHandler(this, &PassOne::onBtnChallenge));
    main_node->child<Button>("btn_saodang")->onTouch(ClickServices::commClickHandler(this, &PassOne::onBtnWipeOut));
    main_node->child<Button>("btn_add_energy")->onTouch(ClickServices::commClickHandler(this, [this] {
        checkTimes();
    }));
    // The guide is told only after the opening bounce has ended, when the challenge button stands
    // at its full size and final place.
    main_node->scale(0.8).run(
        act::sequence({act::ease(act::scaleTo(0.2, 1), easing::backOut),
                       act::call([this, challenge] { PassGuide::onStagePopup(*this, stageId(), challenge); })}));

    // The parameter of the same name has been moved from by now, so the body must read the member
    // through this->argu.
    const auto& stage = this->argu.pass_csv;
    PassCommon::setPassName(*main_node->child<Text>("title"), stage, this->argu.show_index);
    main_node->child<Image>("icon_img")->texture("icon/pass/" + stage->icon());
    main_node->child<Text>("rect_bg1/label_rect_power_value")->text(std::to_string(stage->power()));
    showConditions();
    showCost();
    showTimes();
    follow(state::player().flags_changed, Owner(this), [this] { showCost(); });
    this->argu.pass_type == PassKind::Emeng ? showEmengRewards() : showRewards();
    add<TopBar>(handler(this, &PassOne::onBack));
}

// Having exactly the stage's cost is enough.
bool PassOne::hasEnergy() const {
    return state::player().flag_energy() >= argu.pass_csv->energy();
}

// Places one row per star condition, measuring every row down from the first star's box, so the
// layout positions of the other stars don't matter.
void PassOne::showConditions() {
    const auto first = main_node->child("star1")->box();
    const double text_x = first.center().x + onwards() * (first.width / 2 + 10);
    const Vec2 side{ISLEFT() ? 0.0 : 1.0, 0.5};
    for (int row = 0; const auto& condition : PassManager::getStarConditions(argu.pass_csv)) {
        // Bit 0 of the status belongs to the first condition: a status of 5, binary 101, lights
        // star1 and star3 and leaves star2 dark.
        const bool earned = (argu.score->score_status() >> row & 1) != 0;
        const auto at = first.center() - Vec2(0, row * (first.height + 6));
        // The row turns from 0-based to 1-based here, so the bit test and the position must be
        // worked out above this line, while the names and delays below count from 1.
        const auto star = main_node->child<Image>(fmt::format("star{}", ++row));
        if (earned) star->texture(PassCommon::kLitStar);
        star->pos(at).zOrder(kConditionZ);

        const auto plate = main_node->add<Sprite>("#ui/public/chat_name_bg.png");
        plate->anchor(side).pos(at).scaleX(1.5);
        const auto text = main_node->add<RichText>(
            condition, RichTextOptions{.color_escapes = {{"=", earned ? COLOR_GREEN : COLOR_WHITE}}});
        text->name(fmt::format("condition{}", row)).anchor(side).pos(text_x, at.y).zOrder(kConditionZ);
        for (const auto& part : std::initializer_list<Ref<Node>>{star, plate, text}) {
            // The rows appear one after another: the first starts after 0.1 seconds, the third
            // after 0.3.
            part->cascadeOpacity(true).opacity(0).run(act::sequence({act::delay(row * 0.1), act::fadeIn(0.3)}));
        }
    }
}

void PassOne::showCost() {
    const auto label = main_node->child<Text>("rect_bg2/label_cost_value");
    label->text(std::to_string(argu.pass_csv->energy())).color(hasEnergy() ? COLOR_WHITE : COLOR_RED);
}

// Only Elite stages count runs. Other kinds show the "no limit" text and never the button that
// offers a reset.
void PassOne::showTimes() {
    const bool limited = argu.pass_type == PassKind::Elite;
    const int left = getEliteTimes(*argu.score);
    main_node->child<Text>("label_times_remain")->text(limited ? std::to_string(left) : LANG("PASS_NO_LIMIT"));
    main_node->child("btn_add_energy")->visible(limited && left <= 0);
}

void PassOne::showRewards() {
    // The first-clear list needs both a stage without a score and a configured first-clear reward;
    // if either is lacking, the ordinary rewards are shown.
    const bool first_kill = argu.score->score() <= 0 && !argu.pass_csv->first_kill_reward_text().empty();
    const auto label = main_node->child<Text>("label_reward");
    label->text(first_kill ? LANG("PASS_REWARD_FIRST") : LANG("PASS_REWARD_NORMAL"));
    if (!first_kill) {
        using namespace LogicMsg_pb;
        const bool is_story = argu.pass_type == PassKind::Story;
        helper::logic::addMultiDropTip(is_story ? Activity_MultiDropNormal : Activity_MultiDropHero, {.anchor = label});
    }
    const auto list = main_node->child<ListView>("listview");
    fillRewards(list, first_kill);
    helper::component::rightListView(list);
    const int tickets = state::item().getItemNum(kSweepTicket, ConfigMsg_pb::ITEM_PAGE_BAG);
    main_node->child<Text>("sao_dan_quan3")->text(std::to_string(tickets));
}

// Shows the first-clear and ordinary rewards side by side in a panel of their own. The sweep
// controls and the shared list are hidden, and the challenge button shifts 62 units in the reading
// direction.
void PassOne::showEmengRewards() {
    for (const auto* name : {"label_reward_bg", "label_reward", "btn_saodang", "sao_dan_quan1", "sao_dan_quan2",
                             "sao_dan_quan3", "listview"}) {
        main_node->child(name)->hide();
    }
    const auto challenge = main_node->child("btn_challenge");
    challenge->px(challenge->px() + onwards() * 62);

    const auto panel = main_node->child("panel_emeng");
    panel->show();
    fillRewards(panel->child<ListView>("bg_normal/listview_normal"), true);
    fillRewards(panel->child<ListView>("bg_good/listview_good"), false);
    panel->child("icon_normal")->visible(argu.score->first_pass_reward() == 1);
    panel->child("icon_good")->visible(argu.score->three_star_reward() == 1);
}

void PassOne::fillRewards(Ref<ListView> list, bool first_kill) const {
    for (const auto& reward : helper::logic::getPassRewards(stageId(), {first_kill, kHiddenGroup})) {
        list->pushItem(rewardIcon(reward));
    }
    helper::component::arrowBesideListView(list);
}

// A shortage both shows a message and leads to the energy purchase, so callers just stop on false.
bool PassOne::checkEnergy() const {
    if (hasEnergy()) return true;
    helper::pop::message(LANG("PASS_NO_ENERGY"));
    helper::links::toEnergyBuy();
    return false;
}

bool PassOne::checkTimes() {
    // The id goes out twice: once in the message, and once as the context that onResetResp gets
    // back with the reply.
    const auto send = [this, id = stageId()] { reset.send(PROTO<Base_pb::Int32ID>(id), id); };
    // Kinds other than Elite pass without the alert being called. For Elite, a true result from
    // the alert means the player was stopped, hence the negation.
    return argu.pass_type != PassKind::Elite || !PassCommon::alertEliteResetTimes(*argu.score, owned(this, send));
}

// The star check comes before the run check, so a stage that can't be swept yet doesn't bring up
// the reset alert.
void PassOne::onBtnWipeOut() {
    if (!checkEnergy()) return;
    if (argu.score->score() != kStarsPerStage) return helper::pop::message(LANG("PASS_NO_ENOUGH_STAR"));
    if (!checkTimes()) return;
    // The sweep outlives the pop-up: its back tells the map.
    const auto layer = Router::openPopup(WipeArgs{.pass_id = stageId(), .on_back = wipe_back, .top_bar = true});
    // If no layer opened, the pop-up stays and the map is told nothing.
    if (!layer) return;
    wipe_callback(layer);
    removeFromParent();
}

void PassOne::onBtnChallenge() {
    // The run check is skipped when energy is short, so the player gets one prompt at a time.
    if (!checkEnergy() || !checkTimes()) return;
    const auto squad = Router::openPopup(PassSelectArgs{stageId(), battle_back});
    if (!squad) return;
    battle_callback(false);
    removeFromParent();
}

void PassOne::onBack() {
    // Copied to a local because removal may destroy this pop-up, and the member callback with it.
    const auto answer = back_callback;
    removeFromParent();
    answer();
}

void PassOne::onResetResp(const PassManager::Score& reset, int stage_id) {
    // The reply is copied and given the requested stage's id, so the merge is filed under that
    // stage whatever id the reply carried.
    auto named = reset;
    named.set_enemy_team_id(stage_id);
    state::pass().mergeScore(named);
    showTimes();
}

}  // namespace korvane
