/*
 * Checks when features open for a player and how the native side reads the player's record. The
 * tests change the record through the player manager of a `GlobalObj` that each creates for
 * itself, then ask `FeatureGates`, `Router` or `native_answers` and compare the answer or the text
 * on screen. Where a test asks before its `GlobalObj` exists, it checks the answer given without a
 * player.
 */
#include "app/csv/rows/FunctionGuideRow.h"
#include "app/face/FeatureGates.h"
#include "app/face/Router.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LoginArgs.h"
#include "app/system/Screens.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using SessionServicesTest = support::KitTest;
using FieldValue = DataCallbacks::FieldValue;

TEST_F(SessionServicesTest, ALevelGateOpensAtItsLevelAndSaysSoBefore) {
    GlobalObj state;
    screens().addWithoutArgs<Layer, LoginArgs>();
    const auto arena = csv<FunctionGuideRow>(static_cast<int>(Module::ARENA));
    // One level short of the gate, so the refusals below come from the level alone; the same
    // record with exactly `open_lv()` passes further down.
    state.player().editPlayerInfo([&](auto& info) { info.set_level(arena->open_lv() - 1); });
    EXPECT_TRUE(FeatureGates::isModuleOpen(std::nullopt));
    EXPECT_TRUE(FeatureGates::isModuleOpen(Module{987654}));
    // With `true` the refusal is silent, as the next line proves on the screen. The router's
    // refusal below shows the text and leaves the scene as it was.
    EXPECT_FALSE(FeatureGates::isModuleOpen(Module::ARENA, true));
    EXPECT_THAT(player.wait(0.5).tree(), testing::Not(testing::HasSubstr("to unlock")));
    EXPECT_FALSE(Router::moduleOpen(Module::ARENA, LoginArgs{}));
    player.expectText(fmt::format("Reach level {} to unlock {}", arena->open_lv(), arena->name()));
    EXPECT_EQ(director().scene(), scene);

    state.player().editPlayerInfo([&](auto& info) { info.set_level(arena->open_lv()); });
    EXPECT_TRUE(Router::moduleOpen(Module::ARENA, "LoginScene"));
}

TEST_F(SessionServicesTest, VipGatesAndServerSwitchesReadThePlayersRecord) {
    EXPECT_FALSE(FeatureGates::isFunctionClose("voice"));
    GlobalObj state;
    // Bit 25 closes "voice" and nothing else asked here; a name that is not declared counts as
    // open.
    state.player().editPlayerInfo([&](auto& info) { info.set_game_module_close(1 << 25); });
    EXPECT_TRUE(FeatureGates::isFunctionClose("voice"));
    EXPECT_FALSE(FeatureGates::isFunctionClose("NOTICE"));
    EXPECT_FALSE(FeatureGates::isFunctionClose("undeclared"));

    state.player().editPlayerInfo([&](auto& info) { info.set_vip(3); });
    EXPECT_TRUE(FeatureGates::isVIPOpen(GameConfig::VIP::MULTIPLE_WIPE, "MODULE_NOT_OPEN"));
    EXPECT_FALSE(FeatureGates::isVIPOpen(GameConfig::VIP::SKILL_BATCH, "MODULE_NOT_OPEN"));
    player.expectText(LANG("MODULE_NOT_OPEN"));
}

TEST_F(SessionServicesTest, TheNativePartReadsRecordsByPathAndEveryMissHasAnAnswer) {
    // No `GlobalObj` exists yet, and the reads still give 0 or an empty text.
    EXPECT_EQ(native_answers.CppPlayerInfo("level", false), FieldValue(0));
    EXPECT_EQ(native_answers.CppItemNum(1004), 0);
    EXPECT_EQ(native_answers.CppGetLang("NO_SUCH_KEY"), "");
    EXPECT_EQ(native_answers.CppGetUILang("确定"), "OK");
    EXPECT_EQ(native_answers.CppGetUILang("plain"), "plain");

    GlobalObj state;
    state.player().editPlayerInfo([](auto& info) {
        info.set_level(12);
        info.set_name("Falcon");
        // This is 2^53 + 1, which a double would round to 9007199254740992, so the id has to stay
        // an integer all the way.
        info.set_account_id(9'007'199'254'740'993);
    });
    state.player().editPlayerFlag([&](auto& flags) { flags.set_energy(7); });
    // Path, raw value and the value as text. A miss gives the number 0 when raw but "" as text,
    // also for a path that goes on below a plain number.
    const std::tuple<const char*, FieldValue, const char*> cases[]{
        {"level", 12, "12"}, {"name", "Falcon", "Falcon"}, {"account_id", 9'007'199'254'740'993, "9007199254740993"},
        {"nothing", 0, ""},  {"level.deeper", 0, ""},      {"", 0, ""},
    };
    for (const auto& [path, value, text] : cases) {
        EXPECT_EQ(native_answers.CppPlayerInfo(path, false), value) << path;
        EXPECT_EQ(native_answers.CppPlayerInfo(path, true), FieldValue(text)) << path;
    }
    EXPECT_EQ(native_answers.CppPlayerFlag("energy", false), FieldValue(7));
    EXPECT_EQ(native_answers.CppGetStarConditions(-1), "||");
}

}  // namespace
}  // namespace korvane
