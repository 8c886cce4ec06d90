/*
 * Drives a MsgListener through registration, removal, cleaning and delivery, and reads the result
 * as a string of calls. Each Screen appends its letter and the number of the method that ran, so
 * "a2a1b1" gives both who heard a message and in what order. The fixture's deliver() triggers one
 * command and empties that string, which keeps deliveries apart.
 */
#include "app/net/MsgListener.h"
#include "tests/support/base/RuntimeTest.h"

namespace korvane {
namespace {

constexpr int kCmd = 10'001;

struct Screen : Object {
    Screen(std::string& calls, char name) : calls(calls), name(name) {}
    /// As a node does while it is off the stage after its removal.
    using Object::rest;
    void first(const Reply&) { calls += {name, '1'}; }
    void second(const Reply&) { calls += {name, '2'}; }

    std::string& calls;
    char name;
};

class MsgListenerTest : public support::RuntimeTest {
protected:
    std::string deliver(int cmd = kCmd) {
        registry.trigger({cmd});
        return std::exchange(calls, {});
    }

    MsgListener registry;
    // Declared before the screens, which bind a reference to it when they are built.
    std::string calls;
    Screen a{calls, 'a'};
    Screen b{calls, 'b'};
};

TEST_F(MsgListenerTest, AnOwnerAtRestHearsNothingAndKeepsItsPlace) {
    registry.addListen(kCmd, {&a, &Screen::first});
    registry.addListen(kCmd, {&b, &Screen::first});
    a.rest(true);
    // The global listener runs ahead of the command's own, hence a2 before a1 in the last
    // delivery.
    registry.setGlobalListen(Listener{&a, &Screen::second});
    EXPECT_EQ(deliver(), "b1");
    // Cleaning must not take an owner at rest for a removed one, or a would lose its place before
    // b.
    registry.clearRemovedListens();
    a.rest(false);
    EXPECT_EQ(deliver(), "a2a1b1");
}

TEST_F(MsgListenerTest, ARegistrationCountsOnceAndKeepsItsPlaceUntilTheCleaning) {
    // The third entry repeats the first and is not added, so one delivery gives a1a2 and not
    // a1a2a1.
    for (const auto method : {&Screen::first, &Screen::second, &Screen::first}) registry.addListen(kCmd, {&a, method});
    registry.addListen(kCmd, {&b, &Screen::first});
    registry.addListen(kCmd + 1, {&a, &Screen::first});
    EXPECT_EQ(deliver(), "a1a2b1");

    registry.removeListen(kCmd, &a);
    EXPECT_EQ(deliver(), "b1");
    EXPECT_EQ(deliver(kCmd + 1), "a1");
    // The removed entry still holds its place, so a comes back ahead of b. After the wait further
    // down the place is gone, and the same call puts a behind b.
    registry.addListen(kCmd, {&a, &Screen::second});
    EXPECT_EQ(deliver(), "a2b1");

    registry.removeListenByObj(&a);
    EXPECT_EQ(deliver(kCmd + 1), "");
    wait(2);
    registry.addListen(kCmd, {&a, &Screen::second});
    EXPECT_EQ(deliver(), "b1a2");
}

TEST_F(MsgListenerTest, ListenersMayChangeTheListOrFailDuringADelivery) {
    registry.setGlobalListen(Listener(&a, [&](const Reply&) {
        registry.setGlobalListen(std::nullopt);
        calls += "global ";
        fail("broken");
    }));
    registry.addListen(kCmd, {&b, [&](const Reply&) {
                                  // This also silences b's later registration in the delivery
                                  // under way, so b1 is missing below. The entry added next is
                                  // first heard in the following delivery.
                                  registry.removeListenByObj(&b);
                                  registry.addListen(kCmd, {&a, &Screen::second});
                                  registry.clearRemovedListens();
                                  fail("broken too");
                              }});
    registry.addListen(kCmd, {&b, &Screen::first});
    registry.addListen(kCmd, {&a, &Screen::first});

    EXPECT_EQ(deliver(), "global a1");
    // A listener that throws is reported and does not stop the ones after it.
    EXPECT_THAT(errors.take(), testing::ElementsAre("broken", "broken too"));
    EXPECT_EQ(deliver(), "a1a2");
}

TEST_F(MsgListenerTest, AnOwnerAtADeadOnesAddressInheritsNothing) {
    std::optional<Screen> place(std::in_place, calls, 'x');
    registry.addListen(kCmd, {&*place, &Screen::first});
    registry.addListen(kCmd, {&*place, &Screen::second});
    // Destroys x and builds y in the same storage. The entries of x must not revive, nor make y's
    // registration look like a duplicate.
    place.emplace(calls, 'y');
    registry.addListen(kCmd, {&*place, &Screen::first});
    EXPECT_EQ(deliver(), "y1");
    EXPECT_THAT([&] { registry.addListen(kCmd, {Owner(), [](const Reply&) {}}); }, support::failsWith("listen object"));
}

}  // namespace
}  // namespace korvane
