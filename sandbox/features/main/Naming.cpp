// A new role's first name.

#include "sandbox/features/main/Naming.h"

#include "engine/base/Strings.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

/// In characters; room for the longest of the random names.
constexpr std::size_t kLongestName = 28;

bool isPresentable(const std::string& name) {
    if (trim(name).empty()) return false;
    const auto letters = decodeUtf8(name);
    return letters.size() <= kLongestName && std::ranges::none_of(letters, [](char32_t c) { return c < U' '; });
}

}  // namespace

void giveName(Role& role, const std::string& name) {
    require(isPresentable(name), ERROR_NAME_INVALID);
    for (const auto& account : role.world.accounts()) {
        require(role.world.role(account).player().name() != name, ERROR_NAME_EXISTS);
    }
    role.player().set_name(name);
}

void addNaming(Rules& rules) {
    rules.on<StringKey>(PLAYER_SET_NAME, [](Role& role, const StringKey& request) {
        // Any later name has to be paid for.
        require(role.player().name().empty(), ERROR_REQUEST_PARAM_ERROR);
        giveName(role, request.key());
        return request;
    });
}

}  // namespace sandbox
