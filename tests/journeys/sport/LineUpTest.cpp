// The line-up pop-ups with the pickers stood in for: what each slot sends, the honour list without a saved entry, the
// tournament's question before a challenge, and the guild's rankings.

#include <gmock/gmock.h>

#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/links/SportArgs.h"
#include "app/module/main/Install.h"
#include "app/module/rank/Install.h"
#include "app/module/sport/Install.h"
#include "app/system/Screens.h"
#include "sandbox/Feature.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/features/rank/Rankings.h"
#include "sandbox/features/tournament/Tournament.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace LogicMsg_pb;
using sandbox::kVeteran;
using sandbox::Role;

/// When the evening tournament begins on the sandbox's clock.
constexpr int kTournamentHour = 20;
// Hour and minute are added to the start of the sandbox's day in seconds: 20 * 3600 + 30 * 60
// gives 73800.
constexpr int kTournamentMinute = 30;
/// A carrier level above the veteran's carriers'.
constexpr int kHighCarrierLevel = 80;

/// Stands for a picker that a line-up opens, and lets the test pick in its place.
template <class Args>
struct Opened : Node {
    explicit Opened(Args args) : args(std::move(args)) { name("opened"); }
    Args args;
};

// Base is Journey for the plain tests and BilingualJourney for those that take pictures. As Base
// depends on the template argument, inherited members are reached through this->.
template <class Base>
class WithLineUps : public Base {
protected:
    WithLineUps() : Base({.check_layouts = true}) {}

    void enter() {
        this->player.logIn(kVeteran).expectScene("MainScene").wait(1);
        screens() = {};
        screens().misses_expected = true;
        installMainScene(screens());
        installSport(screens());
        installRank(screens());
        screens().add<Opened<HeroListArgs>, HeroListArgs>();
        screens().add<Opened<CarrierListArgs>, CarrierListArgs>();
        edit([&](Role& role) {
            for (const auto& hero : role.heroes()) heroes.push_back(hero.id());
            for (const auto& carrier : role.carriers()) carriers.push_back(carrier.id());
        });
    }

    template <class Args>
    Args tapToOpen(std::string_view target) {
        this->player.tap(target);
        const auto screen = this->player.template find<Opened<Args>>("opened");
        const auto args = screen->args;
        screen->removeFromParent();
        return args;
    }

    // Changes the veteran's role on the sandbox's side, then lets the client run for 0.1. Reads
    // through saved() come this way too, so they also let that time pass.
    void edit(const std::function<void(Role&)>& action) {
        this->sandbox.edit(kVeteran, action);
        this->player.wait(0.1);
    }

    // Reads the line-up from the sandbox's role and not from the client's state, so a match shows
    // that the change has arrived there.
    BattleHeros saved(BattleListTypes type) {
        BattleHeros line_up;
        edit([&](Role& role) { line_up = role.lineUp(type); });
        return line_up;
    }

    std::vector<std::int64_t> heroes;
    std::vector<std::int64_t> carriers;
};

using LineUpJourney = WithLineUps<Journey>;
using LineUpPictures = WithLineUps<BilingualJourney>;
// Each TEST_P of this fixture runs once per entry of kBothLanguages, and languageName supplies the
// ending of the test's name.
INSTANTIATE_TEST_SUITE_P(, LineUpPictures, support::kBothLanguages, support::languageName);

TEST_P(LineUpPictures, TheDefenceTakesAHeroInSlotTwoAndACarrierByItsInstance) {
    enter();
    Router::openPopup(SportProtectArgs{.target = {.kind = LineUpKind::ArenaDefence}});
    player.expectShown("SportProtect").wait(1);
    const auto picker = tapToOpen<HeroListArgs>("icon_2");
    EXPECT_EQ(picker.pop_type, BATTLE_LIST_TYPE_ARENA_DEF);
    picker.on_pick(heroes.back());
    player.wait(1);
    // Icons count from 1 and the saved array from 0, so icon_2 is array(1). The carrier under
    // icon_4 goes into an array of its own, at index 0.
    EXPECT_EQ(saved(BATTLE_LIST_TYPE_ARENA_DEF).id_heros().array(1), heroes.back());

    tapToOpen<CarrierListArgs>("icon_4").on_pick(carriers.back());
    player.wait(1);
    EXPECT_EQ(saved(BATTLE_LIST_TYPE_ARENA_DEF).id_carriers().array(0), carriers.back());
    this->snapshot("sport-defence-changed");
}

