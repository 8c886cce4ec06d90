// The ladder from the city: the chooser, the defence line-up, the records, the rules, the ladder's board, and a
// challenge won, which moves the player's rank in the sandbox.

#include <optional>
#include <regex>

#include <gmock/gmock.h>

#include "app/component/RecordView.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/scene/Director.h"
#include "engine/widget/CellView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/features/arena/Ladder.pb.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

using sandbox::kVeteran;

class LadderPictures : public BilingualJourney {
protected:
    LadderPictures() : BilingualJourney({.check_layouts = true}) {}

    void enterLadder() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_trial").expectShown("SportChooseLayer").wait(1);
        snapshot("sport-choose");
        player.tap("btn_sport");
        player.expectScene("SportScene").wait(2);
    }

    /// Opens a pop-up of the ladder, pictures it and closes it again.
    void visit(std::string_view button, std::string_view popup, std::string_view close, std::string_view picture) {
        player.tap(button).expectShown(popup).wait(1);
        snapshot(picture);
        player.tap(close).expectGone(popup);
    }
};

INSTANTIATE_TEST_SUITE_P(, LadderPictures, support::kBothLanguages, support::languageName);

TEST_P(LadderPictures, TheRecordsComeOneAFrameAndAnOpponentWithoutAHeroRowIsToldAndShownWithoutAPortrait) {
    constexpr int kUnknownHero = 987654;
    sandbox.edit(kVeteran, [](sandbox::Role& role) {
        auto& list = *role.get(sandbox::Record<sandbox::ArenaLog>{"arena_log"}).mutable_list();
        list.Clear();
        for (const int hero : {role.player().hero_id(), kUnknownHero, role.player().hero_id()}) {
            auto& record = *list.Add();
            record.set_id(list.size());
            record.set_time(static_cast<int>(role.world.now()) - 30);
            record.set_vs_name("Rook");
            record.set_vs_level(20);
            record.set_vs_mercenary_id(hero);
        }
    });
    enterLadder();
    // The reply is held back, so that the frames before and after it are watched one by one.
    sandbox.disturb(GameCmd_pb::ARENA_BATTLE_MESSAGE_GET, {.delay = 1});
    player.tap("bt_infor_4");
    const auto list = player.find<engine::CellView>("SportRankLayer/list_rank");
    std::vector<int> counts{list->count()};
    while (counts.size() < 240 && counts.back() < 3) {
        player.wait(support::Player::kFrame);
        counts.push_back(list->count());
    }
    ASSERT_EQ(counts.front(), 0);
    ASSERT_EQ(counts.back(), 3);
    for (std::size_t frame = 1; frame < counts.size(); ++frame) EXPECT_LE(counts[frame] - counts[frame - 1], 1);
    player.expectText("mercenary: mercenary config is nil");
    EXPECT_FALSE(player.sees("SportRankLayer/list_rank/#1/panel_item/panel_hero/img_hero"));
    EXPECT_TRUE(player.sees("SportRankLayer/list_rank/#0/panel_item/panel_hero/img_hero"));
}

