// The seven-day event as a role on its third day: the login and top-up rewards, the sale, a target and a challenge
// mission, a later day without buttons and the eighth day's gun, with the sandbox's holdings to match.

#include <gmock/gmock.h>

#include "app/comm/Bits.h"
#include "app/component/RecordView.h"
#include "app/config/Lang.h"
#include "app/global/MissionManager.h"
#include "app/global/PlayerManager.h"
#include "app/hints/red/RedManager.h"
#include "app/module/seven/SevenDayPreview.h"
#include "app/module/seven/SevenScene.h"
#include "engine/widget/Button.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::Role;

constexpr auto kAccount = "ann";
constexpr int kDay = 24 * 60 * 60;
const sandbox::Record<LogicMsg_pb::GuideStatusList> kGuides{"guides"};
constexpr int kEnded = 2;
constexpr int kDiamonds = 1000;
constexpr int kThirdDaySalePrice = 100;
constexpr int kThirdDayStock = 2000;
constexpr int kPickedGun = 5003;

template <class Base>
class SevenFixture : public Base {
protected:
    using Base::Base;

    using Base::player;
    using Base::sandbox;

    /// A role of level 20 through the tutorial, made two days ago, whose rifle is enhanced to 15.
    void arrive(const std::function<void()>& before_entering = {}, const std::function<void(Role&)>& prepare = {}) {
        sandbox.createRole(kAccount);
        sandbox.edit(kAccount, [&](Role& role) {
            role.player().set_name("Ann");
            role.player().set_level(20);
            role.player().set_guide_battle_status(1);
            role.player().set_point(kDiamonds);
            role.player().set_create_time(role.world.now() - 2 * kDay);
            auto& statuses = *role.get(kGuides).mutable_list();
            statuses.Clear();
            for (int step = 100; step <= 330; ++step) {
                auto& entry = *statuses.Add();
                entry.set_guide_id(step);
                entry.set_guide_status(kEnded);
            }
            for (auto& gun : role.guns()) gun.set_enhance(15);
            if (prepare) prepare(role);
        });
        player.logIn(kAccount).expectScene("MainScene").wait(1);
        if (before_entering) before_entering();
        player.tap("img_day7");
        player.expectScene("SevenScene").wait(1);
    }

    Ref<SevenScene> scene() { return player.template find<SevenScene>("SevenScene"); }
    LogicMsg_pb::PlayerFlag flags() {
        LogicMsg_pb::PlayerFlag flags;
        sandbox.edit(kAccount, [&](Role& role) { flags = role.flags(); });
        return flags;
    }
    void closeRewards() { player.expectShown("ItemPop").tap("ItemPop/btn_close").expectGone("ItemPop"); }
};

