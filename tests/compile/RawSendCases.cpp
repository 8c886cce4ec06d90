// A screen that writes on the channel past the kit, a case to each value of CASE: 0 builds, every other must not.

#include <string>

#include "app/face/Net.h"
#include "app/face/Request.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {

struct Screen : Node {
    /// The kit's road: a request that waits for its reply, and what nobody waits on.
    Request<> claim{this, GameCmd_pb::HERO_LIST};

    void ask() {
#if CASE == 0
        claim.send(PROTO<Base_pb::Int32ID>(1));
        tell(GameCmd_pb::OFF_LINE);
        tell(GameCmd_pb::HERO_LIST, PROTO<Base_pb::Int32ID>(1));
#elif CASE == 1
        net().send(GameCmd_pb::HERO_LIST, PROTO<Base_pb::Int32ID>(1));
#elif CASE == 2
        net().send(GameCmd_pb::OFF_LINE);
#elif CASE == 3
        net().send(GameCmd_pb::HERO_LIST, std::string("\x08\x01"), {.monitor = true});
#elif CASE == 4
        // A key made where the kit does not make it.
        net().send({}, GameCmd_pb::OFF_LINE);
#elif CASE == 5
        net().send(SendKey{}, GameCmd_pb::OFF_LINE);
#endif
    }
};

}  // namespace korvane
