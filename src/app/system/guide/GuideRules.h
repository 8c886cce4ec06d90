#pragma once

namespace korvane {
class GuideRow;
}

/// When the tutorial's steps are due, judged by the player's state.
namespace korvane::guide {

/// Whether the step's trigger holds. The caller has seen to its level, its status and its modules.
bool isTriggered(const GuideRow& step);
/// Whether the step leads to a stage that has been won since. No tap ends such a step, for the battle may be lost.
bool isFulfilled(const GuideRow& step);
/// The rule of a step whose trigger is `Special`. A step without one passes; a missing row or record fails it.
bool ruleHolds(const GuideRow& step);

}  // namespace korvane::guide
