/*
 * Runs actions on one stage node and checks its position, scale or a call counter at moments that
 * can be worked out by hand. wait moves the stage on by the given seconds, and what an action
 * throws is collected in errors.
 */
#include "engine/action/Actions.h"
#include "tests/support/stage/StageTest.h"

namespace engine {
namespace {

class ActionsTest : public support::StageTest {
protected:
    Ref<Node> node = scene->add<Node>();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(ActionsTest, RoutesPassTheirMiddleAndEndOnTheirTarget) {
    // Each route leaves (10, 0) and has to reach (110, 0) after one second. The spawn is at (60,
    // -10) half way: the long move has added (50, 10), while the short one has already spent its
    // full -20. rateIn(2) turns 0.5 into 0.25, so only 25 of the 100 pixels are covered.
    const std::pair<Action, Vec2> cases[]{
        {act::moveTo(1, {110, 0}), {60, 0}},
        {act::jumpTo(1, {110, 0}, 30, 1), {60, 30}},
        {act::bezierTo(1, {10, 40}, {110, 40}, {110, 0}), {60, 30}},
        {act::splineTo(1, {{10, 0}, {30, 50}, {110, 0}}), {30, 50}},
        {act::spawn({act::moveBy(1, {100, 20}), act::moveBy(0.5, {0, -20})}), {60, -10}},
        {act::ease(act::moveTo(1, {110, 0}), easing::rateIn(2)), {35, 0}},
    };
    for (const auto& [action, middle] : cases) {
        node->pos(10, 0).run(action);
        wait(0.5);
        EXPECT_LT((node->pos() - middle).length(), 1e-3) << middle.x << "," << middle.y;
        wait(0.5);
        EXPECT_LT((node->pos() - Vec2(110, 0)).length(), 1e-9);
        EXPECT_FALSE(node->acting());
    }
}

TEST_F(ActionsTest, ABobGoesOutAndBackForEverWithoutDrifting) {
    node->pos(10, 20).run(act::bob(0.5, {0, -10}));
    for (int round = 0; round < 30; ++round) {
        wait(0.5);
        EXPECT_LT((node->pos() - Vec2(10, 10)).length(), 1e-6) << round;
        wait(0.5);
        EXPECT_LT((node->pos() - Vec2(10, 20)).length(), 1e-6) << round;
    }
    EXPECT_TRUE(node->acting());
}

TEST_F(ActionsTest, EasingsRunFromZeroToOneWithoutAJump) {
    using namespace easing;
    const std::vector<act::Easing> curves{rateOut(2), rateInOut(3), sineOut,   sineInOut,    backOut,
                                          backInOut,  bounceIn,     bounceOut, elasticOut(), elasticInOut()};
    for (const auto& curve : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
        // A thousandth of the way may change the value by 0.04 at most, so a break inside the
        // curve is caught even when both ends are right.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(curve(i / 1000.0), curve((i + 1) / 1000.0), 0.04);
    }
}

TEST_F(ActionsTest, AnEasedSpawnOvershootsAndComesBack) {
    node->scale(0).run(act::ease(act::spawn({act::scaleTo(1, 1), act::fadeOut(0.1)}), easing::backOut));
    wait(0.6);
    EXPECT_GT(node->scale(), 1.05);
    wait(0.4);
    EXPECT_EQ(node->scale(), 1);
}

TEST_F(ActionsTest, RepeatsCatchUpAndCanStopThemselvesMidFrame) {
    node->perform(count, 0.01, {.count = -1});
    wait(1);
    EXPECT_EQ(calls, 100);

    calls = 0;
    // The bare stop() ends the repeating count from above. The new action then stops its own tag
    // in its first call, so the other 49 must not follow, not even those due in the same frame.
    node->stop().perform([&] { node->stop(7), ++calls; }, 0.001, {.count = 50, .tag = 7});
    wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, StopSparesThePersistentTagAndPauseHoldsTime) {
    // stop() without a tag drops the first action and spares the tagged one; had both stayed, the
    // end would see two calls.
    node->perform(count, 1).perform(count, 1, {.tag = kPersistentActionTag}).stop().paused(true);
    wait(2);
    EXPECT_EQ(calls, 0);
    node->paused(false);
    wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, StepsEndWithTheNodeButGoOnAfterAFailedCall) {
    // The sequence goes on to count after the failed call, then remove() takes the node away, and
    // with it the last step and the call due at 0.5 s.
    node->run(act::sequence({act::call([] { fail("broken"); }), act::call(count), act::remove(), act::call(count)}));
    node->perform(count, 0.5);
    wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node);
    EXPECT_THAT(errors.take(), testing::ElementsAre("broken"));
}

}  // namespace
}  // namespace engine
