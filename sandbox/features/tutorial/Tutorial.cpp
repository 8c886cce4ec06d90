// The statuses of the tutorial's steps. The client decides them; the server only keeps them.

#include "sandbox/Feature.h"

namespace sandbox {
namespace {

const Record<GuideStatusList> kGuides{"guides"};
constexpr int kEnded = 2;
/// Badges and features wait for steps whether or not the table has a row for them.
constexpr std::pair<int, int> kStepRanges[] = {{101, 180}, {201, 202}, {300, 322}};

void setStatus(Role& role, int step, int status) {
    auto& statuses = *role.get(kGuides).mutable_list();
    auto* entry = findBy(statuses, &GuideStatus::guide_id, step);
    if (!entry) entry = statuses.Add();
    entry->set_guide_id(step);
    entry->set_guide_status(status);
}

void endEveryStep(Role& role) {
    for (const auto& [first, last] : kStepRanges) {
        for (int step = first; step <= last; ++step) setStatus(role, step, kEnded);
    }
}

}  // namespace

void addTutorial(Rules& rules) {
    rules.serve(GUIDE_LIST, kGuides);
    rules.on<GuideStatus>(GUIDE_SET, [](Role& role, const GuideStatus& request) {
        require(request.guide_status() >= 0 && request.guide_status() <= kEnded, ERROR_REQUEST_PARAM_ERROR);
        setStatus(role, request.guide_id(), request.guide_status());
    });
    rules.on_veteran.push_back(endEveryStep);
}

}  // namespace sandbox