TEST_P(LadderPictures, TheLadderLeadsToItsPopUpsAndAChallengeWonMovesTheRank) {
    enterLadder();
    snapshot("sport-main");
    visit("bt_infor_1", "SportProtect", "bt_2", "sport-defence");
    visit("bt_infor_4", "SportRankLayer", "btn_sure", "sport-records");
    visit("img_help", "SportRuleLayer", "btn_sure", "sport-rules");

    const auto before = sandbox.account(kVeteran);
    player.tap("hero_item_4/panel_hero").expectShown("SportInforLayer").wait(1);
    snapshot("sport-opponent");
    player.tap("btn_close").expectShown("SportProtectNew").wait(1);
    snapshot("sport-line-up");
    player.tap("bt_battle");
    player.winBattle();
    player.wait(3);
    EXPECT_LT(sandbox.account(kVeteran).rank(), before.rank());
    player.tap("win_activity/btn_ok");
    player.expectScene("SportScene").wait(2);
    snapshot("sport-after-win");
    visit("bt_infor_4", "SportRankLayer", "btn_sure", "sport-records-after-win");

    // Both milestones: the best rank has passed 9999, and the win gave two points.
    const auto diamonds = sandbox.account(kVeteran).point();
    player.tap("bt_infor_5").expectShown("SportRankReward").wait(1);
    snapshot("sport-best-rank");
    player.tap("strip/#0").expectShown("ItemPop").wait(1).tapAt({20, 20}).wait(1);
    player.tap("SportRankReward/bg/btn_close").expectGone("SportRankReward");
    EXPECT_EQ(sandbox.account(kVeteran).point(), diamonds + 20);
    player.tap("bt_infor_6").expectShown("SportRankScore").wait(1);
    snapshot("sport-score");
    player.tap("list/#1/get").expectShown("ItemPop").wait(1).tapAt({20, 20}).wait(1);
    player.tap("SportRankScore/bg/btn_close").expectGone("SportRankScore");

    // The win left a cooldown: the challenge offers to clear it for diamonds.
    player.expectShown("text_reflash_time");
    const auto before_clear = sandbox.account(kVeteran).point();
    player.tap("hero_item_1/panel_hero").expectShown("SportInforLayer").wait(1).tap("btn_close");
    player.expectShown("Alert").wait(0.5);
    snapshot("sport-clear-cooldown");
    player.tap("Alert/btn_1").wait(2).expectGone("text_reflash_time");
    EXPECT_LT(sandbox.account(kVeteran).point(), before_clear);

    // With no challenge left, the challenge offers more for diamonds.
    sandbox.edit(kVeteran, [](sandbox::Role& role) { role.flags().set_remain_challenges(0); });
    player.wait(0.5).tap("btn_close").expectShown("SportMoreChanceLayer").wait(1);
    snapshot("sport-buy");
    const auto before_buy = sandbox.account(kVeteran).point();
    player.tap("SportMoreChanceLayer/img_bg/btn_sure").expectGone("SportMoreChanceLayer").wait(2);
    EXPECT_LT(sandbox.account(kVeteran).point(), before_buy);
    player.expectTextContaining("text_re", "5");
}

// With 9 points the ladder comes to rest four steps of twelve down, on the step of 8, whose marker waits off to the top
// left and then glides onto its badge; in the right-to-left edition the rewards of the steps and of the best ranks
// end at the right.
TEST_P(LadderPictures, TheScoreLadderRestsByItsStepWhoseMarkerGlidesInAndItsRewardsEndRightFromTheRight) {
    sandbox.edit(kVeteran, [](sandbox::Role& role) {
        role.player().set_arena_score(9);
        role.player().set_best_rank(45);
    });
    enterLadder();
    player.tap("bt_infor_6").expectShown("SportRankScore");
    const auto marker = player.find<Node>("SportRankScore/bg/panel/list/#4/line3/line4");
    EXPECT_LT(marker->pos().x, 0) << "not yet come in";
    player.wait(1);
    const auto badge = player.find<Node>("SportRankScore/bg/panel/list/#4/line3");
    EXPECT_NEAR(marker->pos().x, badge->size().width / 2, 1);
    EXPECT_NEAR(marker->pos().y, badge->size().height / 2, 1);
    const auto ladder = player.find<Node>("SportRankScore/bg/panel")->child<ScrollView>("list");
    EXPECT_NEAR(ladder->percent(), 100.0 * 4 / 12, 1);
    player.tap("SportRankScore/bg/btn_close").expectGone("SportRankScore");

    config().game.STRING_ORDER = "right";
    const auto endsRight = [&](std::string_view path) {
        const auto list = player.find<ListView>(path);
        ASSERT_FALSE(list->items().empty()) << path;
        EXPECT_NEAR(list->items().back()->box().right(), list->contentSize().width, 1) << path;
    };
    player.tap("bt_infor_6").expectShown("SportRankScore").wait(1);
    endsRight("SportRankScore/bg/panel/list/#4/panel_2/list");
    snapshot("sport-score-rtl");
    player.tap("SportRankScore/bg/btn_close").expectGone("SportRankScore");
    player.tap("bt_infor_5").expectShown("SportRankReward").wait(1);
    endsRight("SportRankReward/bg/rank_reward/ListView_3");
    snapshot("sport-best-rank-rtl");
    player.tap("SportRankReward/bg/btn_close").expectGone("SportRankReward");
}

