// The world boss against the sandbox, from the city's battle events: the map with the bot figures, an inspire, a walk
// into the portal that starts one battle, and the wait after it cleared for diamonds.

#include <gmock/gmock.h>

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/global/PlayerManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/widget/Bar.h"
#include "engine/widget/CellView.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/features/worldboss/WorldBoss.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/ListFilling.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

/// Ten minutes into the evening's boss event, whose fight is then open.
constexpr std::int64_t kFightOpen = static_cast<std::int64_t>(engine::ManualClock::kDefaultStart) + 600;
/// A minute into the evening's boss, which still prepares: its candidates may be backed.
constexpr std::int64_t kPreparing = static_cast<std::int64_t>(engine::ManualClock::kDefaultStart) + 60;
/// Straight right of the stick's centre.
constexpr engine::Vec2 kSteerRight{520, 143};

class WorldBossJourney : public BilingualJourney {
protected:
    WorldBossJourney() : BilingualJourney({.check_layouts = true}) {}

    LogicMsg_pb::PlayerFlag flags() {
        LogicMsg_pb::PlayerFlag copy;
        sandbox.edit(kVeteran, [&](Role& role) { copy = role.flags(); });
        return copy;
    }
    std::int64_t diamonds() {
        std::int64_t point = 0;
        sandbox.edit(kVeteran, [&](Role& role) { point = role.player().point(); });
        return point;
    }

    void openBoss(std::int64_t moment = kFightOpen) {
        sandbox.setTime(moment);
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_battle_activity");
        player.expectScene("WorldBossScene").wait(1.5);
    }
};
INSTANTIATE_TEST_SUITE_P(, WorldBossJourney, support::kBothLanguages, support::languageName);

TEST_P(WorldBossJourney, InspireWalkIntoThePortalFightAndClearTheWait) {
    openBoss();
    player.expectShown("end_time/worldboss_end").expectShown("btn_inspire").expectGone("btn_reply");
    snapshot("worldboss");

    const auto before = diamonds();
    player.tap("btn_inspire").expectShown("BossInspire").wait(0.5);
    snapshot("worldboss-inspire");
    player.tap("BossInspire/bg/btn_inspire").wait(0.5);
    EXPECT_EQ(flags().boss_buff(), 20);
    EXPECT_LT(diamonds(), before);
    player.expectText("BossInspire/bg/txt_count", LANG("WORLD_BOSS_INSPIRE_COUNT", {{"times", 4}}));
    player.expectText("btn_inspire/buff", LANG("WORLD_BOSS_BUFF", {{"num", 20}}));
    player.tap("BossInspire/bg/btn_cancel").expectGone("BossInspire");

    player.pressAt(kSteerRight);
    player.waitFor(
        "the battle", [&] { return player.sees("BattleScene"); }, 8);
    player.release();
    player.winBattle().wait(3).expectShown("win_boss");
    // Inspired once, a won battle strikes twice its blow and a fifth more, which the day's ranking places.
    player.expectText("panel_info/txt_benci", "960000")
        .expectText("panel_info/txt_leiji", std::to_string(flags().boss_damage_1()))
        .expectShown("sv_list/win1");
    EXPECT_NE(player.text("panel_info/txt_paiming"), "0");
    snapshot("worldboss-result");
    player.tap("btn_ok");
    player.expectScene("WorldBossScene").wait(1.5);
    EXPECT_GT(flags().boss_next_time(), 0);
    player.expectShown("time_bg");

    player.tap("time_bg/btn_quick").expectShown("revive_pop").wait(0.5);
    snapshot("worldboss-revive");
    player.tap("revive_pop/bg/btn_inspire").expectGone("revive_pop");
    EXPECT_EQ(flags().boss_next_time(), 0);
    player.wait(1.5).expectGone("time_bg");
}

// Every figure on the map carries its player's name: the own in green, the others' in golden.
TEST_P(WorldBossJourney, TheOwnNameIsGreenAndTheOthersGolden) {
    openBoss();
    const auto own = std::to_string(state::player().account_id());
    int others = 0;
    for (const auto& figure : player.find<Node>("HeroMoveLayer")->children().front()->children()) {
        // The figures are named by their accounts' ids.
        if (figure->name().empty() || figure->name().find_first_not_of("0123456789") != std::string::npos) continue;
        const auto name = figure->child<Text>("name");
        const bool is_own = figure->name() == own;
        EXPECT_EQ(name->color(), is_own ? COLOR_GREEN : COLOR_GOLDEN) << figure->name();
        if (!is_own) ++others;
    }
    EXPECT_GT(others, 0) << "the bots walk the map too";
}

