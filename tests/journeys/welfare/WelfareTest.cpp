// The welfare screen against the sandbox, from the city's button: a sign-in and its draw, an online reward, free
// energy, a VIP gift and its neighbour, a level reward, gift codes good and bad, the help, and back to the city.

#include "app/comm/FreeEnergy.h"
#include "app/component/RecordView.h"
#include "app/component/TurnTableLayer.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/OnlineRewardRow.h"
#include "app/global/PlayerManager.h"
#include "app/module/welfare/WelfareLayer.h"
#include "sandbox/Feature.h"
#include "sandbox/features/welfare/Welfare.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/LayoutCheck.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class WelfarePictures : public BilingualJourney {
protected:
    WelfarePictures() : BilingualJourney({.check_layouts = true}) {}

    void openWelfare() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_welfare");
        player.expectScene("WelfareScene").wait(2);
    }
    /// Closes the reward pop-up that a claim has opened.
    void takeRewards() { player.expectShown("ItemPop").wait(1).tap("ItemPop/btn_close").expectGone("ItemPop"); }
    void veteran(const std::function<void(Role&)>& read) { sandbox.edit(kVeteran, read); }
    /// What the gallery's check finds wrong with the screen in front, as a player would see it.
    void expectReadable(const Ref<Node>& shown) {
        for (const auto& fault : support::layout::checkAsShown(shown).faults) ADD_FAILURE() << fault.what;
    }
    std::string_view say(std::string_view chinese, std::string_view english) const {
        return std::string_view(GetParam()) == "zh" ? chinese : english;
    }
};
INSTANTIATE_TEST_SUITE_P(, WelfarePictures, support::kBothLanguages, support::languageName);

TEST_P(WelfarePictures, ASignInOpensTheDrawWhosePrizeStaysShownWhenTheWheelIsClosed) {
    openWelfare();
    // The tabs' badges stand at their left edge, clear of the list's.
    const auto tab = player.find<Node>("list_view2/#0");
    const auto badge = tab->child("RedPoint");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->pos(), Vec2(tab->size().width - 175, tab->size().height - 10));
    EXPECT_GE(badge->worldBox().x, player.find<Node>("list_view2")->worldBox().x);
    snapshot("welfare-sign");
    player.tap("panel1/list_view/#4").wait(1.5);
    veteran([](Role& role) {
        EXPECT_EQ(role.player().sign_days_of_month(), 5);
        EXPECT_EQ(role.player().is_sign_today(), 1);
    });
    player.expectText("panel1/sign_days", "5");

    player.tap("btn_draw").expectShown("SignInDraw").wait(1);
    snapshot("welfare-draw");
    player.tap("SignInDraw/btn_go").wait(1);
    // Closed during the turn: the prize still shows when the turn would have ended.
    player.tap("SignInDraw/btn_close").expectGone("SignInDraw").wait(TurnTableLayer::kSpinSeconds);
    snapshot("welfare-draw-prize");
    takeRewards();
    veteran([](Role& role) { EXPECT_EQ(role.get(sandbox::kSignIn).drawn_days_size(), 2); });
    player.expectTextContaining("panel_draw/label_times", "3");
}

// The grid follows the flags: the rest of today's double reward, once the flags say that it waits, can be tapped.
TEST_P(WelfarePictures, TheSignInGridFollowsTheFlags) {
    openWelfare();
    const auto grid = player.find<RecordView<LogicMsg_pb::SignReward>>("panel1/list_view");
    const auto& shown = grid->records();
    const auto double_day = std::ranges::find_if(shown, [](const auto& entry) { return entry.is_double() > 0; });
    ASSERT_NE(double_day, shown.end());
    const int day = static_cast<int>(double_day - shown.begin()) + 1;
    state::player().editPlayerFlag([](LogicMsg_pb::PlayerFlag& flags) { flags.set_extra_login_reward(0); });
    state::player().editPlayerInfo([day](LogicMsg_pb::PlayerInfo& info) {
        info.set_sign_days_of_month(day);
        info.set_is_sign_today(1);
    });
    const auto tick = fmt::format("panel1/list_view/#{}/img_tick", day - 1);
    player.wait(1).expectShown(tick);
    state::player().editPlayerFlag([](LogicMsg_pb::PlayerFlag& flags) { flags.set_extra_login_reward(1); });
    player.expectGone(tick);
    player.expectShown(fmt::format("panel1/list_view/#{}/img_frame", day - 1));
    snapshot("welfare-sign-double-waits");
}

