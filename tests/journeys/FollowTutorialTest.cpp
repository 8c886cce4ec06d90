/*
 * Plays one tutorial step against a small scene that stands in for a real screen. Entering the
 * scene starts the step and spotlights the first button; the handler of a button moves the
 * spotlight to the next number. The test registers the scene with the screens before the router
 * enters it, taps once by hand, then lets the player follow the rest until the guide says that the
 * step has ended.
 */
#include "app/face/Click.h"
#include "app/face/Router.h"
#include "app/hints/guide/GuideManager.h"
#include "app/session/Session.h"
#include "app/system/Screens.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

constexpr int kStepWithDialogue = 104;

/// Spotlights its three buttons in turn.
class DrillScene : public Layer {
public:
    struct Args {
        static constexpr auto kScreen = "DrillScene";
    };

    DrillScene() {
        for (int number = 1; number <= kButtons; ++number) {
            const auto button = add<Button>("ui/public/btn_primary.png");
            button->onTouch(ClickServices::commClickHandler(this, [this, number] { pointAt(number + 1); }));
            button->tag(number).pos(250 * number, 300);
        }
    }

protected:
    void onEnter() override {
        state::guide().startGuideById(kStepWithDialogue);
        pointAt(1);
    }

private:
    static constexpr int kButtons = 3;

    void pointAt(int number) {
        // The spotlights come later along the row: 0 s for button 1, 0.5 s for button 2, 1 s for
        // button 3, which alone is marked as the last.
        state::guide().makeMask(*this, childByTag(number),
                                {.delay = 0.5 * (number - 1), .is_last = number == kButtons});
    }
};

TEST_F(Journey, ThePlayerFollowsDialogueAndSpotlightsToTheEndOfAStep) {
    player.awaitStart().wait(1);
    session().begin({});
    screens().addWithoutArgs<DrillScene, DrillScene::Args>();
    Router::enterScene(DrillScene::Args{});

    player.tapSpotlit();
    EXPECT_EQ(state::guide().curGuide(), kStepWithDialogue);
    player.followTutorial("the step's end", [] { return state::guide().isGuideEndById(kStepWithDialogue); });
    EXPECT_FALSE(state::guide().isGuideNow());
}

}  // namespace
}  // namespace korvane