// The open score ladder follows the record that it shows: points that rise from 9 to 11 reach the step of 10, which
// takes the marker and can be claimed; the step of 8 paid elsewhere can be claimed no more.
TEST_P(LadderPictures, TheOpenScoreLadderFollowsThePointsAndThePaidSteps) {
    struct Case {
        const char* picture;
        std::function<void(sandbox::Role&)> change;
        std::string score;
        int step;
        bool claimable;
    };
    const std::vector<Case> cases{
        {"sport-score-risen", [](sandbox::Role& role) { role.player().set_arena_score(11); }, "11", 5, true},
        {"sport-score-paid-elsewhere", [](sandbox::Role& role) { role.player().set_arena_score_rewards(1 << 3); }, "9",
         4, false},
    };
    enterLadder();
    for (const auto& [picture, change, score, step, claimable] : cases) {
        SCOPED_TRACE(picture);
        sandbox.edit(kVeteran, [](sandbox::Role& role) {
            role.player().set_arena_score(9);
            role.player().set_arena_score_rewards(0);
        });
        player.tap("bt_infor_6").expectShown("SportRankScore").wait(1);
        player.expectText("SportRankScore/bg/image/score", "9");
        const auto path = fmt::format("SportRankScore/bg/panel/list/#{}", step);
        ASSERT_NE(player.find<Widget>(path + "/panel_2/get")->touchable(), claimable) << "before the change";

        sandbox.edit(kVeteran, change);
        player.wait(1.5);
        player.expectText("SportRankScore/bg/image/score", score);
        EXPECT_EQ(player.find<Widget>(path + "/panel_2/get")->touchable(), claimable);
        EXPECT_TRUE(player.sees(path + "/line3/line4")) << "the marker on the step reached last";
        snapshot(picture);
        player.tap("SportRankScore/bg/btn_close").expectGone("SportRankScore");
    }
}

TEST_P(LadderPictures, AClaimableBestRankCardSaysSoInItsOwnWords) {
    sandbox.edit(kVeteran, [](sandbox::Role& role) { role.player().set_best_rank(45); });
    enterLadder();
    player.tap("bt_infor_5").expectShown("SportRankReward").wait(1);
    const auto words = std::regex_replace(LANG("SPORT_RANK_TITLE2"), std::regex("<[^>]*>"), "");
    player.expectText("SportRankReward/strip/#0/infor", words);
    snapshot("sport-best-rank-claimable");
}

// The open pop-up follows the record that it shows: a best rank that falls back from 12 to 45 takes the reach of the
// milestones of 20 and 30, the strip's cards 16 and 15; a milestone paid elsewhere, that of 9999 first on the strip,
// is covered at once.
TEST_P(LadderPictures, TheOpenBestRankPopUpFollowsTheRankAndThePaidMilestones) {
    struct Case {
        const char* picture;
        std::function<void(sandbox::Role&)> change;
        std::string rank;
        int card;
        bool covered;
    };
    const std::vector<Case> cases{
        {"sport-best-rank-fallen", [](sandbox::Role& role) { role.player().set_best_rank(45); }, "45", 16, false},
        {"sport-best-rank-paid-elsewhere", [](sandbox::Role& role) { role.flags().set_arena_best_rewards(1 << 20); },
         "12", 0, true},
    };
    enterLadder();
    for (const auto& [picture, change, rank, card, covered] : cases) {
        SCOPED_TRACE(picture);
        sandbox.edit(kVeteran, [](sandbox::Role& role) {
            role.player().set_best_rank(12);
            role.flags().set_arena_best_rewards(0);
        });
        player.tap("bt_infor_5").expectShown("SportRankReward").wait(1);
        player.expectText("SportRankReward/bg/rank/num", "12");
        const auto path = fmt::format("SportRankReward/strip/#{}", card);
        ASSERT_TRUE(player.sees(path + "/infor")) << "claimable at 12";

        sandbox.edit(kVeteran, change);
        player.wait(1);
        player.expectText("SportRankReward/bg/rank/num", rank);
        EXPECT_FALSE(player.sees(path + "/infor"));
        EXPECT_EQ(player.sees(path + "/zhe"), covered);
        EXPECT_EQ(player.find<Widget>(path)->touchable(), !covered);
        snapshot(picture);
        player.tap("SportRankReward/bg/btn_close").expectGone("SportRankReward");
    }
}

