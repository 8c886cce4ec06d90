/*
 * Sends the commands for heroes, their skills, potentials, talents, medals and guns, and for
 * carriers, titles and draws, and checks replies, pushes and stored records. A test first picks
 * its account with as(), which the helpers depend on through the shared name in me. It then builds
 * a state with edit(), give() or setLevel(), sends requests, and reads the result back with hero()
 * or from the push. Refusals are mostly tried in the order in which the server reports them, with
 * one obstacle removed before the next request, so the steps of a test depend on those before
 * them.
 */
#include "app/csv/rows/MedalRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/RoleLvRow.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Property;

// A new role starts with the first of the three heroes on offer.
constexpr int kStarter = 1201;
// Not special for the account that uses it, so a locked record of it still costs pieces.
constexpr int kByPieces = 1101;
// The same hero as kStarter: what a new role begins with is still to be unlocked for the cadet.
constexpr int kCadetsSpecial = 1201;
constexpr int kNewcomersSpecial = 1001;
// The cadet holds exactly the pieces this hero asks for.
constexpr int kComplete = 1501;
// The cadet is 5 pieces short of this hero.
constexpr int kShort = 1601;
constexpr int kExpItem = 4000;
constexpr int kStarterSkill = 40002;
// Absent at first; the first break through a potential layer brings it at level 1.
constexpr int kStarterPassive = 45200;
constexpr int kNodeItem1 = 12002;
constexpr int kNodeItem2 = 12001;
constexpr int kBreakItem = 12000;
constexpr int kTalentCore = 30003;
constexpr int kValorMedal = 40040;
constexpr int kClosedMedal = 40903;
constexpr int kValorEmblem = 30021;

class HeroesTest : public support::SandboxTest {
protected:
    // Has to come before the other helpers, since they work on the account named in me.
    void as(std::string account) {
        me = std::move(account);
        logIn(me);
    }

    // Gives an empty message when the hero isn't held. Its unlock() is 0 just as for a locked
    // hero, so tests that need the record to exist compare an id as well.
    MercenaryInfo hero(int type) {
        MercenaryInfo copy;
        sandbox.edit(me, [&](Role& role) {
            if (const auto* held = findHero(role, type)) copy = *held;
        });
        return copy;
    }

    // Lifts the player along with the hero, because a hero may not outgrow the player, but never
    // lowers the player. The hero must be held.
    void setLevel(int type, int level) {
        edit([&](Role& role) {
            role.player().set_level(std::max(role.player().level(), level));
            findHero(role, type)->set_level(level);
        });
    }

    /// Reads the tables, which are at hand only where the sandbox works.
    template <class Read>
    auto fromTables(Read read) {
        // The decltype names the result's type without calling read(), which runs once, inside
        // edit(). The type needs a default value and assignment.
        decltype(read()) value{};
        edit([&](Role&) { value = read(); });
        return value;
    }

    // Adds to what is owned, so giving 5 and later 1 makes 6.
    void give(int item_id, int count) {
        edit([&](Role& role) { grant(role, item_id, count); });
    }

    /// The hero as the push before the reply showed it.
    MercenaryInfo pushedHero() { return pushed<MercenaryInfoList>(HERO_CHANGE_NOTIFY).list(0); }

    // Works on the starter hero and counts nodes from 1, so node 1 is nodes().list(0) in the
    // hero's record.
    int potential(int cmd, int potential_id, int node) {
        PotentialRequest body;
        body.set_id_mercenary(hero(kStarter).id());
        body.set_potential_id(potential_id);
        body.set_node(node);
        return request(cmd, body).error;
    }

    // Takes a hero or a carrier, as both keep skills as pairs of id and level. A skill that the
    // unit doesn't have counts as level 0.
    static int skillLevel(const auto& unit, int skill_id) {
        const auto* skill = findBy(unit.skills().array(), &Int32IDValue::id, skill_id);
        return skill ? skill->value() : 0;
    }

    // The value is a talent or a medal, depending on the command. The hero's id is read afresh for
    // each call.
    int onHero(int cmd, int type, int value) { return request(cmd, PROTO<Int64IDValue>(hero(type).id(), value)).error; }

