#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/net/MsgCenter.h"
#include "sandbox/Feature.h"
#include "tests/support/base/RuntimeTest.h"
#include "tests/support/net/ChannelDoor.h"
#include "tests/support/sandbox/TestSandbox.h"

namespace support {

/// For testing the sandbox's rules without screens: the real channel talks to it over loopback, on virtual time.
class SandboxTest : public RuntimeTest, public engine::Object {
protected:
    using Reply = korvane::Reply;

    explicit SandboxTest(sandbox::Language language = sandbox::Language::English) : sandbox(clock, language) {
        net.setGlobalListen(this, &SandboxTest::hear);
    }

    void frame() override {
        RuntimeTest::frame();
        sandbox.settle();
    }

    void connect() {
        net.connect("127.0.0.1", sandbox.gamePort(), [] {});
        sandbox.settle();
    }

    /// Logs in and listens to pushes. An account without a role gets one.
    void logIn(const std::string& account) {
        connect();
        if (ask<Base_pb::Int32IDValue>(GameCmd_pb::CHECK_HAS_PLAYER, korvane::PROTO<Base_pb::StringMsg>(account))
                .value() == 0) {
            sandbox.createRole(account);
        }
        net.login(account, 1, false);
        request(GameCmd_pb::GET_SERVER_TIME);
        heard.clear();
        logged_in = account;
    }

    /// Changes the records of the account last logged in, and pushes what changed.
    void edit(const std::function<void(sandbox::Role&)>& action) { sandbox.edit(logged_in, action); }
    /// How much of an item the account last logged in holds.
    std::int64_t owned(int item_id) { return sandbox.amountOwned(logged_in, item_id); }
    /// Makes the account last logged in hold exactly `count` of an item.
    void keep(int item_id, std::int64_t count) {
        edit([&](sandbox::Role& role) {
            sandbox::pay(role, item_id, sandbox::amountOwned(role, item_id));
            sandbox::grant(role, item_id, static_cast<int>(count));
        });
    }

    /// Sends a request and gives its reply. `heard` then holds all that arrived, the reply too.
    Reply request(int cmd, const sandbox::Message& body = Base_pb::Int32ID()) {
        heard.clear();
        net.send(support::rawSend(), cmd, body);
        sandbox.settle();
        const auto reply = std::find_if(heard.rbegin(), heard.rend(),
                                        [&](const Reply& each) { return each.cmd == korvane::replyCommand(cmd); });
        if (reply == heard.rend()) engine::fail("command {} was not answered", cmd);
        return *reply;
    }

    /// The body of the reply to a request that must succeed.
    template <class Body>
    Body ask(int cmd, const sandbox::Message& body = Base_pb::Int32ID()) {
        const auto reply = request(cmd, body);
        if (reply.failed()) engine::fail("command {} failed: {}", cmd, korvane::helper::msg::errorMessage(reply));
        return korvane::RESP<Body>(reply.body);
    }

    /// The body of the last packet in `heard` under that command.
    template <class Body>
    Body pushed(int cmd) const {
        const auto push =
            std::find_if(heard.rbegin(), heard.rend(), [&](const Reply& each) { return each.cmd == cmd; });
        if (push == heard.rend()) engine::fail("command {} has not arrived", cmd);
        return korvane::RESP<Body>(push->body);
    }

    std::vector<int> heardCommands() const {
        std::vector<int> commands;
        for (const auto& reply : heard) commands.push_back(reply.cmd);
        return commands;
    }

    CapturedLog log;
    TestSandbox sandbox;
    korvane::MsgCenter net{korvane::channelKeys(korvane::Settings::load())};
    std::vector<Reply> heard;
    std::string logged_in;

private:
    void hear(const Reply& reply) { heard.push_back(reply); }
};

}  // namespace support