TEST_P(WelfarePictures, TheClaimedDaysCountsAndTheDrawsPrizesReadClearOfEachOther) {
    openWelfare();
    // The claimed days are dimmed and ticked, and their counts still read beside the tick.
    expectReadable(player.find<Node>("WelfareScene"));
    player.tap("panel1/list_view/#4").wait(1.5);
    player.tap("btn_draw").expectShown("SignInDraw").wait(1);
    expectReadable(player.find<Node>("SignInDraw"));
}

TEST_P(WelfarePictures, InTheRightToLeftEditionTheSignInGridAndTheOnlineRewardsReadFromTheRight) {
    config().game.STRING_ORDER = "right";
    openWelfare();
    // The first day stands in the right-hand column, the fifth in the left-hand one; the sixth starts the next row
    // at the right again.
    const auto left = [&](std::string_view path) { return player.find<Node>(path)->worldBox().x; };
    EXPECT_GT(left("panel1/list_view/#0"), left("panel1/list_view/#1"));
    EXPECT_GT(left("panel1/list_view/#3"), left("panel1/list_view/#4"));
    EXPECT_NEAR(left("panel1/list_view/#5"), left("panel1/list_view/#0"), 1);
    player.snapshot(fmt::format("welfare-sign-rtl-{}", GetParam()));
    // A tap on a place still signs in for its own day.
    player.tap("panel1/list_view/#4").wait(1.5);
    veteran([](Role& role) { EXPECT_EQ(role.player().sign_days_of_month(), 5); });

    player.tap("btn_tab2").wait(1);
    const auto strip = player.find<Node>("panel2/list_view/#0/panel_icons");
    const auto icons = strip->children();
    ASSERT_FALSE(icons.empty());
    // The first icon stands 30 points inside the strip's right edge, the next to its left.
    EXPECT_NEAR(strip->worldBox().right() - icons[0]->worldBox().right(), 30, 1);
    if (icons.size() > 1) {
        EXPECT_LT(icons[1]->worldBox().right(), icons[0]->worldBox().x);
    }
    player.snapshot(fmt::format("welfare-online-rtl-{}", GetParam()));
}

TEST_P(WelfarePictures, TheWheelTurnsToItsPrizeBeforeThePrizeShows) {
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_sign_days_of_month(5); });
    openWelfare();
    player.tap("btn_draw").expectShown("SignInDraw").tap("SignInDraw/btn_go").wait(3);
    EXPECT_FALSE(player.sees("ItemPop")) << "while the wheel turns";
    player.wait(TurnTableLayer::kSpinSeconds - 3 + 0.5);
    snapshot("welfare-draw-turned");
    takeRewards();
    EXPECT_FALSE(player.find<Widget>("SignInDraw/btn_go")->touchable()) << "one draw to a wheel";
    player.tap("SignInDraw/btn_close").expectGone("SignInDraw").wait(1);
    player.expectTextContaining("panel_draw/label_times", "3");
}

TEST_P(WelfarePictures, AnOnlineRewardWaitingForItsTimeComesAliveOnTheMinuteThatOpensIt) {
    int place = 0;
    int minutes = 0;
    // Under a minute short of the first timed reward's time when the player logs in.
    veteran([&](Role& role) {
        for (const auto& row : csvList<OnlineRewardRow>()) {
            if (row->online_time() > 0) {
                minutes = row->online_time();
                break;
            }
            ++place;
        }
        auto& online = role.get(sandbox::kOnline);
        const int now = role.world.now();
        online.set_day(role.world.dayStart());
        online.set_visit_start(now);
        online.set_last_seen(now);
        online.set_counted(minutes * 60 - 40);
    });
    ASSERT_GT(minutes, 0);
    openWelfare();
    player.tap("btn_tab2").wait(1);
    const auto button = fmt::format("panel2/list_view/#{}/btn", place);
    const auto online = [&] { return player.text("panel2/online_time"); };
    ASSERT_EQ(online(), std::to_string(minutes - 1));
    EXPECT_TRUE(player.find<Widget>(button)->greyFilter()) << "a minute short";
    player.waitFor(
        "the reward's minute", [&] { return online() == std::to_string(minutes); }, 60);
    player.wait(0.5);
    EXPECT_FALSE(player.find<Widget>(button)->greyFilter()) << "on the minute";
    player.expectText(button, LANG("WELFARE_GET"));
}

