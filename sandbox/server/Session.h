#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/net/Packet.h"
#include "sandbox/Prelude.h"
#include "sandbox/server/GamePort.h"

namespace sandbox {

/// One connection, and how far its client has come.
struct Session : Object {
    enum class Stage {
        Stranger,
        /// Its login was properly signed, but found no role.
        Verified,
        /// Logged in, and asking for its first lists: it does not listen to pushes yet.
        Loading,
        Listening,
    };

    explicit Session(std::unique_ptr<Stream> stream) : stream(std::move(stream)) {}

    bool loggedIn() const { return stage >= Stage::Loading; }

    void send(const Reply& reply) {
        if (reply.body.size() > kLongestBody) fail("the body of command {} is too long for a packet", reply.cmd);
        if (!stream->closing) stream->unsent += encodeReply(reply);
    }

    const std::unique_ptr<Stream> stream;
    PacketReader reader;
    std::optional<int> sequence;
    Stage stage = Stage::Stranger;
    std::string account;
    bool has_queued = false;
    /// Requests that have arrived wait to be served in a later turn.
    bool backlog = false;
    std::vector<Reply> held_pushes;
};

}  // namespace sandbox
