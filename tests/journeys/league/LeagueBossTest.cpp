// The guild boss as a deputy: today's floor opened, a hero set in the line-up, a guild mate's hero looked at and
// hired, a hero of one's own put up and recalled, the attack with its warning, the battle, the result and the lower
// health, with the sandbox's records to match.

#include <algorithm>

#include "app/component/RecordView.h"
#include "app/config/Config.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/SocialArgs.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/module/gun/GunDetail.h"
#include "engine/widget/ListView.h"
#include "sandbox/Feature.h"
#include "sandbox/features/league/Leagues.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class LeagueBossPictures : public BilingualJourney {
protected:
    LeagueBossPictures() : BilingualJourney({.check_layouts = true}) {}

    void enterAsDeputy() {
        sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_league");
        player.expectScene("LeagueScene").wait(2);
        player.tap("btn3").wait(1).tap("act_1");
        player.expectScene("LeagueActivityScene").wait(1);
        player.tap("activity_tabs/btn4").expectShown("LeagueBoss/btn_buy").wait(1);
        snapshot("league-boss-tab");
        player.tap("LeagueBoss/btn_buy");
        player.expectScene("LeagueBossScene").wait(2);
    }
    LogicMsg_pb::LeagueInfo guild() {
        LogicMsg_pb::LeagueInfo info;
        sandbox.edit(kVeteran, [&](Role& role) { info = sandbox::ownGuild(role); });
        return info;
    }
    LogicMsg_pb::BattleHeros lineUp() {
        LogicMsg_pb::BattleHeros line_up;
        sandbox.edit(kVeteran, [&](Role& role) { line_up = role.lineUp(LogicMsg_pb::BATTLE_LIST_TYPE_LEAGUE_BOSS); });
        return line_up;
    }
};
INSTANTIATE_TEST_SUITE_P(, LeagueBossPictures, support::kBothLanguages, support::languageName);

TEST_P(LeagueBossPictures, ADeputyOpensAFloorSetsAHeroHiresOneAttacksAndLowersTheHealth) {
    enterAsDeputy();
    snapshot("league-boss-floors");
    // With no floor today, the first unlocked one offers opening; opened, it leads the list and enters the boss.
    const auto frame_grey = [&](int row) {
        return player.find<Node>(fmt::format("list_floor/#{}", row))->greyFilter().has_value();
    };
    const auto rows = std::ssize(player.find<RecordView<int>>("list_floor")->records());
    ASSERT_GT(rows, 1);
    EXPECT_FALSE(frame_grey(0)) << "a floor that an officer may open keeps its colours";
    player.tap("list_floor/#0/btn").wait(1);
    EXPECT_EQ(state::league().guild().league_boss_id(), 1);
    EXPECT_EQ(guild().league_boss_id(), 1);
    // Today's floor set, every other row is grey, its frame as well as its picture.
    EXPECT_FALSE(frame_grey(0));
    for (int row = 1; row < rows; ++row) {
        EXPECT_TRUE(frame_grey(row)) << row;
        EXPECT_TRUE(player.find<Node>(fmt::format("list_floor/#{}/Image_1", row))->greyFilter().has_value()) << row;
    }
    snapshot("league-boss-floors-today");
    player.tap("list_floor/#0/btn").expectShown("boss_hp").wait(2);
    snapshot("league-boss-view");
    const auto hp_before = guild().league_boss_left_hp();
    ASSERT_GT(hp_before, 0);

    player.tap("_leaguebossscene.csb_/btn_start").expectShown("comm_bg").wait(1);
    player.tap("comm_bg/icon_1").expectShown("HeroScene").wait(1);
    player.tap("btn_battle").expectGone("HeroScene").wait(1);
    EXPECT_NE(lineUp().id_heros().array(0), 0);
    snapshot("league-boss-line-up");

    // An empty hired slot opens the heroes to hire; a mate's sheet is looked at, and one is hired.
    player.tap("comm_bg/icon_5").expectShown("LeagueHireScene").wait(2);
    snapshot("league-hire-mode");
    player.tap("page_hire/#0/hero_cell1/icon").expectShown("HeroSingleLayer").wait(1);
    snapshot("league-hire-sheet");
    // A hand of the mate's hero opens the gun list over the hire screen: on the gun that it holds, the owner's and
    // read-only, or on the guns that an empty hand takes. Its back leaves the sheet open.
    const auto hero_id = player.find<HeroSingleLayer>("HeroSingleLayer")->heroId();
    for (const bool is_main : {true, false}) {
        const auto gun = state::weapon().getGunsByHero(hero_id, is_main ? GunKind::Main : GunKind::Vice, true);
        SCOPED_TRACE(is_main ? "main" : "vice");
        player.tap(fmt::format("HeroSingleLayer/{}/btn_change", is_main ? "panel_main" : "panel_vice"));
        player.expectShown("GunScene").wait(1);
        if (gun) {
            EXPECT_EQ(player.find<GunDetail>("GunScene/gun_detail")->shownGunId(), gun->gun_id());
            snapshot("league-hire-sheet-gun");
        } else {
            player.expectShown("GunScene/gun_list");
            EXPECT_FALSE(player.sees("GunScene/gun_detail"));
            snapshot("league-hire-sheet-hand");
        }
        player.tap("GunScene/btn_back").expectGone("GunScene").expectShown("HeroSingleLayer");
    }
    player.tap("LeagueHireScene/btn_back").expectGone("HeroSingleLayer");
    const auto money = state::player().money();
    player.tap("page_hire/#0/hero_cell1/btn_hire").wait(1);
    EXPECT_LT(state::player().money(), money);
    player.tap("LeagueHireScene/btn_back").expectGone("LeagueHireScene").wait(1);
    player.expectShown("comm_bg/icon_5/label_power");

    // One hired hero asks first; then the server starts the battle, and its result leads back to the floors.
    player.tap("comm_bg/btn_start").expectShown("Alert").tap("Alert/btn_1");
    // The battle shows whom the line-up sends: its own heroes and the hired one.
    player.waitFor("the boss battle", [&] { return player.sees("BattleScene"); });
    int heroes = 0;
    const auto sent = lineUp();
    for (const auto id : sent.id_heros().array()) heroes += id != 0 ? 1 : 0;
    ASSERT_GT(heroes, 0);
    EXPECT_EQ(player.find<Node>("BattleScene/squad")->children().size(), heroes + 1);
    player.winBattle();
    player.expectShown("win_boss").wait(1);
    snapshot("league-boss-result");
    EXPECT_LT(guild().league_boss_left_hp(), hp_before);
    EXPECT_EQ(state::player().getPlayerFlag().league_boss_times(), 0);
}

