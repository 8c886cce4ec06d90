/*
 * Checks how settings are put together from defaults, files and overrides, how bad ones are
 * reported, and how texts are found and filled in. Settings::load merges and checks the values; a
 * Config built from them then serves the LANG lookups.
 */
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "tests/support/base/RuntimeTest.h"

namespace korvane {
namespace {

using support::failsWith;
using ConfigTest = support::RuntimeTest;

TEST(Placeholders, AreFilledInOnePass) {
    // The value of name contains "$num" itself, and it stays as it is because filled-in text is
    // not read again.
    EXPECT_EQ(fillPlaceholders("$name: $num, $num", {{"name", "50% $num"}, {"num", 2.5}}), "50% $num: 2.5, 2.5");
    // Only "time" is known, so "$times" becomes 3 followed by the s. A lone dollar sign and an
    // unknown name are left alone.
    EXPECT_EQ(fillPlaceholders("$times <$>$other$", {{"time", 3.0}}), "3s <$>$other$");
    // With both names known the longer one wins. The number is 2^53 + 1, which a double cannot
    // hold, so whole numbers must not pass through one.
    EXPECT_EQ(fillPlaceholders("$time/$times", {{"time", 1}, {"times", 9007199254740993}}), "1/9007199254740993");
}

TEST_F(ConfigTest, TheEditionsLanguageGivesTheTexts) {
    for (const auto& [language, text] : {std::pair{"zh", "剩余3天"}, {"en", "3 days left"}}) {
        // LANG takes no config, so it reads the one that is alive; each pass builds its own.
        const Config config(Settings::load({.overrides = {fmt::format("language={}", language)}}));
        EXPECT_EQ(LANG("ACTIVITY_MONTH_LAST", {{"days", 3}}), text);
        EXPECT_FALSE(hasText("NONSENSE"));
        // A missing key gives an empty text instead of an error, and is noted once in missing().
        EXPECT_EQ(LANG(std::string("NONSENSE")), "");
        EXPECT_THAT(config.texts.missing(), testing::ElementsAre("NONSENSE"));
    }
}

TEST_F(ConfigTest, LaterSourcesWinAndAnUnknownChannelFallsBack) {
    const auto file = folder.write("mine.json", R"({"platform": "ios", "game": {"CAN_PAY": false}})");
    // The override beats the file's "ios", while CAN_PAY, which no override names, keeps the
    // file's false.
    const auto settings = Settings::load({file, {"platform=android", R"(web_hosts=["https://a.example"])"}});
    EXPECT_EQ(settings.platform, Platform::Android);
    EXPECT_FALSE(settings.game.CAN_PAY);
    EXPECT_THAT(settings.web_hosts, testing::ElementsAre("https://a.example"));
    EXPECT_EQ(settings.channels.size(), 103u);
    EXPECT_EQ(settings.channel("000015").type, 60040020);
    EXPECT_EQ(settings.channel("nonsense").type, 60010001);
}

TEST_F(ConfigTest, TheShareAddressesAreTheEditionsSettings) {
    const auto standing = Settings::load({});
    EXPECT_THAT(standing.game.SHARE_PICTURE_URL, testing::EndsWith("/application/views/default/images/Icon-72.png"));
    EXPECT_FALSE(standing.game.SHARE_LINK_URL.empty());
    // A value that is not JSON, such as a bare address, is taken as text. That is also why "yes"
    // is of the wrong kind for CAN_PAY below.
    const auto own =
        Settings::load({.overrides = {"game.SHARE_LINK_URL=https://b.example/", "game.SHARE_PICTURE_URL=p.png"}});
    EXPECT_EQ(own.game.SHARE_LINK_URL, "https://b.example/");
    EXPECT_EQ(own.game.SHARE_PICTURE_URL, "p.png");
}

TEST_F(ConfigTest, ABadSettingIsNamed) {
    // 4294967296 is 2^32, one more than an unsigned 32-bit number can hold.
    const std::pair<const char*, const char*> cases[]{
        {"game.CAN_PLAY=true", "game.CAN_PLAY is unknown"},
        {"game.CAN_PAY=yes", "game.CAN_PAY is of the wrong kind"},
        {"body_seed=4294967296", "body_seed is out of range"},
        {"language=../x", "must be zh, en or the name of a translation's folder"},
        {"language=..", "must be zh, en or the name of a translation's folder"},
        {"platform", "name=value"},
    };
    for (const auto& [assignment, message] : cases) {
        EXPECT_THAT([&] { Settings::load({.overrides = {assignment}}); }, failsWith(message));
    }
    // The translators' tools run on the desktop alone.
    for (const auto* platform : {"android", "ios"}) {
        for (const auto* scene : {"LangScene", "GrammarScene", "ToolScene", "CtrlTestScene", "TestScene"}) {
            auto phone = Settings::load(
                {.overrides = {fmt::format("game.FIRST_SCENE={}", scene), fmt::format("platform={}", platform)}});
            // Loading these settings succeeds; it is Config that refuses them. The braces matter,
            // since Config(phone); would declare a new variable named phone.
            EXPECT_THAT([&] { Config{phone}; },
                        failsWith(fmt::format("game.FIRST_SCENE {} is for the desktop only", scene)));
        }
    }
    EXPECT_THAT([&] { Settings::load({folder.write("cut.json", "{\n\n \"login_key\": \"sec")}); },
                failsWith("cut.json:3: this is not JSON"));
}

}  // namespace
}  // namespace korvane