TEST_P(LineUpPictures, TheHonourListTakesTapsWithoutASavedEntryAndFillsItself) {
    enter();
    // The client has no entry of the type, as before the server's first list of it.
    BattleHerosList others;
    // Setting the list replaces it whole, so the other types are copied over and just the honour
    // entry is dropped. This happens before the pop-up opens, which therefore starts without an
    // entry.
    for (const auto& line_up : state::comm().battleHerosList()) {
        if (line_up->battle_list_type() != BATTLE_LIST_TYPE_HONOR_BATTLE) *others.add_list() = *line_up;
    }
    state::comm().setBattleHerosList(others);
    Router::openPopup(HonorBattleTeamArgs{});
    player.expectShown("HonorBattleTeam").wait(1);
    const auto picker = tapToOpen<HeroListArgs>("img_pos_1");
    EXPECT_EQ(picker.pop_type, BATTLE_LIST_TYPE_HONOR_BATTLE);
    player.tap("btn_atuo_set").wait(1);
    const auto filled = saved(BATTLE_LIST_TYPE_HONOR_BATTLE);
    ASSERT_EQ(filled.id_heros().array_size(), 3);
    // A 0 in the array stands for an empty slot, so three entries alone would not prove that the
    // list was filled.
    for (const auto id : filled.id_heros().array()) EXPECT_NE(id, 0);
    // The expected label is built from whichever hero was put first: a hero of level 12 must show
    // "lv.12".
    const auto first = state::hero().getHero(filled.id_heros().array(0));
    ASSERT_TRUE(first);
    player.expectText("HonorBattleTeam/img_pos_1/lv", fmt::format("lv.{}", first->level()));
    this->snapshot("honor-team");
}

TEST_F(LineUpJourney, AListThatFillsItselfTakesTheStrongestCarrier) {
    enter();
    // The last carrier of the list is raised above all the others.
    edit([&](Role& role) { role.carrier(carriers.back()).set_level(kHighCarrierLevel); });
    std::int64_t strongest = 0;
    // Starting below zero lets even a carrier of power 0 be taken. The comparison is strict, so
    // among equals the earliest wins: powers 300, 500, 500 give the second carrier.
    double best = -1;
    edit([&](Role& role) {
        for (const auto& carrier : role.carriers()) {
            if (carrier.total_attrs().power() > best)
                std::tie(best, strongest) = std::pair(carrier.total_attrs().power(), carrier.id());
        }
    });
    // If the first carrier were also the strongest, a fill that simply took the first would pass
    // unnoticed.
    ASSERT_NE(strongest, carriers.front()) << "the first carrier of the list is not the strongest";
    Router::openPopup(HonorBattleTeamArgs{});
    player.expectShown("HonorBattleTeam").wait(1);
    player.tap("btn_atuo_set").wait(1);
    EXPECT_EQ(saved(BATTLE_LIST_TYPE_HONOR_BATTLE).id_carriers().array(0), strongest);
}

TEST_F(LineUpJourney, AnEnteredTournamentIsAskedAboutBeforeTheChallengeGoesOut) {
    enter();
    // On a seat of tonight's qualifying.
    std::int64_t evening = 0;
    edit([&](Role& role) { evening = role.world.dayStart() + kTournamentHour * 3600 + kTournamentMinute * 60; });
    // The clock is moved before the role gets its seat, to ten seconds beyond the start plus
    // kTourNoticeSeconds.
    sandbox.setTime(evening + sandbox::kTourNoticeSeconds + 10);
    edit([](Role& role) { sandbox::seatInTournament(role, 1); });
    const int before = state::player().flag_remain_challenges();
    Router::enterScene(SportArgs{});
    player.expectScene("SportScene").wait(2);
    // The question is expected only of a role that is on the tour, so the test stops here if the
    // client has not learnt of it.
    ASSERT_EQ(state::player().flag_is_on_tour(), 1) << "told by the server";
    player.tap("hero_item_4/panel_hero").tap("btn_close").expectShown("SportProtectNew").wait(1);
    player.tap("bt_battle").expectShown("Alert").tap("Alert/btn_2").wait(1);
    // Declined, the fight was never asked for, so none was spent.
    EXPECT_EQ(state::player().flag_remain_challenges(), before);
    player.expectShown("SportProtectNew");
}

TEST_P(LineUpPictures, TheGuildRankingsListTheirKinds) {
    enter();
    // The role joins the first guild of the world before the feast and the boss damage are
    // recorded, which gives the rankings something to list. list(0) relies on the world already
    // holding a guild.
    edit([](Role& role) {
        const auto& guild = sandbox::guildsOf(role.world).list(0);
        role.player().set_league_id(guild.league_id());
        role.player().set_league_name(guild.name());
        sandbox::recordGuildFeast(role, 1500);
        sandbox::recordGuildBossDamage(role, 1500);
    });
    for (const auto type : {SingleRankArgs::Type::Coins, SingleRankArgs::Type::Battle, SingleRankArgs::Type::Boss}) {
        Router::openPopup(SingleRankArgs{.type = type});
        // Waiting for row 0 makes an empty ranking fail here instead of passing into a picture.
        // The picture's name carries the enum's number, so renumbering the types renames the
        // pictures.
        player.expectShown("listView/#0").wait(1);
        this->snapshot(fmt::format("guild-ranking-{}", static_cast<int>(type)));
        // The layer must be gone before the next kind opens, or the old list's first row could
        // satisfy the next check.
        player.tap("btn_ok").expectGone("SingleRankLayer");
    }
}

}  // namespace
}  // namespace korvane