// New opponents are asked for under the waiting indicator, and the refresh button rests a second after they come.
TEST_P(LadderPictures, TheRefreshWaitsUnderTheIndicatorAndItsButtonRestsASecondAfterTheOpponentsCome) {
    enterLadder();
    const auto button = player.find<Widget>("btn_reflesh");
    ASSERT_TRUE(button->touchable());
    sandbox.disturb(GameCmd_pb::ARENA_BATTLE_REFRESH, {.delay = 1});
    player.tap("btn_reflesh").wait(0.3).expectShown("_waiting_");
    EXPECT_FALSE(button->touchable());
    for (int frame = 0; frame < 240 && player.sees("_waiting_"); ++frame) player.wait(support::Player::kFrame);
    ASSERT_FALSE(player.sees("_waiting_")) << "the opponents did not come";
    // The picture is taken six tenths of a second on, while the button still rests.
    snapshot("sport-refresh-resting");
    player.wait(0.2);
    EXPECT_FALSE(button->touchable()) << "the button took taps again as the opponents came";
    player.wait(0.4);
    EXPECT_TRUE(button->touchable());
}

// The guard reward reads its amount and then, in yellow, its packs with their "x" in the edition's order.
TEST_P(LadderPictures, TheGuardRewardsPacksStandInYellowInTheEditionsOrder) {
    enterLadder();
    const auto account = sandbox.account(kVeteran);
    const auto label = player.find<engine::Text>("panel_center_bg/text_coin_num_Copy");
    const auto yellowPart = [&] {
        std::string yellow;
        for (const auto& piece : label->rich().as<engine::RichFlow>()->pieces()) {
            if (piece->color() == Color{255, 255, 0}) yellow += piece.as<engine::Text>()->text();
        }
        return yellow;
    };
    const auto amount = std::to_string(account.arena_protect_num());
    const auto packs = std::to_string(account.arena_protect_pack());
    EXPECT_EQ(yellowPart(), "x" + packs);
    EXPECT_EQ(label->rich().as<engine::RichFlow>()->text(), amount + "x" + packs);

    config().game.STRING_ORDER = "right";
    player.tap("btn_reflesh").wait(2);
    EXPECT_EQ(yellowPart(), packs + "x");
    EXPECT_EQ(label->rich().as<engine::RichFlow>()->text(), amount + packs + "x");
}

// A best-rank card is pressed as a button is, shrinking under the finger, and a paid one takes no press at all, while
// a drag from it still moves the strip.
TEST_P(LadderPictures, ABestRankCardShrinksUnderTheFingerAndAPaidOneTakesNoPress) {
    sandbox.edit(kVeteran, [](sandbox::Role& role) {
        role.player().set_best_rank(45);
        // The milestones of 6000 and 4000, the strip's second and fourth cards, are paid.
        role.flags().set_arena_best_rewards((1 << 19) | (1 << 17));
    });
    enterLadder();
    player.tap("bt_infor_5").expectShown("SportRankReward").wait(1);
    const auto strip = player.find<ScrollView>("SportRankReward/strip");
    const auto card = [&](int place) { return player.find<Widget>(fmt::format("SportRankReward/strip/#{}", place)); };
    EXPECT_FALSE(card(1)->touchable());
    const auto open = card(0);
    player.press("SportRankReward/strip/#0").wait(0.2);
    EXPECT_NEAR(open->scale(), 0.9, 1e-9);
    EXPECT_EQ(open->color(), kWhite) << "the card darkened";
    snapshot("sport-best-rank-pressed");
    player.release().wait(1).expectShown("ItemPop");
    player.tapAt({20, 20}).wait(1).expectGone("ItemPop");

    // The strip has come to the next claimable card, the third, beside the paid fourth.
    const auto claims = sandbox.requests(GameCmd_pb::ARENA_BEST_REWARD_GET).size();
    const double offset = strip->offset().x;
    EXPECT_FALSE(card(3)->touchable());
    player.dragAt(card(3)->worldBox().center(), {-300, 0}).wait(1);
    EXPECT_NE(strip->offset().x, offset) << "the strip did not move";
    EXPECT_EQ(sandbox.requests(GameCmd_pb::ARENA_BEST_REWARD_GET).size(), claims);
}

