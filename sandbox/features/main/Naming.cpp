// A new role's first name.

#include "sandbox/Feature.h"

namespace sandbox {

void addNaming(Rules& rules) {
    rules.on<StringKey>(PLAYER_SET_NAME, [](Role& role, const StringKey& request) {
        // A role is named once, and any later name has to be paid for. A second try, after a reply that the client
        // never saw, learns the name that the role has.
        if (!role.player().name().empty()) return PROTO<StringKey>(role.player().name());
        giveName(role, request.key());
        return request;
    });
}

}  // namespace sandbox
