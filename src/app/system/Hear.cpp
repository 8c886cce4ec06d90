/*
 * Registers a listener with the connection under a command and drops failed replies, so that
 * handlers see only good ones.
 */
#include "app/system/Hear.h"

#include "app/face/Net.h"
#include "app/net/MsgCenter.h"

namespace korvane::hear_detail {

void listen(int cmd, Owner owner, std::function<void(const Reply&)> on_reply) {
    net().addListen(cmd, std::move(owner), [on_reply = std::move(on_reply)](const Reply& reply) {
        if (!reply.failed()) on_reply(reply);
    });
}

}  // namespace korvane::hear_detail
