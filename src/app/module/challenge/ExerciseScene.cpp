/*
 * Lets the player choose a resource line and carries that choice into the difficulty picker.
 * Everything hangs on selected: selectLine sets it and rebuilds the reward, attempts, text and
 * drop tip, setTimes reads it, and onBtnGoto passes it on. The constructor makes the first
 * selection once the layout is loaded, so the later steps do not meet a line of 0. setTimes also
 * serves as the picker's on_back, which brings the attempts up to date on return.
 */
#include "app/module/challenge/ExerciseScene.h"

#include "app/comm/ChallengeRules.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kBarZ = 1000;
constexpr double kFade = 0.3;
constexpr double kLower = 40;
// ChallengeScene lights the row that leads here for this same step with is_last false; the mask on
// btn_goto carries it as true.
constexpr int kTutorialStep = 122;
constexpr double kSpotDelay = 0.3;
constexpr double kGoGuard = 1.5;
constexpr Vec2 kCountCorner{90, 10};

std::string tileOf(int line) {
    return fmt::format("bg/ex_bg_{}", line);
}

// The exact level is enough: a player of level 20 reaches a row that asks for 20. The row must not
// be empty, so callers test it first.
bool reachesLevel(const EnemyTeamRow& base) {
    return state::player().level() >= base->player_lv();
}

}  // namespace

ExerciseScene::ExerciseScene(ExerciseArgs args) : first_line(std::clamp(args.tab, 1, challenge::kLines)) {
    name("ExerciseScene");
    helper::logic::addMapSprite(this, "hero_bg.jpg");
    add<TopBar>(owned(this, [] {
        Router::enterScene(ChallengeArgs{}, {Transition::Kind::CrossFade, kFade});
    }))->zOrder(kBarZ);
    root = Layouts::loadJson(*this, "Exercise.csb");
    root->pos(root->pos() - Vec2{0, kLower});
    for (int line = 1; line <= challenge::kLines; ++line) {
        const auto tile = root->child<Widget>(tileOf(line));
        tile->child("ex_select")->hide();
        tile->child("dis")->hide();
        const auto base = csv<EnemyTeamRow>(challenge::baseTeam(line));
        // Without a base row the tile keeps its layout text and gets no touch handler, so a tap
        // cannot select it.
        if (!base) continue;
        tile->child<Text>("title")->text(base->name());
        tile->child<Text>("time")->setRich(fmt::format("{}{}{}", LANG("CHALLENGE_OPEN_LV"),
                                                       reachesLevel(base) ? "<w>Lv." : "<r>Lv.", base->player_lv()));
        tile->onTouch([this, line](const TouchEvent& event) {
            // Selects as the finger goes down, without waiting for the release.
            if (event.phase == TouchPhase::Began) selectLine(line);
        });
    }
    helper::armature::createHalf("xiaozhushou", root->child("Panel_2"));
    root->child<Widget>("bg/btn_goto")
        ->onTouch(ClickServices::commClickHandler(this, &ExerciseScene::onBtnGoto, {.protect = kGoGuard}));
    selectLine(first_line);
}

void ExerciseScene::onEnter() {
    Layer::onEnter();
    auto& guide = state::guide();
    if (guide.checkGuide(kTutorialStep) == kTutorialStep) {
        guide.makeMask(*this, root->child("bg/btn_goto"), {.delay = kSpotDelay, .is_last = true});
    }
}

void ExerciseScene::selectLine(int line) {
    if (line == selected) return;
    // 0 stands for no line yet, as on the constructor's call, when there is no former mark to
    // hide.
    if (selected != 0) root->child(tileOf(selected) + "/ex_select")->hide();
    selected = line;
    root->child(tileOf(line) + "/ex_select")->show();

    const auto list = root->child<ListView>("bg/item_list");
    list->removeAllItems();
    const auto icon = helper::component::createItemIcon(challenge::rewardItem(line));
    const auto count = make<Text>(LANG("CHALLENGE_ITEM_COUNT3"));
    // Anchored at its bottom right corner, so a longer text grows to the left from x = 90.
    count->fontSize(20).color(kWhite).anchor({1, 0}).pos(kCountCorner);
    icon->addChild(count, 1);
    list->pushItem(icon);
    helper::component::rightListView(list);

    setTimes();
    root->child<Text>("bg/Text_14")->setRich("<g>" + LANG(fmt::format("CHALLENGE_OPEN_DIFFICE{}", line)));
    // The tip is made for one line's activity, and the former one would otherwise stay beside the
    // new.
    if (drop_tip) drop_tip->removeFromParent();
    using Side = helper::logic::MultiDropTip::Side;
    drop_tip = helper::logic::addMultiDropTip(
        challenge::multiDropActivity(line),
        {.anchor = root->child("bg/label_drop"), .side = ISLEFT() ? Side::After : Side::Before});
}

void ExerciseScene::setTimes() {
    const int left = challenge::attemptsLeft(state::player().getPlayerFlag(), selected);
    root->child<Text>("bg/times")
        ->setRich(left > 0 ? LANG("CHALLENGE_TIME_1", {{"times", left}}) : LANG("CHALLENGE_TIME_2"));
}

void ExerciseScene::onBtnGoto() {
    const auto base = csv<EnemyTeamRow>(challenge::baseTeam(selected));
    // A missing base row does not refuse; only a known level above the player's does.
    if (base && !reachesLevel(base)) return helper::pop::message(LANG("CHALLENGE_OPEN_LVLOCK"));
    Router::openPopup(DifferenceArgs{selected, owned(this, [this] { setTimes(); })});
}

}  // namespace korvane