// The portal starts the fight, so a player who comes onto the map sees it at once and reaches it in a moment; it lies
// near the map's far end, a screen's width from where the map begins.
TEST_P(WorldBossJourney, ThePortalIsInSightOnArrivalAndAMomentAway) {
    openBoss();
    const auto map = player.find<Node>("HeroMoveLayer")->children().front();
    const auto portal = map->children().front()->worldBox();
    const Rect screen(screenSize());
    EXPECT_TRUE(screen.contains(portal.origin()) && screen.contains({portal.right(), portal.top()}))
        << "the portal spans " << portal.x << " to " << portal.right() << " across a screen of " << screen.width;

    player.pressAt(kSteerRight);
    player.waitFor(
        "the battle", [&] { return player.sees("BattleScene"); }, 1.5);
    player.release();
}

// Both rankings are asked at once, and each reply goes to its own tab: a day's answer that lies a second at the
// server lets the week's come first.
TEST_P(WorldBossJourney, BothRankingsAreAskedAtOnceAndEachReplyFillsItsOwnTab) {
    openBoss();
    sandbox.disturb(GameCmd_pb::WORLD_BOSS_DAMAGE_LIST, {.delay = 1});
    player.tap("btn_rank").expectShown("DamageRank").wait(0.5);
    // The week's list waits hidden under its tab.
    const auto rows = [&](const char* list) {
        return player.find<Node>("DamageRank/bg")->child<engine::CellView>(list)->count();
    };
    EXPECT_EQ(rows("list_day"), 0);
    EXPECT_GT(rows("list_week"), 0) << "the week, asked with the day, is in";
    player.wait(1.5);
    EXPECT_GT(rows("list_day"), 0);
    player.tap("DamageRank/bg/btn_week").wait(0.5).expectShown("list_week/#0");
}

TEST_P(WorldBossJourney, TheRankingsAndTheRewardBands) {
    openBoss();
    player.tap("btn_rank").expectShown("DamageRank").wait(0.5);
    snapshot("worldboss-rank");
    player.expectShown("list_day/#0/rank").expectGone("list_day/#3/rank");
    // The chosen tab's title is golden, the other's grey-brown.
    const auto titles = [&](Color day, Color week) {
        EXPECT_EQ(player.find<Button>("DamageRank/bg/btn_day")->titleColor(), day);
        EXPECT_EQ(player.find<Button>("DamageRank/bg/btn_week")->titleColor(), week);
    };
    titles(COLOR_GOLDEN, COLOR_GRAY_BROWN);
    player.tap("DamageRank/bg/btn_week").wait(0.5).expectShown("list_week/#0").expectGone("list_day");
    titles(COLOR_GRAY_BROWN, COLOR_GOLDEN);
    player.tap("DamageRank/bg/btn_ok").expectGone("DamageRank");
    // The bands come one a frame once the reply is in, watched from the moment of the tap.
    support::expectARowAFrame(support::rowCountsAfterTap(player, "btn_reward", "RankRewardLayer/list_rank"), 3);
    player.expectShown("RankRewardLayer").wait(0.5);
    snapshot("worldboss-reward");
    player.expectText("list_rank/#0/img_rank/text_num", LANG("WORLD_BOSS_LORD_REWARD"));
    player.expectText("list_rank/#2/img_rank/text_num", LANG("WORLD_BOSS_RANK", {{"value", "2-3"}}));
    player.tap("RankRewardLayer/btn_sure").expectGone("RankRewardLayer");
}

// The lord guards the boss: the portal only reminds him, and he may restore what the others took.
TEST_P(WorldBossJourney, TheLordRestoresTheBossAndCannotFightIt) {
    sandbox.setTime(kFightOpen);
    sandbox.edit(kVeteran, [&](Role& role) {
        sandbox::makeWorldBossLord(role.world, role.player().account_id(), role.player().name());
        sandbox::woundWorldBoss(role.world, 1'000'000);
    });
    openBoss();
    player.expectShown("btn_reply").expectGone("btn_inspire").expectShown("lord");
    // The portal lies three seconds' walk to the right.
    player.pressAt(kSteerRight).wait(3).expectText(LANG("WORLD_BOSS_LORD")).release();
    EXPECT_FALSE(player.sees("BattleScene"));
    player.expectGone("toast");

    const auto before = diamonds();
    player.tap("btn_reply").expectShown("BossInspire").expectGone("BossInspire/bg/txt_count");
    snapshot("worldboss-recover");
    player.tap("BossInspire/bg/btn_inspire").expectText(LANG("WORLD_REPLY_SUCCESS"));
    EXPECT_LT(diamonds(), before);
    player.tap("BossInspire/bg/btn_cancel").expectGone("BossInspire");
    EXPECT_DOUBLE_EQ(player.find<Bar>("head_frame/boss/blood1")->percent(), 100);
}

