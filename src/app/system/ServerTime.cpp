/*
 * Sends the device's clock as a 32-bit number of seconds and passes the value of each good answer
 * to the listeners. Asking and hearing meet only in the command, so `ask` needs no owner or
 * callback.
 */
#include "app/system/ServerTime.h"

#include "app/face/Net.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "engine/base/Runtime.h"

namespace korvane::server_time {

void ask() {
    net().send({}, GameCmd_pb::GET_SERVER_TIME,
               PROTO<Base_pb::Int32ID>(static_cast<std::int32_t>(runtime().clock.wallSeconds())));
}

void hear(Owner owner, std::function<void(std::int64_t)> on_time) {
    korvane::hear<Base_pb::Int32IDValue>(
        GameCmd_pb::GET_SERVER_TIME, std::move(owner),
        [on_time = std::move(on_time)](const Base_pb::Int32IDValue& time) { on_time(time.value()); });
}

}  // namespace korvane::server_time