// In the right-to-left edition a floor's rewards end at the right, and in the boss's drops each icon stands at the
// right of its name.
// The floors follow the guild record: today's floor, when a push of the guild brings it, leads the list.
TEST_P(LeagueBossPictures, TheFloorsFollowTheGuildsRecord) {
    enterAsDeputy();
    const auto floors = player.find<RecordView<int>>("list_floor");
    ASSERT_GT(std::ssize(floors->records()), 1);
    const int today = floors->record(1);
    state::league().setBoss(today);
    player.wait(0.1);
    EXPECT_EQ(floors->record(0), today);
    EXPECT_FALSE(player.find<Node>("list_floor/#0")->greyFilter());
    EXPECT_TRUE(player.find<Node>("list_floor/#1")->greyFilter());
}

TEST_P(LeagueBossPictures, InTheRightToLeftEditionTheFloorsRewardsAndTheBosssDropsReadFromTheRight) {
    config().game.STRING_ORDER = "right";
    enterAsDeputy();
    const auto preview = player.find<ListView>("list_floor/#0/panel_list/list_drop");
    ASSERT_FALSE(preview->items().empty());
    EXPECT_NEAR(preview->items().back()->box().right(), preview->contentSize().width, 1);
    player.tap("list_floor/#0/btn").wait(1);
    player.tap("list_floor/#0/btn").expectShown("boss_hp").wait(2);
    const auto drop = player.find<Node>("drop_list/#0");
    EXPECT_GT(drop->child("icon_place")->box().x, drop->child("label_name")->box().right());
    snapshot("league-boss-view-rtl");
}

