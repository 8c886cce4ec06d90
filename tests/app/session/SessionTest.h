/*
 * Gives session tests a running application with a session, connected to a sandbox server, and
 * counts how logins end. logIn() plays the login scene's part: it connects, logs in, hands the
 * player to the session and starts the initial requests. push() sends a message from the server's
 * side, and sent() counts what the server received. Screens of other features are replaced by
 * blank ones, which offer() registers and opened() finds again under the same name, Args::kScreen.
 */
#pragma once

#include <string>
#include <vector>

#include <google/protobuf/text_format.h>

#include "app/face/MyApp.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LoginArgs.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/session/Session.h"
#include "app/system/ChannelDisplay.h"
#include "app/system/Screens.h"
#include "native/BattleEngine.h"
#include "sandbox/core/Role.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/sandbox/TestSandbox.h"

namespace korvane {

using namespace Base_pb;
using namespace GameCmd_pb;
using namespace GameError_pb;
using namespace LogicMsg_pb;

class MockBattleEngine : public BattleEngine {
public:
    MOCK_METHOD(void, cpp_StartBattle, (int, int, std::string_view, std::string_view));
    MOCK_METHOD(void, cpp_StartRemoteBattle, (std::string_view, std::string_view));
    MOCK_METHOD(void, cpp_StartArena, (std::string_view, std::string_view, std::optional<ArenaModel>));
    MOCK_METHOD(void, cpp_BackToWhere, (std::string_view));
    MOCK_METHOD(void, cpp_ExitScene, ());
    MOCK_METHOD(void, cpp_Rechanllenge, ());
    MOCK_METHOD(void, cpp_PauseLocalBattle, ());
    MOCK_METHOD(void, cpp_exitBattleFromClient, ());
    MOCK_METHOD(void, cpp_MessageFromClient, (int, int, std::string_view));
    MOCK_METHOD(void, cpp_AlertCallback, (int));
    MOCK_METHOD(void, cpp_StartDesigner, ());
    MOCK_METHOD(void, cpp_StartGunDesigner, ());
};

/// A screen that only keeps its arguments.
template <class Args>
struct BlankScreen : Layer {
    explicit BlankScreen(Args given) : args(std::move(given)) { name(Args::kScreen); }
    Args args;
};

/// The session against the sandbox, with no other feature.
class SessionTest : public support::KitTest {
protected:
    static constexpr auto kStatus = "_net_status_node_";

    explicit SessionTest(std::vector<std::string> overrides = {}) : KitTest(std::move(overrides)) {
        installChannelDisplay(application.net());
        installSession(application);
        offer<LoginArgs>();
        // Counts for the whole test, over several logins, so tests compare totals.
        session().interrupted.connect(&application, [this] { ++interruptions; });
    }

    // Settles the sandbox after each base frame, so that traffic caused by the frame is dealt with
    // before the test looks at the result.
    void frame() override {
        KitTest::frame();
        sandbox.settle();
    }

    template <class Args>
    void offer() {
        application.screens().add<BlankScreen<Args>, Args>();
    }
    template <class Args>
    Ref<BlankScreen<Args>> opened(std::string_view name = Args::kScreen) const {
        return director().scene()->child<BlankScreen<Args>>(name);
    }

    /// Does the login scene's part, and returns when the server has no more to say.
    void logIn(const std::string& account = "veteran") {
        const Object scope;
        // The listener has to stand before connect(), or the reply to the login could pass
        // unheard. It belongs to a scope that ends with this call.
        net.addListen(LOGIN_RESP, &scope, [this](const Reply& reply) {
            session().begin(RESP<LoginResp>(reply.body).player());
            // This callback may run after logIn() has returned, when a reply of the chain is
            // delayed. It therefore captures this alone and none of the locals.
            session().initRequest([this] {
                ++completions;
                state::comm().setLogined(true);
                net.is_running = true;
            });
        });
        net.connect("127.0.0.1", sandbox.gamePort(), [&] { net.login(account, 1, false); });
        sandbox.settle();
    }

    void push(int cmd, const google::protobuf::MessageLite& body, int error = 0) {
        sandbox.push(cmd, body, error);
        sandbox.settle();
    }
    /// With the body in the text format: `push<VipChange>(VIP_CHANGE_NOTIFY, "vip: 3")`.
    template <class Body>
    void push(int cmd, const std::string& text) {
        Body body;
        fillFromText(body, text);
        push(cmd, body);
    }

    int sent(int cmd) const { return static_cast<int>(sandbox.requests(cmd).size()); }

    support::CapturedLog log;
    // Strict: a call into the engine without a matching EXPECT_CALL fails the test.
    testing::StrictMock<MockBattleEngine> battles;
    support::TestSandbox sandbox{clock};
    MsgCenter& net = application.net();
    int completions = 0;
    int interruptions = 0;

private:
    // Takes a Message and not a MessageLite, since the text format needs reflection. A text that
    // does not parse fails the test and is printed.
    static void fillFromText(google::protobuf::Message& body, const std::string& text) {
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &body)) << text;
    }
};

}  // namespace korvane