    // Takes the id of a held, locked record, or the hero's number when there is no record yet.
    int unlock(std::int64_t id) { return request(HERO_UNLOCK, PROTO<Int64ID>(id)).error; }

    // Empty until as() is called.
    std::string me;
};

TEST_F(HeroesTest, ASpecialHeroIsHeldLockedAndUnlockedForFreeOthersForTheirPieces) {
    // The cadet started with the third hero on offer, which makes the first one special.
    as(kCadet);
    const auto special = hero(kCadetsSpecial);
    EXPECT_EQ(special.unlock(), 0);
    sandbox.edit(me, [&](Role& role) {
        // A locked hero must not stand in the common line-up.
        for (const auto id : role.lineUp(BATTLE_LIST_TYPE_COMMON).id_heros().array()) EXPECT_NE(id, special.id());
    });
    // Taken before the unlock, to show further down that it cost no diamonds.
    const int diamonds = sandbox.account(me).point();
    const auto unlocked = ask<MercenaryInfo>(HERO_UNLOCK, PROTO<Int64ID>(special.id()));
    // The record keeps its id: unlocking changes the flag and doesn't add a second hero.
    EXPECT_EQ(std::tuple(unlocked.id(), unlocked.unlock()), std::tuple(special.id(), 1));
    EXPECT_EQ(pushedHero().unlock(), 1);
    EXPECT_EQ(sandbox.account(me).point(), diamonds);
    EXPECT_EQ(unlock(special.id()), ERROR_HERO_EXIST);

    // Gives the piece and the count that the hero's row asks for.
    const auto pieces = [&](int type) {
        return fromTables(
            [type] { return std::pair(csv<MercenaryRow>(type)->piece_id(), csv<MercenaryRow>(type)->piece_count()); });
    };
    // Checks the starting stock first; otherwise the 0 expected after the unlock would prove
    // little.
    EXPECT_EQ(sandbox.amountOwned(me, pieces(kComplete).first), pieces(kComplete).second);
    const auto made = ask<MercenaryInfo>(HERO_UNLOCK, PROTO<Int64ID>(kComplete));
    EXPECT_EQ(std::tuple(made.mercenary_id(), made.unlock()), std::tuple(kComplete, 1));
    EXPECT_EQ(sandbox.amountOwned(me, pieces(kComplete).first), 0);
    EXPECT_EQ(pushed<GunInfoList>(GUN_CHANGE_NOTIFY).list(0).id_hero(), made.id()) << "with its own gun";
    EXPECT_EQ(unlock(kComplete), ERROR_HERO_EXIST);

    const auto [piece_id, piece_count] = pieces(kShort);
    EXPECT_EQ(sandbox.amountOwned(me, piece_id), piece_count - 5);
    EXPECT_EQ(unlock(kShort), ERROR_ITEM_NOT_ENOUGH);
    // Buys just the 5 missing pieces, so the unlock that follows succeeds with nothing to spare.
    Int32IDValueArray purchase;
    *purchase.add_array() = PROTO<Int32IDValue>(piece_id, 5);
    ASSERT_EQ(request(ITEM_BUY_USE_POINT, purchase).error, 0);
    EXPECT_EQ(unlock(kShort), 0);
    EXPECT_EQ(unlock(kShort + 1), ERROR_HERO_CONFIG_ERROR) << "no base row";
}

