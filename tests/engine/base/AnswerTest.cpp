#include <optional>

#include <gtest/gtest.h>

#include "engine/base/Object.h"

namespace engine {
namespace {

struct Opener : Object {
    void onPick(int id) { picked += id; }
    int picked = 0;
};

int free_calls = 0;
void freeAnswer(int id) {
    free_calls += id;
}

TEST(Answer, CallsWhileItsOwnerLivesAndNothingAfterwards) {
    int calls = 0;
    std::optional<Opener> opener(std::in_place);
    const Answer<void(int)> from_lambda = owned(&*opener, [&](int id) { calls += id; });
    const Answer<void(int)> from_method = handler(&*opener, &Opener::onPick);
    from_lambda(2);
    from_method(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(opener->picked, 3);

    opener.reset();
    from_lambda(5);
    from_method(5);
    EXPECT_EQ(calls, 2);
}

TEST(Answer, AnEmptyOneTestsFalseAndCallsNothingWhereverItIsKept) {
    const Answer<void(int)> none;
    const Answer<void(int)> cleared = nullptr;
    EXPECT_FALSE(none);
    EXPECT_FALSE(cleared);
    none(1);
    // A screen keeps what it is given as an Answer, so that a copy still tells whether the opener asked for one.
    const auto kept = none;
    EXPECT_FALSE(kept);

    Opener opener;
    EXPECT_TRUE(Answer<void(int)>(handler(&opener, &Opener::onPick)));
    const Answer<void(int)> function = &freeAnswer;
    ASSERT_TRUE(function);
    function(4);
    EXPECT_EQ(free_calls, 4);
}

}  // namespace
}  // namespace engine
