// The short-term target. The client decides when to move on; the server only keeps the place.

#include "app/csv/rows/ShortrunContentRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

int pastTheLastTarget() {
    return static_cast<int>(csvAll<ShortrunContentRow>().size()) + 1;
}

}  // namespace

void addTargets(Rules& rules) {
    rules.on<Int32ID>(SHORT_TARGET_SET, [](Role& role, const Int32ID& target) {
        require(target.id() >= 1 && target.id() <= pastTheLastTarget(), ERROR_REQUEST_PARAM_ERROR);
        role.flags().set_short_target(target.id());
    });
    rules.on_veteran.push_back([](Role& role) { role.flags().set_short_target(pastTheLastTarget()); });
}

}  // namespace sandbox