TEST_F(HeroesTest, TheSecondStagesFirstWinSendsTheSpecialHeroLockedAndOnlyOnce) {
    as("ann");
    // Plays a stage from start to result. The report has to carry the key that the start handed
    // out, so the two requests can't be swapped.
    const auto win = [&](int stage) {
        TableStartSingleBattleReq wish;
        wish.set_team_id(stage);
        BattleSingleFinish report;
        report.set_key(ask<TableStartSingleBattleResp>(TABLE_START_SINGLE_BATTLE, wish).key());
        report.set_win(true);
        report.set_done_wave(3);
        ask<BattleResult>(TABLE_SINGLE_RESULT, report);
    };
    // Counts locked records too, which is how a hero sent twice would be noticed.
    const auto records = [&] {
        int count = 0;
        sandbox.edit(me, [&](Role& role) { count = role.heroes().size(); });
        return count;
    };
    // The first stage adds no hero, so the second record can be put down to the next win.
    win(1001);
    EXPECT_EQ(records(), 1);
    win(1002);
    const auto special = hero(kNewcomersSpecial);
    EXPECT_EQ(std::tuple(special.mercenary_id(), special.unlock()), std::tuple(kNewcomersSpecial, 0));
    EXPECT_THAT(pushed<MercenaryInfoList>(HERO_CHANGE_NOTIFY).list(),
                Contains(Property(&MercenaryInfo::id, special.id())))
        << "pushed before the reply";
    // Won again while the hero is still locked; the win after the unlock covers the other case.
    win(1002);
    EXPECT_EQ(records(), 2);

    // Read after the wins, so that nothing but the unlock lies between the two readings.
    const int coins = sandbox.account(me).money();
    EXPECT_EQ(unlock(special.id()), 0);
    EXPECT_EQ(hero(kNewcomersSpecial).unlock(), 1);
    EXPECT_EQ(sandbox.account(me).money(), coins);
    win(1002);
    EXPECT_EQ(records(), 2);
}

TEST_F(HeroesTest, ALockedRecordOfAHeroThatIsNotSpecialCostsItsPieces) {
    as("ann");
    // Puts the locked record in by hand. Holding a record isn't enough for a free unlock: the hero
    // must also be the special one.
    edit([](Role& role) { addHero(role, kByPieces).set_unlock(0); });
    EXPECT_EQ(unlock(hero(kByPieces).id()), ERROR_ITEM_NOT_ENOUGH);
    EXPECT_EQ(hero(kByPieces).unlock(), 0);
}

TEST_F(HeroesTest, TheTitleRisesOneStepOnceThePowerReachesIt) {
    as("ann");
    const auto title = [&] { return sandbox.account(me).power_level(); };
    // Sets the title and the power, and adds a hook that sets the same power whenever the role is
    // refreshed; otherwise a recalculated power could replace the test's number. Hooks are
    // appended, so those of earlier calls stay in the list.
    const auto withPower = [&](int level, int power) {
        sandbox.rules().on_refresh.push_back([power](Role& role) { role.player().set_power(power); });
        edit([&](Role& role) {
            role.player().set_power_level(level);
            role.player().set_power(power);
        });
    };
    // One below the 5000 that the first title asks for.
    withPower(0, 4999);
    EXPECT_EQ(request(POWER_LEVEL_UP).error, ERROR_REQUEST_PARAM_ERROR);
    withPower(0, 5000);
    // Read before the title rises, as the bonus of 100 is measured against it.
    const int crit = hero(kStarter).attrs().crit();
    EXPECT_EQ(request(POWER_LEVEL_UP).error, 0);
    EXPECT_EQ(pushed<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY).power_level(), 1);
    EXPECT_EQ(pushedHero().attrs().crit(), crit + 100) << "with the title's bonus";
    EXPECT_EQ(title(), 1);
    // With this much power, only the highest title can be the reason for the refusal.
    withPower(30, 1'000'000);
    EXPECT_EQ(request(POWER_LEVEL_UP).error, ERROR_REQUEST_PARAM_ERROR) << "at the highest title";
    EXPECT_EQ(title(), 30);
}

