/*
 * Covers what a player meets before the game proper: the names from a registration, the zone list,
 * the logo, the opening words, the film and the exit scene. The first two are read from JSON
 * alone; the others run in a scene whose time moves by wait(). The scenes report their end through
 * a callback, and the tests count its calls, because an end reported twice would start the next
 * step twice.
 */
#include "app/config/Lang.h"
#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "app/module/login/CGScene.h"
#include "app/module/login/ExitScene.h"
#include "app/module/login/LogoQTRV.h"
#include "app/module/login/Registration.h"
#include "app/module/login/StartWords.h"
#include "app/module/login/Zone.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using OpeningTest = support::KitTest;
using OpeningPictures = support::BilingualKitTest;
INSTANTIATE_TEST_SUITE_P(, OpeningPictures, support::kBothLanguages, support::languageName);

// The film is a member initialised after the base class, so the scene it joins exists by then, and
// it is already running when a test body begins. Its callback counts into ends, which is declared
// first and so is set to 0 before the film is made.
struct FilmTest : support::KitTest {
    FilmTest() : KitTest({"platform=android"}) {}

    int ends = 0;
    Ref<Node> film = scene->add<CGScene>(CGArgs{"assets/opencg.mp4", owned(scene, [this] { ++ends; })});
};

TEST(RegistrationTest, TheOriginalAccountComesFromTheFirstSourceThatIsThere) {
    // A given original account comes first, then the middle part of an account such as a_b_c, then
    // the whole account. Numbers turn into whole digits without an exponent, so 12.7 becomes 13. A
    // null account counts as none, and without an account there are no names at all.
    const std::pair<const char*, std::optional<AccountNames>> cases[]{
        {R"({"account":"a_b_c","origin_account":42})", AccountNames{"a_b_c", "42"}},
        {R"({"account":"a_b_c"})", AccountNames{"a_b_c", "b"}},
        {R"({"account":1234567890123})", AccountNames{"1234567890123", "1234567890123"}},
        {R"({"account":1.5e21,"origin_account":12.7})", AccountNames{"1500000000000000000000", "13"}},
        {R"({"account":null})", std::nullopt},
        {R"({"origin_account":"b"})", std::nullopt},
    };
    for (const auto& [body, names] : cases) EXPECT_EQ(registeredNames(WebReply(body)), names) << body;
}

TEST(ZoneTest, AnUnknownStatusShowsThePictureOfZero) {
    std::string digits;
    const auto records = JsonValue::parse(R"([{"status":4},{"status":5},{"status":-1},{"status":"x"},{}])");
    // The fifth character from the end is the digit before a four-character extension such as
    // .png. Five records give five digits: 4 is known, and the other statuses, mistyped or left
    // out, fall back to 0.
    for (const auto& zone : zones::readList(records)) digits += zones::statusPicture(zone).end()[-5];
    EXPECT_EQ(digits, "40000");
}

TEST_F(OpeningTest, TheLogoShakesItsBackdropAndEndsInUnderASecond) {
    int ends = 0;
    const auto backdrop = scene->add<Node>();
    scene->add<LogoQTRV>(owned(scene, [&] { ++ends; }), backdrop);
    // A second logo without a callback shares the backdrop, so ending without one must work as
    // well.
    scene->add<LogoQTRV>(nullptr, backdrop);
    wait(0.4);
    EXPECT_LT(backdrop->scale(), 1);
    wait(0.5);
    EXPECT_EQ(ends, 0);
    // The waits add up to 0.9 and then 1.02 seconds, and the end has to fall between them. By then
    // the backdrop must be back at full size.
    wait(0.12);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(backdrop->scale(), 1);
}

TEST_F(OpeningTest, TheOpeningWordsStartTheBattleOnceByThemselvesOrAtATap) {
    int unhurried = 0;
    int tapped = 0;
    scene->add<StartWords>(owned(scene, [&] { ++unhurried; }));
    scene->add<StartWords>(owned(scene, [&] { ++tapped; }));
    // Both sets of words cover the same point, and the tap reaches just the one added last.
    player.wait(1).tapAt({400, 300});
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(unhurried, 0);
    // Another tap must not start the battle again, while the untouched words get time to finish by
    // themselves.
    player.tapAt({400, 300}).wait(30);
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(unhurried, 1);
}

TEST_F(FilmTest, LeftAloneItPlaysAfterTheDeclarationAndEndsOnce) {
    EXPECT_TRUE(profile().getOpenCG());
    wait(6);
    EXPECT_FALSE(film->child("open_cg"));
    // The declaration is still up after six seconds. The test then waits for the film itself, so
    // it does not depend on the exact moment of the change.
    player.waitFor("the film", [&] { return static_cast<bool>(film->child("open_cg")); });
    EXPECT_EQ(film->child<Video>("open_cg")->file(), "opencg.mp4");
    wait(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(FilmTest, TapsCountFromTheSecondCharacterAndSkipOneStepEach) {
    // The first tap comes before the second character is written and is ignored. After a tenth of
    // a second a tap skips the declaration, the next one ends the film, and a later one changes
    // nothing.
    player.tapAt({400, 300}).wait(0.1);
    EXPECT_FALSE(film->child("open_cg"));
    player.tapAt({400, 300});
    EXPECT_TRUE(film->child("open_cg"));
    EXPECT_EQ(ends, 0);
    player.tapAt({400, 300});
    EXPECT_EQ(ends, 1);
    player.tapAt({400, 300}).wait(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(FilmTest, APauseShowsTheHintAndGoesOnButASecondOneEndsTheFilm) {
    player.wait(1).press("ctrl_panel");
    // The press that skipped the declaration is still held, so it is let go before the video is
    // handled.
    director().input.release(screenSize().center());
    const auto video = film->child<Video>("open_cg");
    // The first pause is answered by playing on, the second is left standing. The hint then stays
    // for about a second before the film ends.
    video->pause();
    EXPECT_TRUE(video->playing());
    video->pause();
    EXPECT_FALSE(video->playing());
    player.expectText("label_hint", LANG("SKIP_CG"));
    EXPECT_EQ(ends, 0);
    wait(1.1);
    EXPECT_EQ(ends, 1);
}

TEST_P(OpeningPictures, TheDeclarationIsFollowedByNoFilmOnADesktop) {
    bool ended = false;
    scene->add<CGScene>(CGArgs{"opencg.mp4", owned(scene, [&] { ended = true; })});
    // The English declaration needs longer to be written out, and the picture should show it
    // complete.
    wait(player.options.english ? 5 : 3);
    snapshot("declaration");
    player.tap("ctrl_panel");
    EXPECT_TRUE(ended);
}

TEST_P(OpeningPictures, TheExitScenesButtonEndsTheGame) {
    director().replaceScene(make<ExitScene>(ExitArgs{LANG("NETWORK_INVALID")}));
    snapshot("exit-scene");
    player.tap("btn_1");
    // The director notes the wish to quit, so the test can read it and carry on.
    EXPECT_EQ(director().ending(), Director::Ending::Quit);
}

}  // namespace
}  // namespace korvane
