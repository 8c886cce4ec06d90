#include "app/module/pass/PassGuide.h"

#include "app/Ui.h"
#include "app/component/PageArrow.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/pass/PassMain.h"
#include "app/module/pass/PassMemory.h"
#include "app/module/pass/PassReward.h"

namespace korvane {
namespace {

constexpr int kFirstStageStep = 102;
/// These lead to the first box of the first and of the second chapter, and then on to the next chapter.
constexpr int kFirstChestStep = 130;
constexpr int kSecondChestStep = 156;
/// Reminds a player who lingers in the city.
constexpr int kIdleStep = 201;
constexpr int kEliteStep = 113;
constexpr int kEmengStep = 177;
constexpr int kBackToStoryStep = 160;
/// The steps that lead to one certain stage.
constexpr std::pair<int, int> kStageSteps[] = {{kFirstStageStep, 1001}, {kEliteStep, 2006}, {kEmengStep, 21011}};
/// Until this step has ended, the page cannot be dragged away by a spotlit stage.
constexpr int kFreeScrollStep = 115;
/// The last stages of the first two chapters.
constexpr int kChestStages[] = {1005, 1010};
/// A spotlight stays where it is placed, so it waits until the tabs have slid in, or the page has come to rest.
constexpr double kTabDelay = 0.75;
constexpr double kTurnDelay = PassMain::Pages::kTurnSeconds + 0.05;

GuideManager& tutorial() {
    return state::guide();
}

bool inForce(int step) {
    return tutorial().checkGuide(step) == step;
}

bool leadsToNextStage(std::optional<int> step) {
    constexpr int kSteps[] = {104, 103, 150, 151, kIdleStep, 153, 155};
    return step && std::ranges::count(kSteps, *step) > 0;
}

bool isOutgrown(int step) {
    constexpr int kIdleStepEndLevel = 8;
    return step == kIdleStep && state::player().level() >= kIdleStepEndLevel;
}

}  // namespace

std::optional<int> PassGuide::chestStep() {
    const auto step = tutorial().checkGuide({kFirstChestStep, kSecondChestStep});
    return step == kFirstChestStep || step == kSecondChestStep ? step : std::nullopt;
}

std::optional<int> PassGuide::chestPage() const {
    const auto step = map.pass_type == PassKind::Story ? chestStep() : std::nullopt;
    if (!step) return std::nullopt;
    return step == kFirstChestStep ? 0 : 1;
}

void PassGuide::onEnter() {
    if (!inForce(kBackToStoryStep)) return;
    if (map.pass_type == PassKind::Story) return tutorial().stopGuide(kBackToStoryStep);
    if (isCovered()) return;
    tutorial().makeMask(map, map.tabs.at(PassKind::Story).button, {.delay = kTabDelay, .is_last = true});
}

void PassGuide::onToggleTab() {
    // Once the tabs are in place, the spotlight comes at once.
    const double delay = map.main_node->child("panel_tab")->acting() ? kTabDelay : 0;
    const auto point_at = [this, delay](PassKind kind) {
        tutorial().makeMask(map, map.tabs.at(kind).button, {.delay = delay});
    };
    if (map.pass_type == PassKind::Story) {
        if (inForce(kEliteStep)) return point_at(PassKind::Elite);
        if (inForce(kEmengStep)) return point_at(PassKind::Emeng);
        if (const auto page = chestPage()) leadToChest(*page);
    } else if (map.pass_type == PassKind::Elite && chestStep()) {
        point_at(PassKind::Story);
    }
}

void PassGuide::leadToChest(int page) {
    map.tab().last_id = state::comm().memory<PassMemory>().last_pass[PassKind::Story].team_id = kChestStages[page];
    if (page >= map.pageCount()) return;
    const int shown = map.pageIndex();
    const bool claimable = boxStatus(*map.chapter(page).firstScore(), 1) == BoxStatus::Claimable;
    if (!claimable && (page == 0 || shown == page)) return pointAtArrow();
    if (page == 1 && shown == 2) return pointAtFirstStage(shown);
    if (page == 1 && shown == 0) return pointAtArrow();
    tutorial().makeMask(map, map.pass_reward->child("bg/panel_1"), {.delay = 1});
}

void PassGuide::onArrow() {
    const auto page = chestPage();
    if (!page) return;
    // From the first page, the second chest's step has not yet come to its chapter.
    if (map.pageIndex() == *page) return leadToChest(*page);
    if (map.pageIndex() == *page + 1) pointAtFirstStage(*page + 1);
}

void PassGuide::checkGuide() {
    if (chestPage() == map.pageIndex()) pointAtArrow();
}

void PassGuide::pointAtArrow() {
    map.page_arrow->setArrowStop(false);
    tutorial().makeMask(map, map.page_arrow->arrow(false));
}

void PassGuide::pointAtFirstStage(int page) {
    const int stage_id = map.chapter(page).firstScore()->enemy_team_id();
    turns_page[stage_id] = false;
    if (const auto node = map.stageNode(map.pass_type, stage_id)) {
        node->propagates(false);
        return tutorial().makeMask(map, node, {.delay = kTurnDelay});
    }
    // The page is still to come in: point at the stage once it has.
    map.perform(
        [this, kind = map.pass_type, stage_id] {
            if (kind == map.pass_type) tutorial().makeMask(map, map.stageNode(kind, stage_id));
        },
        kTurnDelay);
}

void PassGuide::onChapters(const std::vector<Chapter>& chapters) {
    to_point.clear();
    turns_page.clear();
    if (map.default_open_pass || isCovered()) return;
    for (const auto& chapter : chapters) {
        for (const auto& score : chapter.stages) pickStage(*score);
    }
}

void PassGuide::pickStage(const PassManager::Score& score) {
    const int id = score.enemy_team_id();
    const auto point = [&] { to_point.insert(id); };
    const auto hold_page = [&] { turns_page[id] = tutorial().isGuideEndById(kFreeScrollStep); };

    for (const auto& [step, stage] : kStageSteps) {
        if (id != stage || !inForce(step)) continue;
        if (step == kFirstStageStep) hold_page();
        return point();
    }
    if (score.score() != PassManager::kOpenScore) return;
    const auto step = tutorial().checkGuide({104, 103, 150, 151, kIdleStep, 153, 155});
    if (!leadsToNextStage(step)) return;
    hold_page();
    if (!isOutgrown(*step)) point();
}

void PassGuide::onStageNode(Ref<StageNode> node) {
    if (const auto held = turns_page.find(node->id()); held != turns_page.end()) node->propagates(held->second);
    if (to_point.erase(node->id()) > 0) tutorial().makeMask(map, node, {.delay = 0.3});
}

void PassGuide::onStagePopup(Node& popup, int stage_id, Ref<Node> challenge) {
    const auto step = tutorial().checkGuide({kFirstStageStep, kEliteStep, kEmengStep, 104, 103, 150, 151,
                                             kFirstChestStep, kIdleStep, 153, 155, kSecondChestStep});
    for (const auto& [own_step, stage] : kStageSteps) {
        if (step == own_step && stage_id == stage) return tutorial().makeMask(popup, challenge);
    }
    const bool is_chest = step == kFirstChestStep || step == kSecondChestStep;
    if (is_chest || (leadsToNextStage(step) && !isOutgrown(*step))) {
        tutorial().makeMask(popup, challenge, {.delay = 0.4, .is_last = is_chest});
    }
}

bool PassGuide::isCovered() const {
    return !map.visible() || (map.over_map && map.over_map->parent());
}

}  // namespace korvane