TEST_F(HeroesTest, ASkillRisesWithinTheHerosLevelForItsPrice) {
    as("ann");
    // Returns the whole reply and not just the error, because the successful raise also has its
    // body checked.
    const auto raise = [&](int skill) {
        MercenarySkillLevelUpReq body;
        body.set_id_mercenary(hero(kStarter).id());
        body.set_skill_id(skill);
        return request(HERO_SKILL_LEVEL_UP, body);
    };
    EXPECT_EQ(raise(kStarterSkill).error, ERROR_SKILL_HERO_LEVEL);
    EXPECT_EQ(raise(kStarterPassive).error, ERROR_SKILL_NOT_GET) << "not given yet";
    // Enough for the step to skill level 2, which the starting level refused.
    setLevel(kStarter, 5);
    const int coins = sandbox.account(me).money();
    const auto reply = raise(kStarterSkill);
    ASSERT_EQ(reply.error, 0);
    EXPECT_EQ(korvane::RESP<MercenarySkillLevelUpResp>(reply.body).node().level(), 2);
    EXPECT_EQ(skillLevel(pushedHero(), kStarterSkill), 2);
    EXPECT_EQ(sandbox.account(me).money(), coins - 200);

    edit([](Role& role) { role.player().set_money(0); });
    EXPECT_EQ(raise(kStarterSkill).error, ERROR_MONEY_NOT_ENOUGH);
    // The skill is set to the level in the table's last row, which relies on the rows being in
    // rising order. Money is still 0 and the hero is at level 5, so a full skill is reported ahead
    // of both.
    edit([](Role& role) {
        findBy(*findHero(role, kStarter)->mutable_skills()->mutable_array(), &Int32IDValue::id, kStarterSkill)
            ->set_value(csvAll<RoleLvRow>().back()->lv());
    });
    EXPECT_EQ(raise(kStarterSkill).error, ERROR_SKILL_LEVEL_FULL) << "at the highest player level";
}

TEST_F(HeroesTest, ACarrierHasItsSkillsByItsQualityAndRaisesThemWithinItsLevelAndStars) {
    as("ann");
    // Kept outside the callback because the requests name the carrier by its record id.
    std::int64_t id = 0;
    edit([&](Role& role) { id = addCarrier(role, 5000).id(); });
    const auto raise = [&](int skill) { return request(CARRIER_SKILL_LEVEL_UP, PROTO<Int64IDValue>(id, skill)); };
    EXPECT_EQ(raise(66002).error, ERROR_SKILL_NOT_GET) << "opens at a higher quality";
    EXPECT_EQ(raise(60000).error, ERROR_SKILL_CARRIER_LEVEL);
    // Level 10 lets both skills go from 1 to 2, but not 66001 from 2 to 3.
    edit([&](Role& role) { role.carrier(id).set_level(10); });
    const auto reply = raise(60000);
    ASSERT_EQ(reply.error, 0);
    const auto raised = korvane::RESP<CarrierInfo>(reply.body);
    EXPECT_EQ(skillLevel(raised, 60000), 2);
    // Raising one skill leaves the other where it was.
    EXPECT_EQ(skillLevel(raised, 66001), 1);
    EXPECT_EQ(raise(66001).error, 0);
    EXPECT_EQ(raise(66001).error, ERROR_SKILL_CARRIER_LEVEL) << "level 2 asks for level 20";
}

TEST_F(HeroesTest, ExperienceItemsRaiseAHeroUpToThePlayersLevel) {
    as("ann");
    MercenaryLevelUp body;
    body.set_id_mercenary(hero(kStarter).id());
    body.set_item_id(kExpItem);
    body.set_item_num(3);
    // No items are owned yet either, so the level limit is reported before the shortage.
    EXPECT_EQ(request(HERO_LEVEL_UP, body).error, ERROR_HERO_LEVEL_LIMIT);
    // Only the player is lifted, which gives the hero room to grow through the items. setLevel()
    // would raise the hero itself.
    edit([](Role& role) { role.player().set_level(10); });
    EXPECT_EQ(request(HERO_LEVEL_UP, body).error, ERROR_ITEM_NOT_ENOUGH);
    give(kExpItem, 3);
    const auto fed = ask<MercenaryInfo>(HERO_LEVEL_UP, body);
    EXPECT_GT(fed.level(), 1);
    EXPECT_EQ(pushedHero().level(), fed.level());
    EXPECT_EQ(sandbox.amountOwned(me, kExpItem), 0);
    // The body still asks for 3 while 1 is given, so the kind of item is judged before the amount.
    body.set_item_id(kNodeItem1);
    give(kNodeItem1, 1);
    EXPECT_EQ(request(HERO_LEVEL_UP, body).error, ERROR_REQUEST_PARAM_ERROR) << "not an experience item";
}

