#include "app/comm/PassKind.h"

#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {

std::optional<PassKind> passKindOf(int type) {
    using namespace ConfigMsg_pb;
    switch (type) {
        case PASS_TYPE_NORMAL_NORMAL:
        case PASS_TYPE_NORMAL_BOSS:
        case PASS_TYPE_NORMAL_BIG_BOSS: return PassKind::Story;
        case PASS_TYPE_HERO_BOSS:
        case PASS_TYPE_HERO_BIG_BOSS: return PassKind::Elite;
        case PASS_TYPE_NIGHTMARE_NORMAL:
        case PASS_TYPE_NIGHTMARE_BOSS: return PassKind::Emeng;
        case PASS_TYPE_INTELLIGENCE: return PassKind::Intelligence;
        default: return std::nullopt;
    }
}

}  // namespace korvane