/// The ladder in either reading order.
class LadderInOrder : public testing::WithParamInterface<const char*>, public Journey {
protected:
    LadderInOrder() : Journey({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, LadderInOrder, testing::Values("left", "right"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Pulled out, the panel shows its band's rewards whole, clear of the steel under which its left edge stays and of the
// tab at its right edge, whichever side they start from.
TEST_P(LadderInOrder, ThePulledOutPanelShowsItsBandsRewardsClearOfTheSteelAndTheTab) {
    config().game.STRING_ORDER = GetParam();
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_trial").tap("btn_sport");
    player.expectScene("SportScene").wait(2);
    player.tap("panel_touch").wait(0.5);
    const double steel = player.find<Node>("img_left_bg")->worldBox().right();
    const double tab = player.find<Node>("panel_center_bg/panel_touch")->worldBox().x;
    const auto rewards = player.find<RecordView<ConfigMsg_pb::MissionReward>>("panel_center_bg/list_reward");
    ASSERT_GT(rewards->count(), 1);
    for (int place = 0; place < rewards->count(); ++place) {
        const auto cell = fmt::format("panel_center_bg/list_reward/#{}/", place);
        EXPECT_GE(player.find<Node>(cell + "img_price")->worldBox().x, steel) << place;
        EXPECT_LE(player.find<engine::Text>(cell + "text_num")->worldBox().right(), tab) << place;
    }
    player.snapshot(fmt::format("sport-panel-out-{}", GetParam()));
}

/// The line-up is a pop-up of its own over the opponent's card: going back from it leaves the card, which still closes.
TEST_P(LadderPictures, TheLineUpStandsOverTheOpponentAndGoingBackLeavesTheOpponentOpen) {
    enterLadder();
    player.tap("hero_item_4/panel_hero").expectShown("SportInforLayer").wait(1);
    player.tap("btn_close").expectShown("SportProtectNew").wait(1);
    const auto opponent = player.find<Node>("SportInforLayer");
    EXPECT_EQ(player.find<Node>("SportProtectNew")->parent(), opponent->parent())
        << "the line-up stands on the scene beside the opponent's card, not among its children";
    player.tap("SportProtectNew/bt_back").expectGone("SportProtectNew");
    player.expectShown("SportInforLayer");
    player.tap("SportInforLayer/btn_cancel").expectGone("SportInforLayer");
    player.expectScene("SportScene");
}

TEST_P(LadderPictures, TheRankBracketsComeOneAFrameAndTheBandOfARankShowsAlone) {
    enterLadder();
    // The reply is held back, so that the frames after it are watched one by one.
    sandbox.disturb(GameCmd_pb::ARENA_BATTLE_ALL_REWARD_QUERY, {.delay = 1});
    player.tap("panel_touch").wait(0.5).tap("btn_detail").expectShown("SportRankRewardLayer");
    const auto list = player.find<RecordView<ConfigMsg_pb::MissionRewardList>>("SportRankRewardLayer/list_rank");
    std::vector<int> counts{list->count()};
    while (counts.size() < 240 && (counts.back() == 0 || list->isFilling())) {
        player.wait(support::Player::kFrame);
        counts.push_back(list->count());
    }
    ASSERT_EQ(counts.front(), 0);
    ASSERT_GT(counts.back(), 1);
    for (std::size_t frame = 1; frame < counts.size(); ++frame) EXPECT_LE(counts[frame] - counts[frame - 1], 1);
    player.wait(1);
    snapshot("sport-brackets");
    player.tap("btn_sure").expectGone("SportRankRewardLayer");
    player.tap("hero_item_1/img_rank_icon").expectShown("SportRewardLayer").wait(1);
    snapshot("sport-band");
    player.tap("btn_sure").expectGone("SportRewardLayer");
}

TEST_P(LadderPictures, TheLadderBoardOpensOnItsTab) {
    enterLadder();
    player.tap("bt_infor_3");
    player.expectScene("RankScene").wait(2);
    snapshot("rank-ladder");

    // A like pays the one who gives it, and counts on the row that it went to.
    const auto coins = sandbox.account(kVeteran).money();
    player.tap("list_view1/#0/zan_panel").expectShown("ItemPop").wait(1);
    player.tapAt({20, 20}).expectGone("ItemPop").wait(1);
    EXPECT_EQ(sandbox.account(kVeteran).money(), coins + 1000);
    player.expectText("list_view1/#0/zan_num", "1");
    snapshot("rank-liked");

    player.tap("list_view1/#0").expectShown("RankChoose").wait(1);
    snapshot("rank-menu");
    player.tap("btn_detail");
    player.expectScene("OtherScene");
}

TEST_P(LadderPictures, EveryBoardShowsItsRows) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_rank");
    player.expectScene("RankScene").wait(2);
    // The sandbox offers the level, power, ladder and guild boards, in that order.
    for (const auto& [tab, picture] :
         {std::pair("btn1", "rank-level"), std::pair("btn2", "rank-power"), std::pair("btn4", "rank-guild")}) {
        player.tap(tab).wait(2).expectShown("list_view1/#0");
        snapshot(picture);
        // A player without a guild has no guild line rather than its bare caption.
        for (int row = 0; row < 8 && player.sees(fmt::format("list_view1/#{}", row)); ++row) {
            const auto line = player.text(fmt::format("list_view1/#{}/league", row));
            EXPECT_FALSE(line.ends_with(":") || line.ends_with("：")) << picture << " row " << row << ": " << line;
        }
    }
    player.tap("btn_question").expectShown("CommProperty").wait(0.5);
    snapshot("rank-help");
}

TEST_P(LadderPictures, ABoardsRowsGrowInAndAnEmptyBandLowersItsWords) {
    sandbox.createLoner();
    player.logIn(sandbox::kLoner).expectScene("MainScene").wait(1);
    player.tap("img_rank");
    player.expectScene("RankScene").wait(2);
    // The band is the row in the layout itself, beside the list.
    const auto name = player.find("RankLayer")->child("_rank.csb_/rank_template/name");
    const auto filled = name->pos();
    EXPECT_FALSE(support::screen::textOf(name).empty());

    // The loner stands in no guild, so the guild board's band is empty. Its reply is held back, so that the frames
    // in which its rows come are watched one by one.
    sandbox.disturb(GameCmd_pb::TOPTEN_GET_LIST, {.delay = 1});
    player.tap("btn4");
    double smallest = 1;
    for (int frame = 0; frame < 150; ++frame) {
        player.wait(support::Player::kFrame);
        if (player.sees("list_view1/#1")) smallest = std::min(smallest, player.find("list_view1/#1")->scale());
    }
    EXPECT_LT(smallest, 1);
    EXPECT_DOUBLE_EQ(player.find("list_view1/#1")->scale(), 1);
    EXPECT_THAT(LANG("RANK_NOT_IN_LEAGUE"), testing::HasSubstr(support::screen::textOf(name)));
    EXPECT_DOUBLE_EQ(name->pos().y, filled.y - 18);

    player.tap("btn1").wait(2);
    EXPECT_DOUBLE_EQ(name->pos().y, filled.y);
}

TEST_F(Journey, TheLadderPlaysTheCitysMusicWhateverPlayedBefore) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    helper::music::playMusic("bgm-start", true);
    player.tap("img_trial").tap("btn_sport");
    player.expectScene("SportScene").wait(1);
    EXPECT_EQ(helper::music::state().last_music, "bgm-city");
}

TEST_F(Journey, TheChoosersCardsBurnAFireAndALightBehindTheirIcons) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_trial").expectShown("SportChooseLayer").wait(1);
    for (const std::string card : {"image_sport_bg", "image_pvp_bg"}) {
        const auto icon = player.find<engine::Node>(card + "/img_icon");
        for (const std::string effect : {"vs_choose_fire", "vs_choose_light"}) {
            const auto burning = player.find<engine::Node>(card + "/" + effect);
            EXPECT_LT(burning->zOrder(), icon->zOrder()) << card << " " << effect;
            EXPECT_LT((burning->pos() - icon->pos()).length(), 1) << card << " " << effect;
        }
    }
}

TEST_F(Journey, AnOpponentsPlaceholderShrinksAndFadesOutBeforeHisFigureFadesIn) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_trial").tap("btn_sport");
    player.expectScene("SportScene").expectShown("hero_item_1").wait(2);
    const auto panel = player.find<engine::Node>("hero_item_1/panel_hero");
    // New opponents, held back so that the frames after them are watched one by one: each figure gives way.
    sandbox.disturb(GameCmd_pb::ARENA_BATTLE_REFRESH, {.delay = 1});
    player.tap("btn_reflesh");
    const auto placeholder = panel->child("img_hero");
    for (int frame = 0; frame < 240 && panel->child("figure"); ++frame) player.wait(support::Player::kFrame);
    ASSERT_FALSE(panel->child("figure")) << "the opponents did not come again";
    bool placeholder_faded = false;
    std::optional<int> opacity_as_figure_came;
    for (int frame = 0; frame < 240 && !opacity_as_figure_came; ++frame) {
        if (panel->child("figure")) {
            opacity_as_figure_came = panel->opacity();
        } else if (placeholder->visible() && placeholder->opacity() > 0 && placeholder->opacity() < 255) {
            EXPECT_NEAR(placeholder->scale(), 0.6, 1e-9);
            placeholder_faded = true;
        }
        player.wait(support::Player::kFrame);
    }
    EXPECT_TRUE(placeholder_faded);
    ASSERT_TRUE(opacity_as_figure_came) << "no figure came";
    EXPECT_LT(*opacity_as_figure_came, 128);
    EXPECT_FALSE(placeholder->visible());
    player.wait(0.5);
    EXPECT_EQ(panel->opacity(), 255);
}