TEST_F(HeroesTest, NodesAreTakenInTurnAndTheBreakRaisesTheQualityAndOpensTheNextLayer) {
    as("ann");
    // Read from the hero so that the steps below follow whichever layer is open at the start.
    const int layer = hero(kStarter).open_potential();
    // Node 1 takes one of the first item to activate and one to raise. Node 2 does the same with
    // the second item, so a single one activates it and leaves the raise short.
    give(kNodeItem1, 2);
    give(kNodeItem2, 1);
    EXPECT_EQ(potential(HERO_POTENTIAL_NODE_ACTIVE, layer, 2), ERROR_POTENTIAL_PREV_NODE_ACTIVED);
    EXPECT_EQ(potential(HERO_POTENTIAL_NODE_UP, layer, 1), ERROR_REQUEST_PARAM_ERROR) << "not active yet";
    EXPECT_EQ(potential(HERO_POTENTIAL_NODE_ACTIVE, layer + 1, 1), ERROR_POTENTIAL_NOT_OPEN);
    EXPECT_EQ(potential(HERO_POTENTIAL_NODE_ACTIVE, layer, 1), 0);
    EXPECT_EQ(pushedHero().potentials().list(0).nodes().list(0).level(), 1);
    EXPECT_GT(pushedHero().potential_adds().phy_atk(), 0);
    EXPECT_EQ(potential(HERO_POTENTIAL_NODE_UP, layer, 1), 0);
    // Activation gives level 1 and one raise gives level 2, which is the most for this node.
    EXPECT_EQ(potential(HERO_POTENTIAL_NODE_UP, layer, 1), ERROR_POTENTIAL_NODE_MAX);
    // The activation and the raise of node 1 cost 250 together.
    EXPECT_EQ(sandbox.account(me).money(), 10'000 - 250);
    EXPECT_EQ(potential(HERO_POTENTIAL_NODE_ACTIVE, layer, 2), 0);
    EXPECT_EQ(potential(HERO_POTENTIAL_NODE_UP, layer, 2), ERROR_ITEM_NOT_ENOUGH);

    const auto breakThrough = [&] { return request(HERO_POTENTIAL_BREAK, PROTO<Int64ID>(hero(kStarter).id())).error; };
    // Node 2 is still at level 1, so the layer isn't full.
    EXPECT_EQ(breakThrough(), ERROR_POTENTIAL_NODE_NOT_FULL);
    give(kNodeItem2, 1);
    EXPECT_EQ(potential(HERO_POTENTIAL_NODE_UP, layer, 2), 0);
    // With the nodes full, the hero's level is the next obstacle, and the price comes after it.
    EXPECT_EQ(breakThrough(), ERROR_HERO_LEVEL_LOW);
    setLevel(kStarter, 3);
    // The break asks for 6: 5 are refused, and the one added below makes it pass with none left.
    give(kBreakItem, 5);
    EXPECT_EQ(breakThrough(), ERROR_ITEM_NOT_ENOUGH);
    give(kBreakItem, 1);
    const int power = hero(kStarter).attrs().power();
    EXPECT_EQ(breakThrough(), 0);
    const auto broken = pushedHero();
    EXPECT_EQ(broken.quality(), 10);
    // The break may move the hero to another row, so the type is read through that row. It has to
    // stay the same for hero(kStarter) to go on finding the record.
    EXPECT_EQ(fromTables([&] { return csv<MercenaryRow>(broken.mercenary_id())->hero_type(); }), kStarter);
    EXPECT_EQ(skillLevel(broken, kStarterPassive), 1);
    EXPECT_EQ(broken.open_potential(), layer + 1);
    // The new layer is listed beside the old one; list(0) below is still the layer just completed.
    ASSERT_EQ(broken.potentials().list_size(), 2);
    // The third node was never asked for: the break itself sets it to level 1.
    EXPECT_EQ(broken.potentials().list(0).nodes().list(2).level(), 1);
    EXPECT_GE(broken.attrs().power(), power);
    EXPECT_EQ(sandbox.amountOwned(me, kBreakItem), 0);
    EXPECT_EQ(potential(HERO_POTENTIAL_NODE_ACTIVE, layer + 1, 1), ERROR_ITEM_NOT_ENOUGH) << "open, and not paid for";
}

TEST_F(HeroesTest, TalentsOpenByTheirConditionsAndStepsAndRiseToTheirMaximum) {
    as("ann");
    const int first = 3001;
    const int second = 3011;
    EXPECT_EQ(onHero(HERO_GIFT_UP, kStarter, first), ERROR_GIFT_NOT_ACTIVE);
    EXPECT_EQ(onHero(HERO_GIFT_ACTIVE, kStarter, first), ERROR_GIFT_HERO_LOCKED) << "below level 30";
    setLevel(kStarter, 30);
    EXPECT_EQ(onHero(HERO_GIFT_ACTIVE, kStarter, first), ERROR_ITEM_NOT_ENOUGH);
    // Ample stock of both cores and of money, so that from here on the refusals come from the
    // talents' own rules.
    give(kTalentCore, 100);
    give(kTalentCore + 1, 100);
    edit([](Role& role) { role.player().set_money(1'000'000); });
    EXPECT_EQ(onHero(HERO_GIFT_ACTIVE, kStarter, first), 0);
    EXPECT_EQ(pushedHero().gifts().list(0).nodes().list(0).lv(), 1);
    EXPECT_EQ(sandbox.account(me).money(), 1'000'000 - 10'000);
    EXPECT_EQ(onHero(HERO_GIFT_ACTIVE, kStarter, first), ERROR_GIFT_ACTIVED);
    // Level 40 and star 2 meet the second talent's own conditions, which leaves the unfinished
    // first talent as the obstacle.
    setLevel(kStarter, 40);
    edit([](Role& role) { findHero(role, kStarter)->set_star(2); });
    EXPECT_EQ(onHero(HERO_GIFT_ACTIVE, kStarter, second), ERROR_GIFT_PREV_NODE_NOT_MAX);
    // Four raises take the talent from level 1 to its maximum of 5.
    for (int level = 2; level <= 5; ++level) EXPECT_EQ(onHero(HERO_GIFT_UP, kStarter, first), 0);
    EXPECT_EQ(onHero(HERO_GIFT_UP, kStarter, first), ERROR_GIFT_LV_MAX);
    EXPECT_EQ(onHero(HERO_GIFT_ACTIVE, kStarter, second), 0);
    EXPECT_EQ(onHero(HERO_GIFT_ACTIVE, kStarter, 99), ERROR_GIFT_NOT_EXIT);
}

TEST_F(HeroesTest, MedalsRiseByMeritToTheCapAndStarByItems) {
    as("ann");
    // Returns an empty medal, with item_id 0, when the hero has none under that number. The hero's
    // copy is kept in a variable because the found pointer points into it.
    const auto medal = [&](int item_id) {
        const auto held = hero(kStarter);
        const auto* found = findBy(held.medals().list(), &MedalInfo::item_id, item_id);
        return found ? *found : MedalInfo();
    };
    EXPECT_EQ(onHero(HERO_MEDAL_LV_UP, kStarter, kValorMedal), ERROR_PRESTIGE_NOT_ENOUGH);
    edit([](Role& role) { role.player().set_military_contribution(100); });
    const auto raised = ask<MercenaryInfo>(HERO_MEDAL_LV_UP, PROTO<Int64IDValue>(hero(kStarter).id(), kValorMedal));
    EXPECT_EQ(findBy(raised.medals().list(), &MedalInfo::item_id, kValorMedal)->lv(), 1);
    // The first level costs 2 of the 100 merit.
    EXPECT_EQ(sandbox.account(me).military_contribution(), 98);
    EXPECT_EQ(onHero(HERO_MEDAL_LV_UP, kStarter, kClosedMedal), ERROR_MEDAL_NOT_OPEN);
    EXPECT_EQ(onHero(HERO_MEDAL_STAR_UP, kStarter, kClosedMedal), ERROR_MEDAL_NOT_OPEN);
    // This number belongs to the next star of the same medal, so it is unknown until the star has
    // risen.
    EXPECT_EQ(onHero(HERO_MEDAL_LV_UP, kStarter, kValorMedal + 1), ERROR_MEDAL_CONFIG) << "not the hero's";

    EXPECT_EQ(onHero(HERO_MEDAL_STAR_UP, kStarter, kValorMedal), ERROR_ITEM_NOT_ENOUGH);
    give(kValorEmblem, 1);
    EXPECT_EQ(onHero(HERO_MEDAL_STAR_UP, kStarter, kValorMedal), 0);
    // A star raises the medal's item_id by one, here from 40040 to 40041. Later requests must use
    // the new number, and the old one is no longer found.
    EXPECT_EQ(medal(kValorMedal + 1).lv(), 1) << "the level stays with the next star's row";
    EXPECT_EQ(medal(kValorMedal).item_id(), 0);

    // Level 100 with plenty of merit, so the cap and not the price must refuse.
    edit([](Role& role) {
        findBy(*findHero(role, kStarter)->mutable_medals()->mutable_list(), &MedalInfo::item_id, kValorMedal + 1)
            ->set_lv(100);
        role.player().set_military_contribution(1'000'000);
    });
    EXPECT_EQ(onHero(HERO_MEDAL_LV_UP, kStarter, kValorMedal + 1), ERROR_MEDAL_LV_MAX);
    // Moves the medal on to the row of its last star. No emblem is left, so the last star is
    // reported ahead of the shortage.
    edit([](Role& role) {
        findBy(*findHero(role, kStarter)->mutable_medals()->mutable_list(), &MedalInfo::item_id, kValorMedal + 1)
            ->set_item_id(kValorMedal + 7);
    });
    EXPECT_EQ(onHero(HERO_MEDAL_STAR_UP, kStarter, kValorMedal + 7), ERROR_MEDAL_LV_MAX) << "at the last star";
}

TEST_F(HeroesTest, DrawsCostDiamondsBringPointsAndPrizesOneEachAndPointsBuyInTheShop) {
    as("ann");
    const auto draw = [&](int count) { return request(ITEM_TALENT_LOTTERY, PROTO<Int32IDValue>(kStarter, count)); };
    EXPECT_EQ(draw(10).error, ERROR_POINT_NOT_ENOUGH);
    EXPECT_EQ(draw(5).error, ERROR_REQUEST_PARAM_ERROR);
    // Exactly the price of ten draws, as the 0 expected below shows.
    edit([](Role& role) { role.player().set_point(2000); });
    const auto reply = draw(10);
    ASSERT_EQ(reply.error, 0);
    EXPECT_EQ(korvane::RESP<MissionRewardList>(reply.body).list_size(), 10);
    EXPECT_EQ(sandbox.account(me).point(), 0);
    int score = 0;
    // The points are kept in the role's flags and not among the account's fields.
    edit([&](Role& role) { score = role.flags().talent_score(); });
    EXPECT_EQ(score, 2200);

    // The shop is asked by entry number; 1201 and 1202 are entries here, not heroes. The points
    // left after the first purchase don't cover the second.
    const int cheaper = kStarter;
    const int dearer = kStarter + 1;
    EXPECT_EQ(request(ITEM_TALENT_STORE_BUY, PROTO<Int32ID>(cheaper)).error, 0);
    // Reads the last message heard, so no other request may come between the purchase and this
    // line.
    EXPECT_THAT(korvane::RESP<MissionRewardList>(heard.back().body).list(),
                ElementsAre(Property(&MissionReward::type_id, kValorEmblem)));
    EXPECT_EQ(request(ITEM_TALENT_STORE_BUY, PROTO<Int32ID>(dearer)).error, ERROR_LOTTERY_SCORE_LESS);
    EXPECT_EQ(request(ITEM_TALENT_STORE_BUY, PROTO<Int32ID>(1)).error, ERROR_REQUEST_PARAM_ERROR);
    // One emblem comes from the shop, the rest from the draws, whose prizes may include any number
    // of them.
    EXPECT_EQ(sandbox.amountOwned(me, kValorEmblem),
              1 + std::ranges::count_if(korvane::RESP<MissionRewardList>(reply.body).list(),
                                        [](auto& prize) { return prize.type_id() == kValorEmblem; }));
}

TEST_F(HeroesTest, AGunChangesHandsAndTheOneItReplacesGoesToItsFormerOwner) {
    as("ann");
    std::int64_t first_gun = 0;
    std::int64_t second_gun = 0;
    std::int64_t second_hero = 0;
    // Gives a second hero its own gun and notes which gun the starter carries, so that both ends
    // of the exchange are known.
    edit([&](Role& role) {
        auto& other = addHero(role, kByPieces);
        second_hero = other.id();
        auto& gun = addGun(role, csv<MercenaryRow>(kByPieces)->gun_lord());
        mountGun(gun, other);
        second_gun = gun.id();
        for (const auto& each : role.guns())
            if (each.id_hero() == findHero(role, kStarter)->id()) first_gun = each.id();
    });
    GunPut body;
    body.set_id_hero(hero(kStarter).id());
    body.set_id_gun(second_gun);
    ASSERT_EQ(request(GUN_PUT, body).error, 0);
    // Both guns have to be in a single push, in any order: the requested one now with the starter,
    // the starter's former one with the second hero.
    const auto changed = pushed<GunInfoList>(GUN_CHANGE_NOTIFY);
    EXPECT_THAT(changed.list(),
                testing::UnorderedElementsAre(
                    testing::AllOf(Property(&GunInfo::id, second_gun), Property(&GunInfo::id_hero, body.id_hero())),
                    testing::AllOf(Property(&GunInfo::id, first_gun), Property(&GunInfo::id_hero, second_hero))));
    // A locked hero can't take a gun, not even one that was its own before the exchange.
    edit([](Role& role) { findHero(role, kByPieces)->set_unlock(0); });
    body.set_id_hero(hero(kByPieces).id());
    EXPECT_EQ(request(GUN_PUT, body).error, ERROR_HERO_LOCKED);
}

TEST_F(HeroesTest, AnotherPlayersRecordsAreShownWithoutHisPurseAndChangeNothing) {
    as("ann");
    // The name and id to compare with are read from the sandbox and not from the reply under test.
    const auto veteran = sandbox.account(kVeteran);
    const auto full = ask<PlayerFullInfo>(GET_PLAYER_FULL_INFO, PROTO<Int64ID>(veteran.account_id()));
    EXPECT_EQ(full.info().name(), veteran.name());
    EXPECT_EQ(full.info().money(), 0);
    EXPECT_EQ(full.mercenary_list().list_size(), 7);
    EXPECT_FALSE(full.guns().list().empty());
    EXPECT_FALSE(full.carrier_list().list().empty());
    // The reply is all that is heard: looking at another player sends no change notice.
    EXPECT_THAT(heardCommands(), ElementsAre(korvane::replyCommand(GET_PLAYER_FULL_INFO)));
    EXPECT_EQ(request(GET_PLAYER_FULL_INFO, PROTO<Int64ID>(12345)).error, ERROR_PLAYER_NOT_EXIST);
}

TEST_F(HeroesTest, ARefusalThatTheSandboxIsToldToGiveLeavesTheHeroAsItWas) {
    as(kCadet);
    const auto special = hero(kCadetsSpecial);
    // The refusal serves a single request: the same unlock goes through at the end without
    // anything being reset.
    sandbox.disturb(HERO_UNLOCK, {.refuse = ERROR_LOGIC});
    EXPECT_EQ(request(HERO_UNLOCK, PROTO<Int64ID>(special.id())).error, ERROR_LOGIC);
    // A refused command must not announce a change either.
    EXPECT_THAT(heardCommands(), Not(Contains(HERO_CHANGE_NOTIFY)));
    EXPECT_EQ(hero(kCadetsSpecial).unlock(), 0);
    EXPECT_EQ(unlock(special.id()), 0);
}

}  // namespace
}  // namespace sandbox