// The carrier's slot shows its level and power as every other line-up does, and the sum counts it.
TEST_P(LeagueBossPictures, TheCarrierShowsItsLevelAndPower) {
    LogicMsg_pb::CarrierInfo carrier;
    sandbox.edit(kVeteran, [&](Role& role) {
        // A level of its own, which no default could show.
        role.carriers().Mutable(0)->set_level(7);
        carrier = role.carriers().Get(0);
        auto& line_up = role.lineUp(LogicMsg_pb::BATTLE_LIST_TYPE_LEAGUE_BOSS);
        line_up.clear_id_heros();
        line_up.mutable_id_carriers()->Clear();
        line_up.mutable_id_carriers()->add_array(carrier.id());
    });
    enterAsDeputy();
    // The sandbox works out the power of the new level as the role logs in.
    sandbox.edit(kVeteran, [&](Role& role) { carrier = role.carrier(carrier.id()); });
    const auto power = static_cast<std::int64_t>(carrier.total_attrs().power());
    ASSERT_GT(power, 0);
    player.tap("list_floor/#0/btn").wait(1);
    player.tap("list_floor/#0/btn").expectShown("boss_hp").wait(1);
    player.tap("_leaguebossscene.csb_/btn_start").expectShown("comm_bg").wait(1);
    player.expectText("comm_bg/icon_4/label_lv", "Lv." + std::to_string(carrier.level()));
    player.expectTextContaining("comm_bg/icon_4/label_power", std::to_string(power));
    player.expectText("comm_bg/num_power", std::to_string(power));
    snapshot("league-boss-carrier");
}

// The line-up's panel follows its heroes, its carrier and the line-up itself while it stands open, whoever writes
// them.
TEST_P(LeagueBossPictures, TheLineUpFollowsItsHeroesItsCarrierAndItself) {
    std::int64_t carrier_id = 0;
    sandbox.edit(kVeteran, [&](Role& role) {
        carrier_id = role.carriers().Get(0).id();
        auto& line_up = role.lineUp(LogicMsg_pb::BATTLE_LIST_TYPE_LEAGUE_BOSS);
        line_up.mutable_id_carriers()->Clear();
        line_up.mutable_id_carriers()->add_array(carrier_id);
    });
    enterAsDeputy();
    player.tap("list_floor/#0/btn").wait(1);
    player.tap("list_floor/#0/btn").expectShown("boss_hp").wait(1);
    player.tap("_leaguebossscene.csb_/btn_start").expectShown("comm_bg").wait(1);
    const auto line_up = state::comm().getBattleList(LogicMsg_pb::BATTLE_LIST_TYPE_LEAGUE_BOSS);
    ASSERT_TRUE(line_up);
    const auto& places = line_up->id_heros().array();
    const auto placed =
        std::ranges::find_if(places, [](std::int64_t id) { return id != 0 && state::hero().getHero(id); });
    ASSERT_NE(placed, places.end());
    const auto slot = fmt::format("comm_bg/icon_{}/label_lv", placed - places.begin() + 1);

    auto hero = *state::hero().getHero(*placed);
    hero.set_level(hero.level() + 1);
    state::hero().putHero(hero);
    player.wait(0.1);
    player.expectText(slot, fmt::format("Lv.{}", hero.level()));

    auto carrier = *state::carrier().getCarrierInfo(carrier_id);
    carrier.set_level(carrier.level() + 1);
    state::carrier().updateCarrierList(carrier);
    player.wait(0.1);
    player.expectText("comm_bg/icon_4/label_lv", fmt::format("Lv.{}", carrier.level()));

    LogicMsg_pb::BattleHerosList line_ups;
    auto& emptied = *line_ups.add_list() = *line_up;
    emptied.mutable_id_heros()->set_array(static_cast<int>(placed - places.begin()), 0);
    state::comm().setBattleHerosList(line_ups);
    player.wait(0.1).expectGone(slot);
}

TEST_P(LeagueBossPictures, OwnHeroesArePutUpAndRecalledAndTheRankingShowsTheBotsDamage) {
    enterAsDeputy();
    player.tap("list_floor/#0/btn").wait(1);
    player.tap("list_floor/#0/btn").expectShown("boss_hp").wait(1);
    player.tap("btn_rank").expectShown("rank_bg").wait(1);
    player.expectShown("list_rank/#1");
    snapshot("league-boss-ranking");
    player.tap("rank_bg/btn_ok").expectGone("rank_bg");
    player.tap("btn_jili").expectShown("jili_bg");
    snapshot("league-boss-inspire");
    player.tap("jili_bg/btn_ok").wait(1);
    EXPECT_GT(guild().league_boss_buff(), 0);

    Router::enterScene(LeagueHireArgs{});
    player.expectScene("LeagueHireScene").wait(2);
    player.tap("page_mine/#0/btn_add").expectShown("HeroScene").wait(1);
    player.tap("btn_battle").expectGone("HeroScene").wait(1);
    player.expectShown("page_mine/#1/label_info1");
    snapshot("league-hire-mine");
    player.tap("page_mine/#0/btn_back").wait(1);
    player.expectShown("page_mine/#0/label_info1");
}

}  // namespace
}  // namespace korvane
