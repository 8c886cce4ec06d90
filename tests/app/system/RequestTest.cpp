/*
 * Checks that a Request ends exactly once, whatever happens to it, and tells its screen how,
 * together with the context given to send(). The fixture logs in to the sandbox and shows a
 * Screen, which writes down each ending: good replies arrive through onNotices(), the other ways
 * to end through onFailure(). Tests set a fault, send, let virtual time pass and compare the list
 * of endings. The requests share the command kAsked, so a second one sent while the first waits is
 * turned down.
 */
#include "app/face/Net.h"
#include "app/face/Request.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/system/ChannelDisplay.h"
#include "app/system/Hear.h"
#include "tests/support/kit/WebKitTest.h"
#include "tests/support/net/ChannelDoor.h"

namespace korvane {
namespace {

constexpr int kAsked = GameCmd_pb::NOTICE_INFO_LIST;

/// A screen with a button and a request, whose endings it writes down.
struct Screen : Layer {
    Screen() {
        button = add<Button>();
        button->name("btn_ok").size(100, 40);
        request.onFailure([this](RequestEnd end, int asked) { endings.push_back({end, asked}); });
    }

    void onNotices(const LogicMsg_pb::NoticeInfoList&, int asked) { endings.push_back({RequestEnd::Answered, asked}); }

    Ref<Button> button;
    std::vector<std::pair<RequestEnd, int>> endings;
    // Declared last, so it is destroyed first, while button and endings, which its callbacks use,
    // still exist. It also exists before the constructor body registers onFailure().
    Request<LogicMsg_pb::NoticeInfoList, int> request{this, kAsked, &Screen::onNotices};
};

class RequestTest : public support::WebKitTest {
protected:
    RequestTest() {
        installChannelDisplay(korvane::net());
        scene->addChild(screen);
        director().replaceScene(scene);
        // The local name hides the function net(), hence the qualified call.
        auto& net = korvane::net();
        net.connect("127.0.0.1", sandbox.gamePort(), [] {});
        wait(kFrame);
        // The role has to exist before the login that asks for it. The frames around it give the
        // connection and then the login time to go through.
        sandbox.createRole("ann");
        net.login("ann", 1, false);
        wait(kFrame);
    }

    // Looks in the scene on stage, which is why the constructor makes the fixture's own scene the
    // current one.
    bool blocked() const { return static_cast<bool>(director().scene()->child("_waiting_")); }

    using Endings = std::vector<std::pair<RequestEnd, int>>;

    // Hides the scene that the base fixture provides.
    Ref<Layer> scene = make<Layer>();
    Ref<Screen> screen = make<Screen>();
};

TEST_F(RequestTest, EndsAloneOnEachWayThatARequestCanEnd) {
    struct Case {
        const char* what;
        std::function<void()> disturb;
        RequestEnd end;
        /// Virtual seconds before it ends.
        double within;
    };
    const Case cases[]{
        {"reply", [] {}, RequestEnd::Answered, 0.1},
        // A screen that hid its buttons until the end would otherwise wait for ever.
        {"unreadable reply", [this] { sandbox.disturb(kAsked, {.garble = sandbox::Garble::Body}); },
         RequestEnd::Unreadable, 0.1},
        {"refusal", [this] { sandbox.disturb(kAsked, {.refuse = GameError_pb::ERROR_LOGIC}); }, RequestEnd::Refused,
         0.1},
        {"throttle", [] { net().send(support::rawSend(), kAsked); }, RequestEnd::Dropped, 0.1},
        {"lost connection", [this] { sandbox.disturb(kAsked, {.drop_after = 0}); }, RequestEnd::Disconnected, 0.1},
        // The channel forgets it a little later, or at the next connection.
        {"no answer", [this] { sandbox.disturb(kAsked, {.silent = true}); }, RequestEnd::TimedOut, 10.1},
    };
    for (const auto& [what, disturb, end, within] : cases) {
        SCOPED_TRACE(what);
        // The case with the lost connection leaves none behind; the next one needs it back.
        if (!net().isConnected()) wait(2);
        screen->endings.clear();
        disturb();
        screen->request.send(PROTO<Base_pb::Int32ID>(1), 7, screen->button);
        EXPECT_EQ(screen->request.asked() ? *screen->request.asked() : 0, 7);
        // A dropped request waits for nothing, so its button is free at once. In the other cases
        // it is locked until the end.
        EXPECT_EQ(screen->button->touchable(), end == RequestEnd::Dropped);
        wait(within - 0.2);
        // Matters for the time-out alone: nothing has ended at 9.9 s, and at 10.1 s it has.
        if (within > 1) {
            EXPECT_TRUE(screen->endings.empty());
        }
        wait(0.2);
        EXPECT_EQ(screen->endings, (Endings{{end, 7}}));
        EXPECT_FALSE(screen->request.pending());
        EXPECT_TRUE(screen->button->touchable());
        EXPECT_TRUE(screen->button->bright());
        EXPECT_EQ(screen->request.error(), end == RequestEnd::Refused ? GameError_pb::ERROR_LOGIC : 0);
        // The refusal's text comes from the kit, once.
        if (end == RequestEnd::Refused) {
            player.expectText("The server cannot do that");
        }
    }
    // Of the six ways to end, the unreadable reply is the one that is logged as an error.
    EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("NoticeInfoList")));
}