TEST_P(WorldBossJourney, BackACandidateWhileTheBossPrepares) {
    openBoss(kPreparing);
    player.expectShown("end_time/worldboss_start");
    player.tap("btn_quiz").expectShown("damage_quiz/bg/player3").wait(0.5);
    EXPECT_THAT(player.find<Image>("damage_quiz/bg/player1/head_frame/icon")->picture().name,
                testing::StartsWith("icon/avator/"));
    snapshot("worldboss-quiz");
    const auto backers = player.text("damage_quiz/bg/player2/quiz_count");
    const auto coins = [&] {
        std::int64_t money = 0;
        sandbox.edit(kVeteran, [&](Role& role) { money = role.player().money(); });
        return money;
    }();
    player.tap("damage_quiz/bg/player2/btn_support").expectShown("damage_quiz/bg/player2/selected");
    player.expectGone("damage_quiz/bg/player2/btn_support");
    EXPECT_NE(player.text("damage_quiz/bg/player2/quiz_count"), backers);
    EXPECT_FALSE(player.find<Widget>("damage_quiz/bg/player1/btn_support")->touchable());
    EXPECT_NE(flags().boss_guess(), 0);
    sandbox.edit(kVeteran, [&](Role& role) { EXPECT_LT(role.player().money(), coins); });
    snapshot("worldboss-quiz-backed");

    // Opened again, it shows the backing the server keeps.
    player.tap("damage_quiz/bg/btn_close").expectGone("damage_quiz");
    player.tap("btn_quiz").expectShown("damage_quiz/bg/player2/selected").expectGone("damage_quiz/bg/player3/selected");
    player.tap("damage_quiz/bg/btn_close").expectGone("damage_quiz");

    // Before the fight opens the portal refuses, in the server's words.
    player.pressAt(kSteerRight).wait(3);
    player.expectTextContaining("toast", GetParam() == std::string("en") ? "still preparing" : "尚在准备").release();
    EXPECT_FALSE(player.sees("BattleScene"));
}

// A backing made elsewhere comes as a push of the flags, and the open quiz marks it at once.
TEST_P(WorldBossJourney, ABackingPushedWhileTheQuizIsOpenDecidesItsCards) {
    openBoss(kPreparing);
    player.tap("btn_quiz").expectShown("damage_quiz/bg/player2/btn_support").wait(0.5);
    LogicMsg_pb::PlayerFlag pushed;
    sandbox.edit(kVeteran, [&](Role& role) {
        role.flags().set_boss_guess(sandbox::bot(role.world, 3).player().account_id());
        pushed = role.flags();
    });
    sandbox.push(GameCmd_pb::PLAYER_FLAG_GET_RESP, pushed);
    player.wait(0.1).expectShown("damage_quiz/bg/player2/selected").expectGone("damage_quiz/bg/player2/btn_support");
    EXPECT_FALSE(player.find<Widget>("damage_quiz/bg/player1/btn_support")->touchable());
}

// The boss is asked for again at every answer of the server's clock, about every 6 s: a refusal is told once a visit,
// and the map stays usable and says that it has no boss to show.
TEST_P(WorldBossJourney, ARefusedBossIsToldOnceAVisit) {
    sandbox.disturb(GameCmd_pb::WORLD_BOSS_INFO, {.refuse = GameError_pb::ERROR_LOGIC, .times = sandbox::kAlways});
    sandbox.setTime(kFightOpen);
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_battle_activity");
    player.expectScene("WorldBossScene");
    const std::string refusal = GetParam() == std::string("en") ? "The server cannot do that" : "服务器无法处理该请求";
    std::vector<Ref<Node>> told;
    for (int poll = 0; poll < 80; ++poll) {
        for (const auto& toast : player.find<Node>("toasts")->children()) {
            if (support::screen::textOf(toast).find(refusal) != std::string::npos && !std::ranges::count(told, toast))
                told.push_back(toast);
        }
        player.wait(0.25);
    }
    EXPECT_EQ(told.size(), 1u);
    player.expectGone("end_time").tap("btn_rank").expectText(LANG("WORLD_BOSS_ERROR")).expectGone("DamageRank");
}

TEST_P(WorldBossJourney, TheQuizOnceTheFightHasOpenedIsDecided) {
    openBoss();
    player.tap("btn_quiz").expectShown("damage_quiz/bg/player1").wait(0.5);
    for (const auto* card : {"player1", "player2", "player3"}) {
        const auto path = fmt::format("damage_quiz/bg/{}/btn_support", card);
        player.expectShown(path);
        EXPECT_FALSE(player.find<Widget>(path)->touchable()) << card;
    }
    EXPECT_EQ(flags().boss_guess(), 0);
}

}  // namespace
}  // namespace korvane