struct SevenPictures : SevenFixture<BilingualJourney> {
    SevenPictures() : SevenFixture({.check_layouts = true}) {}
};
struct SevenJourney : SevenFixture<Journey> {
    SevenJourney() : SevenFixture({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, SevenPictures, support::kBothLanguages, support::languageName);

TEST_P(SevenPictures, ARoleOnItsThirdDayTakesItsRewardsBuysItsSaleAndPicksItsGunOnTheEighth) {
    arrive();
    EXPECT_EQ(scene()->day(), 3);
    EXPECT_EQ(scene()->selectedDay(), 3);
    player.expectText("list/#0/btn_get", LANG("SEVEN_GOTO")).expectText("list/#1/btn_get", LANG("SEVEN_GET"));
    this->snapshot("seven-login");

    // The login reward, once.
    player.tap("list/#1/btn_get");
    closeRewards();
    player.expectText("list/#1/btn_get", LANG("SEVEN_ISGET"));
    EXPECT_TRUE(hasBit(flags().seven_day_reward_login(), 3));

    // A top-up past the day's points turns the top-up row's "Go" into a claim at once.
    sandbox.edit(kAccount, [](Role& role) { role.player().set_vip_score(500); });
    player.expectText("list/#0/btn_get", LANG("SEVEN_GET")).tap("list/#0/btn_get");
    closeRewards();
    player.expectText("list/#0/btn_get", LANG("SEVEN_ISGET"));
    EXPECT_TRUE(hasBit(flags().seven_day_reward_pay(), 3));

    // The sale, bought once.
    player.tap("tab/tab_2").expectShown("btn_buy");
    player.expectText("txt_info", this->GetParam() == std::string("en")
                                      ? fmt::format("{} of {} left", kThirdDayStock, kThirdDayStock)
                                      : fmt::format("限量{}份，剩余{}份", kThirdDayStock, kThirdDayStock));
    this->snapshot("seven-sale");
    player.tap("btn_buy").expectText(LANG("SEVEN_SALE_SUCCESS")).expectText("btn_buy", LANG("SEVEN_SALE_ISBUY"));
    EXPECT_EQ(sandbox.amountOwned(kAccount, ConfigMsg_pb::REWARD_TYPE_POINT), kDiamonds - kThirdDaySalePrice);
    EXPECT_EQ(state::player().point(), kDiamonds - kThirdDaySalePrice);
    player.wait(1).tap("btn_buy").expectText(LANG("SEVEN_SALE_LIMIT"));
    EXPECT_EQ(sandbox.requests(PLAYER_7_DAY_SALE_BUY).size(), 1u);

    // A target mission that the role's level has met, and a challenge that its rifle has.
    player.tap("tab/tab_3").expectText("list/#0/btn_get", LANG("SEVEN_GET")).wait(2);
    this->snapshot("seven-targets");
    // The progress follows the target's words, set off by a blank in English.
    const std::string opening = this->GetParam() == std::string("en") ? " (" : "(";
    const auto& row = player.find<RecordView<SevenRowData>>("list")->records().at(0);
    const auto& target = state::mission().getMissionInfoById(row.mission->mission_id())->complete_list().list(0);
    EXPECT_THAT(player.text("list/#0/txt_title"),
                testing::EndsWith(fmt::format("{}{}/{})", opening, target.current(), target.num())));
    EXPECT_THAT(player.text("list/#0/txt_title"), testing::Not(testing::StartsWith("(")));
    player.tap("list/#0/btn_get");
    closeRewards();
    player.expectText("list/#0/btn_get", LANG("SEVEN_MISSION_COMPLETE"))
        .expectTextContaining("list/#0/txt_title", opening + LANG("SEVEN_MISSION_COMPLETE") + ")")
        .expectText("list/#1/btn_get", LANG("SEVEN_GOTO"));
    player.tap("tab/tab_4").expectText("list/#0/btn_get", LANG("SEVEN_GET")).tap("list/#0/btn_get");
    closeRewards();
    player.expectText("list/#0/btn_get", LANG("SEVEN_MISSION_COMPLETE"));
    this->snapshot("seven-challenges");

    // The fifth day is not open: its rows and its sale have no buttons.
    player.tap("btns/btn_5").tap("tab/tab_1").expectShown("list/#1");
    EXPECT_FALSE(player.sees("list/#0/btn_get"));
    EXPECT_FALSE(player.sees("list/#1/btn_get"));
    this->snapshot("seven-day5");
    player.tap("tab/tab_2").expectShown("img_icon");
    EXPECT_FALSE(player.sees("btn_buy"));

    // The gun: a pick first, a card of the gun picked, and the server's no until the eighth day.
    player.tap("panel_kf").expectShown("SevenDayPreview");
    player.tap("SevenDayPreview/btn_ok").expectText(LANG("SEVEN_SELECT_TIPS"));
    player.tap("SevenDayPreview/comm_item_bg2").wait(1);
    this->snapshot("seven-gun-card");
    player.tapAt({40, 40}).wait(1);
    EXPECT_EQ(player.template find<SevenDayPreview>("SevenDayPreview")->selected(), 2);
    this->snapshot("seven-gift");
    // The confirm leaves the day to the server, which says why it is too soon.
    const auto too_soon = sandbox::errorText(GameError_pb::ERROR_REWARD_CANNOT_GET);
    player.tap("SevenDayPreview/btn_ok")
        .expectText(this->GetParam() == std::string("en") ? too_soon.english : too_soon.chinese);
    player.wait(1).expectShown("SevenDayPreview");
    EXPECT_FALSE(hasBit(flags().seven_day_reward_login(), 8));
    sandbox.edit(kAccount, [](Role& role) { role.player().set_create_time(role.world.now() - 7 * kDay); });
    player.tap("SevenDayPreview/btn_ok").expectGone("SevenDayPreview");
    // The gun is offered to share over the rewards; a tap beside the box closes it.
    player.expectShown("ShareBox").wait(1).tapAt({20, 20}).expectGone("ShareBox");
    closeRewards();
    EXPECT_TRUE(hasBit(flags().seven_day_reward_login(), 8));
    bool owned = false;
    sandbox.edit(kAccount, [&](Role& role) {
        owned = std::ranges::count(role.guns(), kPickedGun, &LogicMsg_pb::GunInfo::gun_id) > 0;
    });
    EXPECT_TRUE(owned);
}

// The day's rows follow the player's records: a claim that the flags bring and a payment that the figures bring show
// at once, by whatever road they came.
TEST_P(SevenPictures, TheRowsFollowThePlayersRecords) {
    arrive();
    EXPECT_EQ(scene()->selectedDay(), 3);
    player.expectText("list/#1/btn_get", LANG("SEVEN_GET"));
    state::player().editPlayerFlag([](LogicMsg_pb::PlayerFlag& flags) { flags.set_seven_day_reward_login(1 << 3); });
    player.expectText("list/#1/btn_get", LANG("SEVEN_ISGET"));
    state::player().editPlayerInfo([](LogicMsg_pb::PlayerInfo& info) { info.set_vip_score(1'000'000); });
    player.expectText("list/#0/btn_get", LANG("SEVEN_GET"));
    snapshot("seven-followed");

    // The gift follows its flag too: claimed elsewhere, it stays open for a look and greys its confirm.
    player.tap("panel_kf").expectShown("SevenDayPreview");
    state::player().editPlayerFlag([](LogicMsg_pb::PlayerFlag& flags) { flags.set_seven_day_reward_login(1 << 8); });
    player.expectText("SevenDayPreview/btn_ok", LANG("SEVEN_ISGET"));
    EXPECT_FALSE(player.find<Widget>("SevenDayPreview/btn_ok")->touchable());
    snapshot("seven-gift-claimed");
}

TEST_F(SevenJourney, ARefusedTimeOrMissionListStillSelectsTheDayAndFreesTheScreen) {
    arrive([&] {
        for (const int cmd : {PLAYER_7_DAY_MISSION, GET_SERVER_TIME}) {
            sandbox.disturb(cmd, {.refuse = GameError_pb::ERROR_REQUEST_PARAM_ERROR, .times = sandbox::kAlways});
        }
    });
    player.wait(2);
    EXPECT_EQ(scene()->selectedDay(), 3);
    player.expectText("list/#1/btn_get", LANG("SEVEN_GET")).tap("tab/tab_3").tap("tab/tab_2").expectShown("btn_buy");
}

TEST_F(SevenJourney, AClaimForAnotherDayRedrawsOnlyTheBadges) {
    arrive();
    sandbox.disturb(PLAYER_7_DAY_REWARD_GET, {.delay = 2});
    player.tap("list/#1/btn_get").tap("btns/btn_1").wait(2);
    closeRewards();
    player.expectText("list/#1/btn_get", LANG("SEVEN_GET"));
    EXPECT_FALSE(state::red().checkRed(RedTypes::SevenLoginDay(3)));
    EXPECT_TRUE(state::red().checkRed(RedTypes::SevenLoginDay(1)));
}

TEST_F(SevenJourney, APlayerWhoHasTheTutorialOffStillClaims) {
    arrive({}, [](Role& role) {
        role.get(kGuides).Clear();
        role.flags().set_skip_guide(1);
    });
    player.tap("list/#1/btn_get");
    closeRewards();
    player.expectText("list/#1/btn_get", LANG("SEVEN_ISGET"));
}

TEST_F(SevenJourney, TheGiftTakesOnlyTheReplyToItsOwnClaim) {
    arrive();
    sandbox.disturb(PLAYER_7_DAY_REWARD_GET, {.delay = 2});
    player.tap("list/#1/btn_get").tap("panel_kf").expectShown("SevenDayPreview").wait(3);
    closeRewards();
    player.expectShown("SevenDayPreview").expectText("list/#1/btn_get", LANG("SEVEN_ISGET"));
    EXPECT_FALSE(player.find<SevenDayPreview>("SevenDayPreview")->selected());
}

}  // namespace
}  // namespace korvane
