#include "engine/action/Action.h"

namespace engine {

Action::Action(double duration, Starter starter)
    : seconds(duration > 0 ? duration : 0), starter(std::make_shared<Starter>(std::move(starter))) {}

bool Action::endsBy(double elapsed) const {
    // Sums of frame times fall a hair short of round durations.
    constexpr double kTolerance = 1e-6;
    return elapsed + kTolerance >= seconds;
}

}  // namespace engine