TEST_F(Journey, TheLadderAsksForItsOpponentsOnceItsCrossFadeIsOver) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_trial").expectShown("SportChooseLayer").wait(1);
    const auto asked = sandbox.requests(GameCmd_pb::ARENA_BATTLE_REFRESH).size();
    // Let go by hand, so that the frames of the cross-fade are watched one by one.
    const auto button = player.find<Node>("btn_sport")->worldBox().center();
    player.press("btn_sport");
    director().input.release(button);
    int fading = 0;
    for (; fading < 240 && (director().changingScene() || director().pendingScene()); ++fading) {
        EXPECT_EQ(sandbox.requests(GameCmd_pb::ARENA_BATTLE_REFRESH).size(), asked) << "asked at frame " << fading;
        player.wait(support::Player::kFrame);
    }
    ASSERT_GT(fading, 1) << "no cross-fade was seen";
    player.expectScene("SportScene").wait(0.5).expectShown("hero_item_1");
    EXPECT_EQ(sandbox.requests(GameCmd_pb::ARENA_BATTLE_REFRESH).size(), asked + 1);
}

TEST_F(Journey, AnOpponentsFigureOpensHisDetailsAsTheFingerComesDown) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_trial").tap("btn_sport");
    player.expectScene("SportScene").expectShown("hero_item_2").wait(2);
    player.press("hero_item_2/panel_hero").wait(0.3).expectShown("SportInforLayer");
    player.release();
}

