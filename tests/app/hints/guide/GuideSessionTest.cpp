/*
 * Logs in against the sandbox server and checks what becomes of the tutorial's steps when the same
 * role comes back, and that a veteran's role has none left to do.
 */
#include "app/hints/guide/GuideManager.h"
#include "tests/app/session/SessionTest.h"

namespace korvane {
namespace {

TEST_F(SessionTest, AnEndedStepOfTheTutorialStaysEndedAndARunningOneStartsAgain) {
    sandbox.createRole("ann");
    logIn("ann");
    EXPECT_EQ(state::guide().checkGuide(), 300);
    state::guide().stopGuide();
    EXPECT_EQ(state::guide().checkGuide(), 102);
    wait(0.1);

    korvane::session().toggleAccount();
    logIn("ann");
    EXPECT_TRUE(state::guide().isGuideEndById(300));
    EXPECT_TRUE(state::guide().isGuideStartById(102));
    // The status of 102 came back with the login, but no step runs until checkGuide starts it
    // again.
    EXPECT_EQ(state::guide().curGuide(), std::nullopt);
    EXPECT_EQ(state::guide().checkGuide(), 102);
}

TEST_F(SessionTest, TheVeteranHasEndedTheWholeTutorial) {
    logIn();
    for (const int step : {101, 115, 180, 202, 322}) EXPECT_TRUE(state::guide().isGuideEndById(step)) << step;
    EXPECT_EQ(state::guide().checkGuide(), std::nullopt);
}

}  // namespace
}  // namespace korvane
