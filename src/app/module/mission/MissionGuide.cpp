/*
 * Puts the tutorial's spotlight on a button of a mission card while a matching guide step runs.
 * The caller hands in the screen and either a card or a list, the guide manager says which step is
 * running, and the step decides between the claim button and the way to the mission. The two
 * functions that take a list look their card up after a delay, so they point at whichever card is
 * first by then.
 */
#include "app/module/mission/MissionGuide.h"

#include <algorithm>

#include "app/global/MissionManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/mission/MissionCard.h"

namespace korvane::mission_guide {
namespace {

constexpr std::initializer_list<int> kCampaignSteps{104, 103, 150, 151, 153, 155};
constexpr int kGoToStep = 202;
constexpr int kDailyStep = 157;
/// Outlasts the growing of a card.
constexpr double kSpotlightDelay = 0.5;

// An empty step, when none of those asked for is running, counts as no campaign step.
bool isCampaignStep(std::optional<int> step) {
    return step && std::ranges::count(kCampaignSteps, *step) > 0;
}

}  // namespace

void pointAtAchievement(Node& screen, Node& card) {
    auto& guide = state::guide();
    // The exercises' step is not asked for here: it leads through the challenge hub, and a claim on this screen would
    // have ended it before the player saw the exercises.
    const auto step = guide.checkGuide({104, 130, kGoToStep, 150, 151, 153, 155});
    if (isCampaignStep(step)) {
        const bool can_claim = !state::mission().getCompleteMission(ConfigMsg_pb::MISSION_TYPE_ACHIEVEMENT).empty();
        guide.makeMask(screen, card.child(can_claim ? "btn_receive" : "btn_goto"), {.delay = kSpotlightDelay});
    } else if (step == kGoToStep) {
        guide.makeMask(screen, card.child("btn_goto"), {.delay = kSpotlightDelay, .is_last = true});
    }
}

bool pointAtDaily(Node& screen, Ref<CellView> dailies) {
    if (state::guide().checkGuide(kDailyStep) != kDailyStep) return false;
    // The list scrolls to its top before the lookup because cellAt gives nothing for a card that
    // is off screen. The return value says that the step is running, not that a card was found.
    const auto point = [&screen, dailies] {
        dailies->jumpToPercent(0);
        const auto card = dailies->cellAt(0);
        if (!card) return;
        state::guide().makeMask(screen, card->child("btn_receive"), {.delay = kSpotlightDelay, .is_last = true});
    };
    screen.perform(point, 0.4);
    return true;
}

bool isLeadingThroughClaims() {
    return isCampaignStep(state::guide().checkGuide(kCampaignSteps));
}

void pointAtNextAchievement(Node& screen, Ref<CellView> achievements) {
    if (!isLeadingThroughClaims()) return;
    const auto point = [&screen, achievements] {
        const auto card = achievements->cellAt(0);
        if (!card) return;
        // Asks the card itself, as its successor may be complete or not.
        state::guide().makeMask(screen, card->child(isClaimable(card) ? "btn_receive" : "btn_goto"));
    };
    screen.perform(point, 0.6);
}

}  // namespace korvane::mission_guide