TEST_F(RequestTest, AReplyGoesToTheContextThatWasReallySent) {
    sandbox.disturb(kAsked, {.delay = 1});
    EXPECT_TRUE(screen->request.send(PROTO<Base_pb::Int32ID>(1), 1));
    // The second ask would be dropped by the channel, so the kit keeps the first.
    EXPECT_FALSE(screen->request.send(PROTO<Base_pb::Int32ID>(2), 2));
    EXPECT_EQ(*screen->request.asked(), 1);

    // Another screen's request of the same kind goes nowhere, and hears nothing of this one's reply.
    const auto other = make<Screen>();
    scene->addChild(other);
    EXPECT_FALSE(other->request.send(PROTO<Base_pb::Int32ID>(3), 3));
    wait(2);
    EXPECT_EQ(screen->endings, (Endings{{RequestEnd::Answered, 1}}));
    EXPECT_EQ(other->endings, (Endings{{RequestEnd::Dropped, 3}}));
}

TEST_F(RequestTest, TheIndicatorStaysUpUntilTheEndWhateverItIs) {
    // Has no reply handler; what counts is the indicator. It is still up a little after 2 s and
    // gone after 3.1 s, just past the time-out of 3 s.
    Request<LogicMsg_pb::NoticeInfoList> blocking{screen.get(), kAsked, {}, {.block = true, .time_out = 3}};
    sandbox.disturb(kAsked, {.silent = true});
    blocking.send();
    wait(kFrame);
    EXPECT_TRUE(blocked());
    wait(2);
    EXPECT_TRUE(blocked());
    wait(1.1);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(blocking.pending());

    // A screen that goes while it waits takes its reason with it, and hears no reply.
    sandbox.disturb(kAsked, {.delay = 1});
    screen->request.send(PROTO<Base_pb::Int32ID>(1), 5);
    {
        Request<LogicMsg_pb::NoticeInfoList> gone{screen.get(), kAsked, {}, {.block = true}};
        // The screen's request already holds the command, so this one is not sent. Leaving the
        // block destroys it, and the indicator must not stay behind.
        EXPECT_FALSE(gone.send());
    }
    // Keeps the screen alive after its removal, so that its endings can still be read.
    const Kept<Screen> kept = screen;
    screen->removeFromParent();
    wait(2);
    EXPECT_TRUE(kept->endings.empty());
    EXPECT_FALSE(blocked());
}

TEST_F(RequestTest, TheButtonEndsAsTheScreenMadeItWhileItWaited) {
    struct Case {
        const char* what;
        RequestEnd end;
        bool switched_on;
    };
    const Case cases[]{
        // A claim's push comes before its reply, and the row that it redraws has nothing left to claim.
        {"switched off by the reply's push", RequestEnd::Answered, false},
        {"switched off, then refused", RequestEnd::Refused, false},
        {"switched on meanwhile", RequestEnd::Answered, true},
    };
    for (const auto& [what, end, switched_on] : cases) {
        SCOPED_TRACE(what);
        sandbox.disturb(kAsked, {.refuse = end == RequestEnd::Refused ? GameError_pb::ERROR_LOGIC : 0, .delay = 1});
        screen->button->enabled(!switched_on);
        screen->button->enabled(true);
        screen->request.send(PROTO<Base_pb::Int32ID>(1), 3, screen->button);
        wait(0.5);
        // Halfway through the 1 s delay the screen sets the state it wants. The request must not
        // unlock the button for that, not even for enabled(true) or a new touch handler, but has
        // to restore this choice at the end and not the state from before the send.
        screen->button->enabled(switched_on);
        screen->button->onTouch({});
        EXPECT_FALSE(screen->button->touchable()) << "still waiting";
        wait(1);
        EXPECT_FALSE(screen->request.pending());
        EXPECT_EQ(screen->button->touchable(), switched_on);
        EXPECT_EQ(screen->button->bright(), switched_on);
    }
}

