#pragma once

#include "app/net/MsgCenter.h"

namespace support {

/// The one way past the kit onto the channel, for the tests that write a request raw on purpose: the channel's own,
/// the sandbox's, and the journeys that ask what no screen of theirs would.
struct ChannelDoor {
    static korvane::SendKey key() { return {}; }
};

/// `net.send(support::rawSend(), cmd, body)`.
inline korvane::SendKey rawSend() {
    return ChannelDoor::key();
}

}  // namespace support