TEST_F(Journey, ARefusedOpponentsListLeavesTheLadderUsable) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    sandbox.disturb(GameCmd_pb::ARENA_BATTLE_REFRESH, {.refuse = GameError_pb::ERROR_REQUEST_PARAM_ERROR});
    player.tap("img_trial").tap("btn_sport");
    player.expectScene("SportScene").wait(2).expectGone("_waiting_").expectGone("hero_item_1");
    // The refresh button takes taps again, and the player can leave.
    player.tap("btn_reflesh").wait(2).expectGone("_waiting_");
    sandbox.calm();
    player.tap("btn_reflesh").wait(2).expectShown("hero_item_1");
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_F(Journey, APurchasePopUpThatClosesAtOnceLeavesItsOutcomeToTheLadder) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    sandbox.edit(kVeteran, [](sandbox::Role& role) { role.flags().set_remain_challenges(0); });
    player.tap("img_trial").tap("btn_sport");
    player.expectScene("SportScene").wait(2);

    // Refused: the pop-up has gone at once, and the ladder shows why.
    sandbox.disturb(GameCmd_pb::ARENA_BATTLE_CHALLENGE_TIMES_BUY, {.refuse = GameError_pb::ERROR_LOGIC});
    player.tap("btn_re").expectShown("SportMoreChanceLayer").wait(1);
    player.tap("SportMoreChanceLayer/img_bg/btn_sure").expectGone("SportMoreChanceLayer");
    player.expectText("The server cannot do that").wait(2);

    // Late: the ladder beneath counts the challenges bought when the reply comes.
    sandbox.disturb(GameCmd_pb::ARENA_BATTLE_CHALLENGE_TIMES_BUY, {.delay = 3});
    player.tap("btn_re").expectShown("SportMoreChanceLayer").wait(1);
    player.tap("SportMoreChanceLayer/img_bg/btn_sure").expectGone("SportMoreChanceLayer").wait(1);
    EXPECT_THAT(player.text("text_re"), testing::Not(testing::HasSubstr("5")));
    player.wait(3).expectTextContaining("text_re", "5");
}

}  // namespace
}  // namespace korvane