TEST_F(RequestTest, ARequestThatTimedOutCanBeSentAgainAtOnce) {
    // Before login the channel forgets no request by age, so a request given up on must not block the next one.
    Request<LogicMsg_pb::NoticeInfoList> asking{screen.get(), kAsked, {}, {.time_out = 3}};
    sandbox.disturb(kAsked, {.silent = true});
    EXPECT_TRUE(asking.send());
    wait(3.1);
    EXPECT_FALSE(asking.pending());
    // Returns true only if the first request no longer counts as under way, although its answer
    // never came.
    EXPECT_TRUE(asking.send());
}

// through() gives a pop-up a handle that sends by way of the screen's request. The pop-up can then
// go while the reply is on its way, and the screen, which holds the request, still records the
// ending with the context 4.
TEST_F(RequestTest, APopUpThatClosesLeavesItsOutcomeToTheHolder) {
    struct PopUp : Layer {
        explicit PopUp(SendThrough<LogicMsg_pb::NoticeInfoList, int> given) : through(std::move(given)) {
            button = add<Button>();
            button->size(100, 40);
        }
        SendThrough<LogicMsg_pb::NoticeInfoList, int> through;
        Ref<Button> button;
    };
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "answered");
        screen->endings.clear();
        sandbox.disturb(kAsked, {.refuse = refused ? GameError_pb::ERROR_LOGIC : 0, .delay = 1});
        auto popup = make<PopUp>(screen->request.through());
        scene->addChild(popup);
        EXPECT_TRUE(popup->through.send(PROTO<Base_pb::Int32ID>(1), 4, popup->button));
        EXPECT_FALSE(popup->button->touchable());
        popup->removeFromParent();
        // Lets go of the pop-up, and with it the locked button, well before the reply arrives
        // after 1 s. The end of the request must cope with a button that is gone.
        popup = {};
        wait(2);
        EXPECT_EQ(screen->endings, (Endings{{refused ? RequestEnd::Refused : RequestEnd::Answered, 4}}));
        if (refused) player.expectText("The server cannot do that");
    }

    // A handle whose holder has gone sends nothing.
    SendThrough<> orphan;
    {
        Request<> gone{screen.get(), kAsked};
        orphan = gone.through();
        // The handle is true while its request lives and turns false with it, so a holder can ask
        // before sending.
        EXPECT_TRUE(orphan);
    }
    EXPECT_FALSE(orphan);
    EXPECT_FALSE(orphan.send());
}

TEST_F(RequestTest, ASilentRefusalShowsNothingAndHearersTakeOnlyGoodReplies) {
    int heard = 0;
    int shown = 0;
    // Replaces the display for the whole application and returns the former one. It must be put
    // back at the end, because the replacement writes to a local of this test.
    const auto display = helper::msg::setErrorDisplay({.show = [&shown](const std::string&) { ++shown; }});
    hear<LogicMsg_pb::NoticeInfoList>(kAsked, screen.get(), [&heard](const LogicMsg_pb::NoticeInfoList&) { ++heard; });
    // Here silent is a text that gives the reason for showing nothing, unlike the sandbox fault of
    // the same name, which withholds the reply. The error code can still be read from the request.
    Request<> quiet{screen.get(), kAsked, {}, {.silent = "the list on screen stays as it was"}};
    sandbox.disturb(kAsked, {.refuse = GameError_pb::ERROR_LOGIC});
    quiet.send(PROTO<Base_pb::Int32ID>(1));
    wait(1);
    EXPECT_EQ(quiet.error(), GameError_pb::ERROR_LOGIC);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(shown, 0);

    // Another screen's good reply reaches the hearer too.
    screen->request.send(PROTO<Base_pb::Int32ID>(1), 2);
    wait(1);
    EXPECT_EQ(heard, 1);
    helper::msg::setErrorDisplay(display);
}

}  // namespace
}  // namespace korvane
