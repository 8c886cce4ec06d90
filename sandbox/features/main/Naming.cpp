// A new role's first name.

#include "sandbox/Feature.h"

namespace sandbox {

void addNaming(Rules& rules) {
    rules.on<StringKey>(PLAYER_SET_NAME, [](Role& role, const StringKey& request) {
        // Any later name has to be paid for.
        require(role.player().name().empty(), ERROR_REQUEST_PARAM_ERROR);
        giveName(role, request.key());
        return request;
    });
}

}  // namespace sandbox
