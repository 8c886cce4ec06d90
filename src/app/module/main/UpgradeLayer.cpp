/*
 * Builds the pop-up that marks a new level: the growth in level and energy, the features unlocked,
 * the rewards, and half a second later the sound, fireworks and offers. The level is read once, on
 * construction, and each part works from that number, so a further rise while the pop-up is open
 * does not change it.
 */
#include "app/module/main/UpgradeLayer.h"

#include "app/config/GameConfig.h"
#include "app/config/Lang.h"
#include "app/csv/rows/FunctionGuideRow.h"
#include "app/csv/rows/RoleLvRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

constexpr double kCelebrationDelay = 0.5;
constexpr int kFireworks = 8;
/// How far the level moves down when it stands alone.
constexpr double kLoneLevelDrop = 15;

// Levels that bring up a share pop-up. Each level stands here once, so celebrate opens at most
// one.
constexpr std::pair<int, ShareType> kSharedLevels[] = {
    {30, ShareType::PLAYER30}, {40, ShareType::PLAYER40}, {50, ShareType::PLAYER50}, {60, ShareType::PLAYER60},
    {70, ShareType::PLAYER70}, {80, ShareType::PLAYER80}, {90, ShareType::PLAYER90},
};

}  // namespace

UpgradeLayer::UpgradeLayer()
    : PopupLayer({.closable = true, .result = true}),
      main_node(Layouts::loadJson(*this, "Upgrade.csb")),
      now_level(state::player().level()) {
    const auto close = main_node->child<Widget>("btn_close");
    close->onTouch(ClickServices::commCloseHandler(this));
    stroke(close);
    showGrowth();
    checkOpenModule();
    showRewards();
    addMotion();
    perform([this] { celebrate(); }, kCelebrationDelay);
}

void UpgradeLayer::addMotion() const {
    main_node->child("back_light")->run(act::forever(act::rotateBy(3, 360)));
    // The stars start at nothing and grow slightly past full size before settling.
    for (const auto* stars : {"left_stars", "right_stars"}) {
        main_node->child(stars)->scale(0).run(
            act::sequence({act::delay(0.2), act::ease(act::scaleTo(0.3, 1), easing::backOut)}));
    }
    helper::action::scalePop(main_node);
}

// Takes the level before as the starting point, so a rise of several levels at once shows only the
// last. Both levels need a row in the table: reaching 12 reads rows 11 and 12.
void UpgradeLayer::showGrowth() const {
    const auto level = main_node->child("panel_level");
    level->child<Text>("label_level_from")->text(std::to_string(now_level - 1));
    level->child<Text>("label_level_to")->text(std::to_string(now_level));

    const auto energy = main_node->child("panel_hp");
    const int before = csv<RoleLvRow>(now_level - 1)->max_energy();
    const int after = csv<RoleLvRow>(now_level)->max_energy();
    // The energy panel shows only for a real gain. Otherwise it is hidden and the level moves into
    // the middle of the space.
    if (after > before) {
        energy->child<Text>("label_hp_from")->text(std::to_string(before));
        helper::action::rollNum(energy->child<Text>("label_hp_to"), before, after, {.seconds = 1});
    } else {
        energy->hide();
        level->py(level->py() - kLoneLevelDrop);
    }
}

void UpgradeLayer::checkOpenModule() const {
    // Keyed by game_id, so a feature with several rows at this level is named once, and the names
    // follow the order of the ids.
    std::map<int, std::string> names;
    for (const auto& feature : csvAll<FunctionGuideRow>()) {
        if (feature->open_lv() == now_level) names.emplace(feature->game_id(), feature->name());
    }
    std::string list;
    // The separator goes before every name but the first: two names give "A, B", and one stands
    // alone.
    for (const auto& [id, name] : names) list.append(list.empty() ? "" : ", ").append(name);

    const auto label = main_node->child<Text>("label_unlock");
    names.empty() ? label->text(LANG("NONE")) : label->setRich(LANG("MODULE_UNLOCK", {{"name", list}}));
}

void UpgradeLayer::showRewards() const {
    const auto list = main_node->child<ListView>("listview_item");
    const auto push = [&](int reward, std::int64_t count) {
        // A reward that the level does not give has a count of zero and gets no icon.
        if (count <= 0) return;
        list->pushItem(
            helper::component::createItemIcon(reward, {.count = count, .light = ItemIconOptions::Light::Normal}));
    };
    const auto level = csv<RoleLvRow>(now_level);
    push(ConfigMsg_pb::REWARD_TYPE_POINT, level->diamond());
    push(ConfigMsg_pb::REWARD_TYPE_ENERGY, level->energy());
    helper::component::rightListView(list);
}

// Runs after the delay, when the pop-up is already built. The offers open first and the pop-up is
// raised last, so it ends up on top of those already there.
void UpgradeLayer::celebrate() {
    helper::music::playSound("player_level_up");
    helper::logic::playWinFireworks(this, kFireworks);
    for (const auto& [level, occasion] : kSharedLevels) {
        if (level == now_level) helper::pop::share(occasion);
    }
    // Only at exactly this level. MainScene's greeting makes the same offer on a first entry from
    // this level upward.
    if (now_level == GameConfig::LEVEL_FIRST_PAY) helper::links::toFirstPay({}, true);
    // Back in front of whatever has opened since.
    zOrder(zOrder());
}

}  // namespace korvane
