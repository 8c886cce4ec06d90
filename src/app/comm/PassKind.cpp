/*
 * Sorts stage types into campaigns by looking for them in three shared lists, with one type
 * compared directly.
 */
#include "app/comm/PassKind.h"

#include <algorithm>

#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {

// These vectors are filled during start-up, so initialisers of globals in other source files must
// not rely on them.
const std::vector<int> story_types{ConfigMsg_pb::PASS_TYPE_NORMAL_NORMAL, ConfigMsg_pb::PASS_TYPE_NORMAL_BOSS,
                                   ConfigMsg_pb::PASS_TYPE_NORMAL_BIG_BOSS};
const std::vector<int> elite_types{ConfigMsg_pb::PASS_TYPE_HERO_BOSS, ConfigMsg_pb::PASS_TYPE_HERO_BIG_BOSS};
const std::vector<int> emeng_types{ConfigMsg_pb::PASS_TYPE_NIGHTMARE_NORMAL, ConfigMsg_pb::PASS_TYPE_NIGHTMARE_BOSS};

std::optional<PassKind> passKindOf(int type) {
    const auto holds = [type](const std::vector<int>& types) { return std::ranges::count(types, type) > 0; };
    if (holds(story_types)) return PassKind::Story;
    if (holds(elite_types)) return PassKind::Elite;
    if (holds(emeng_types)) return PassKind::Emeng;
    // This campaign consists of a single type and so has no list.
    if (type == ConfigMsg_pb::PASS_TYPE_INTELLIGENCE) return PassKind::Intelligence;
    return std::nullopt;
}

}  // namespace korvane