TEST_P(WelfarePictures, EachPageClaimsItsRewardOnceAndHoldingsAgree) {
    openWelfare();
    player.tap("btn_tab2").wait(1);
    snapshot("welfare-online");
    player.tap("panel2/list_view/#0/btn");
    takeRewards();
    player.expectText("panel2/list_view/#0/btn", LANG("WELFARE_HAS_GOT"));
    veteran([](Role& role) { EXPECT_THAT(role.get(sandbox::kOnline).claimed(), testing::ElementsAre(1)); });

    // The sandbox's day starts at noon, in the first window.
    player.tap("btn_tab5").wait(1);
    snapshot("welfare-energy");
    std::int64_t energy = 0;
    veteran([&](Role& role) { energy = role.flags().energy(); });
    player.tap("img_panel1/btn_recive");
    takeRewards();
    player.expectText("img_panel1/btn_recive", LANG("PASS_REWARD_DONE"));
    veteran([&](Role& role) { EXPECT_EQ(role.flags().energy(), energy + kFreeEnergy); });

    player.tap("btn_tab4").wait(1);
    snapshot("welfare-vip");
    player.tap("panel4/btn_get");
    takeRewards();
    player.expectText("panel4/btn_get", LANG("WELFARE_VIP2"));
    player.tap("panel4/vip_1").expectText("panel4/btn_get", LANG("WELFARE_VIP1"));
    veteran([](Role& role) { EXPECT_EQ(role.flags().vip_reward_flag_2(), 1 << 10); });

    player.tap("btn_tab6").wait(1.5);
    snapshot("welfare-level");
    player.tap("panel6/listview/#2/btn");
    takeRewards();
    player.expectText("panel6/listview/#2/btn", LANG("WELFARE_HAS_GOT"));
    veteran([](Role& role) { EXPECT_EQ(role.flags().level_rewards(), 0b111); });
}

// The level rewards follow the player's records: a claim and a level that come by any road redraw their rows.
TEST_P(WelfarePictures, TheLevelRewardsFollowThePlayersLevelAndClaims) {
    openWelfare();
    player.tap("btn_tab6").wait(1.5);
    const auto button = [](int place) { return fmt::format("panel6/listview/#{}/btn", place); };
    player.expectText(button(2), LANG("WELFARE_GET"));
    state::player().editPlayerFlag([](LogicMsg_pb::PlayerFlag& flags) { flags.set_level_rewards(0b111); });
    player.expectText(button(2), LANG("WELFARE_HAS_GOT"));
    EXPECT_TRUE(player.find<Widget>(button(2))->greyFilter());

    state::player().editPlayerInfo([](LogicMsg_pb::PlayerInfo& info) { info.set_level(1); });
    player.wait(0.2).expectText(button(3), LANG("WELFARE_GET"));
    EXPECT_TRUE(player.find<Widget>(button(3))->greyFilter()) << "a level below the reward's";
    state::player().editPlayerInfo([](LogicMsg_pb::PlayerInfo& info) { info.set_level(99); });
    player.wait(0.2);
    EXPECT_FALSE(player.find<Widget>(button(3))->greyFilter()) << "the level reached";
}

TEST_P(WelfarePictures, AGiftCodeIsSentAsTypedAndAnUnknownOneIsRefused) {
    openWelfare();
    player.tap("btn_tab3").wait(1.5);
    snapshot("welfare-gift");
    player.tap("panel3/btn").wait(0.5);
    EXPECT_TRUE(sandbox.requests(GameCmd_pb::CARD_REARD_GET).empty()) << "an empty code is not sent";

    player.type("input_text", "NOSUCHCODE").tap("panel3/btn").wait(0.5);
    player.expectText(say("兑换码不存在", "There is no such gift code"));
    player.wait(2).type("input_text", std::string(sandbox::kGiftCode)).tap("panel3/btn").wait(1);
    veteran([](Role& role) { EXPECT_EQ(role.flags().temp_item_red(), 1); });
    player.tap("panel3/btn").wait(0.5).expectText(say("你已经使用过该兑换码", "You have used this gift code already"));

    player.wait(2).tap("img_question").expectShown("CommProperty").wait(0.5);
    snapshot("welfare-help");
}

TEST_F(Journey, TheScreenOpensOnItsFirstTabThatTheServerHasNotSwitchedOff) {
    sandbox.edit(kVeteran, [](Role& role) {
        role.player().set_game_module_close(1 << LogicMsg_pb::GAME_MODULE_REWRDS_SIGN |
                                            1 << LogicMsg_pb::GAME_MODULE_REWRDS_CARD);
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_welfare");
    player.expectScene("WelfareScene").wait(1);
    EXPECT_EQ(player.find<WelfareLayer>("WelfareLayer")->page(), WelfareLayer::Online);
    EXPECT_FALSE(player.sees("btn_tab1"));
    EXPECT_FALSE(player.sees("btn_tab3"));
    EXPECT_TRUE(sandbox.requests(GameCmd_pb::SIGN_REWARD_QUERY).empty());
    player.tap("btn_back");
    player.expectScene("MainScene");
}

}  // namespace
}  // namespace korvane
