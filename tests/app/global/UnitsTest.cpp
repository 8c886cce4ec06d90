/*
 * Tests the managers of heroes, equipment, items, guns, pets and carriers against small tables
 * that each fixture or test builds itself. Login lists, pushes and replies go in as text messages,
 * and the tests check the records, their order and the change signals that result. Several tests
 * take a handle to a record or list before a write and read it afterwards, which proves that the
 * manager updates in place and does not swap the object. Lists of another player go through the
 * same calls with a trailing true and must leave the player's own records alone.
 */
#include <functional>
#include <limits>

#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/EquipManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PetManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/SceneMemory.h"
#include "app/global/WeaponManager.h"
#include "tests/app/global/StateTest.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using LogicMsg_pb::ItemInfo;
using LogicMsg_pb::MercenaryInfo;

// Gives the hero tests five hero types with two rows each, such as 1001 and 1002 for type 1001, so
// that a hero can move from one row to the next and remain the same hero. All rows share one name,
// which the power toast prints.
class HeroState : public StateTest {
protected:
    HeroState() {
        for (const int type : {901, 1001, 1101, 1201, 1301}) {
            for (const int id : {type, type + 1})
                tables.add("mercenary", {{"id", id}, {"hero_type", type}, {"name", "Ada"}});
        }
        tables.load();
    }

    // Flattens the roster to bare ids and turns the id of a dead hero negative, so one list shows
    // both order and state: -901 is hero 901, dead in the mode asked for.
    std::vector<int> listed(std::optional<int> mode = {}, bool other = false) {
        std::vector<int> ids;
        for (const auto& row : heroes.createListData(mode, other)) ids.push_back(row.dead ? -row.id : row.id);
        return ids;
    }

    // Members are initialised after the base class is built, so the session that StateTest creates
    // is there when this reference is bound.
    HeroManager& heroes = state::hero();
};

TEST_F(HeroState, AKeptHeroFollowsPushesAndReloginsAndTheListDoesNotGrow) {
    // The id is 2^53 + 1, the first whole number that a double cannot hold. Passing through a
    // double would turn it into 9007199254740992, so the lookup of that neighbour has to miss.
    heroes.seHeroList(
        msg("list { id: 9007199254740993 mercenary_id: 1001 exp: 5 skills { array { id: 1 } } }"
            "list { id: 2 mercenary_id: 1101 }"));
    const auto kept = heroes.getHero(9007199254740993);
    EXPECT_FALSE(heroes.getHero(9007199254740992));

    // A push replaces the whole record and does not merge into it: exp, absent here, falls from 5
    // to 0, and the skill array holds one entry rather than two. The hero keeps his place in the
    // list, and a new one is appended.
    heroes.changeHeroList(
        msg("list { id: 3 mercenary_id: 1201 }"
            "list { id: 9007199254740993 mercenary_id: 1002 skills { array { id: 1 } } }"));
    EXPECT_THAT(each(heroes.getHeroList(), &MercenaryInfo::mercenary_id), ElementsAre(1002, 1101, 1201));
    EXPECT_EQ(std::tuple(kept->exp(), kept->skills().array_size()), std::tuple(0, 1));
    // getHero takes the hero's own id or the id of his row. After the move to row 1002 the old row
    // id 1001 finds nobody, while the type 1001 still finds him.
    EXPECT_TRUE(heroes.getHero(1002) == kept && heroes.getHeroByType(1001) == kept);
    EXPECT_FALSE(heroes.getHero(1001) || heroes.getHero(1002, true));

    // A second login sets both the members and their order: hero 2 is gone and hero 3 comes first.
    // The handle taken before the push still follows its hero.
    heroes.seHeroList(
        msg("list { id: 3 mercenary_id: 1201 } list { id: 9007199254740993 mercenary_id: 1002 level: 8 }"));
    EXPECT_THAT(each(heroes.getHeroList(), &MercenaryInfo::mercenary_id), ElementsAre(1201, 1002));
    EXPECT_EQ(kept->level(), 8);
}

// Every write to the player's heroes and medals says so once; another player's list is no news.
TEST_F(HeroState, EachWriteToThePlayersHeroesSaysSoOnce) {
    const ToldWrite writes[] = {
        {"a login's list", [&] { heroes.seHeroList(msg("list { id: 2 mercenary_id: 1101 }")); }, 1},
        {"the medals", [&] { heroes.seHeroMedalList({}); }, 1},
        {"a push", [&] { heroes.changeHeroList(msg("list { id: 3 mercenary_id: 1201 }")); }, 1},
        {"an unlock's reply", [&] { heroes.putHero(msg("id: 4 mercenary_id: 1002")); }, 1},
        {"another player's list", [&] { heroes.seHeroList(msg("list { id: 8 mercenary_id: 1001 }"), true); }, 0},
    };
    expectEachTold(heroes.changed, writes);
    // The other player's hero 1001 must not turn up among the player's own.
    EXPECT_THAT(each(heroes.getHeroList(), &MercenaryInfo::mercenary_id), ElementsAre(1101, 1201, 1002));
}

TEST_F(HeroState, AChangeOfPowerIsToastedUnlessAScreenShowsItsOwn) {
    std::vector<std::string> shown;
    // This hook empties the collected toasts, so what a push returns is its own output and not
    // that of the push before.
    global().hooks.power_clear_group = [&] { shown.clear(); };
    global().hooks.power = [&](auto& text, double from, double to) {
        shown.push_back(fmt::format("{} {}>{}", text, from, to));
    };
    const auto push = [&](int power) {
        heroes.changeHeroList(msg(fmt::format("list {{ id: 1 mercenary_id: 1001 attrs {{ power: {} }} }}", power)));
        return shown;
    };
    // The first push brings in a new hero, so there is no earlier power to compare with and no
    // toast. The same power sent twice gives none either.
    EXPECT_THAT(push(10), IsEmpty());
    EXPECT_THAT(push(15), ElementsAre("Ada's power 10>15"));
    EXPECT_THAT(push(15), IsEmpty());
    state::comm().memory<SceneMemory>().treasure.is_open = true;
    EXPECT_THAT(push(20), IsEmpty());

    state::comm().memory<SceneMemory>().treasure.is_open = false;
    // A hook that fails must not cost the push: the new power 25 is stored all the same, and the
    // failure shows up as one report. The exchange takes that report out of the fixture's list.
    global().hooks.power = [](auto&&...) { fail("no overlay"); };
    push(25);
    EXPECT_EQ(heroes.getHero(1)->attrs().power(), 25);
    EXPECT_EQ(std::exchange(errors.reports, {}).size(), 1u);
}

TEST_F(HeroState, TheRosterListsUnlockedThenLockedThenMissingStartersFirst) {
    // With no hero list received, both lookups give nothing, although the table already has rows.
    EXPECT_FALSE(heroes.getIndexMaxPower().hero || heroes.getPassCsv());
    heroes.seHeroList(msg(
        "list { id: 1 mercenary_id: 1301 battle_hps { array { id: 2 value: 0 } } }"
        "list { id: 8 mercenary_id: 901 unlock: 1 attrs { power: 5 } battle_hps { array { id: 3 value: 0 } } }"
        "list { id: 4 mercenary_id: 1002 unlock: 1 equip_special_1: 8000 battle_hps { array { id: 3 value: 1 } } }"));
    // One entry stands for each type: the player has 1002, so row 1001 is not listed as missing.
    // Two unlocked heroes lead, the locked 1301 follows, and the missing 1201 and 1101 close the
    // list.
    EXPECT_THAT(listed(), ElementsAre(1002, 901, 1301, 1201, 1101));
    // A mode leaves out the missing heroes and looks at the health entry with its own number. In
    // mode 3 hero 901 has 0 and is dead, 1002 has 1 and lives, and 1301 lives because his 0
    // belongs to entry 2.
    EXPECT_THAT(listed(3), ElementsAre(1002, -901, 1301));
    // The other player's list is empty, so all five types appear as missing, each by its first
    // row.
    EXPECT_THAT(listed({}, true), ElementsAre(1201, 1001, 1101, 901, 1301));

    const auto [index, strongest] = heroes.getIndexMaxPower();
    // The position counts from one: hero 8, the one with a power, was sent second.
    EXPECT_EQ(std::tuple(index, strongest->id()), std::tuple(2, 8));
    EXPECT_EQ(std::tuple(heroes.getItem(1), heroes.getItem(2)), std::tuple(8, 4));
    // getPassCsv walks the missing heroes in roster order: the first is 1201, the second 1101, and
    // a third does not exist.
    EXPECT_EQ(std::tuple(heroes.getPassCsv()->id(), heroes.getPassCsv(2)->id()), std::tuple(1201, 1101));
    EXPECT_FALSE(heroes.getPassCsv(3));
}

TEST_F(HeroState, TheEquipmentHintNamesTheMostPressingThing) {
    // Each entry gives an item id, its slot and its quality. Three qualities share slot 1 so that
    // a spare can be worse than, equal to or better than what is worn there.
    for (const auto& [id, slot, quality] : {std::tuple{7001, 1, 10},
                                            {7002, 1, 20},
                                            {7003, 1, 30},
                                            {7011, 2, 10},
                                            {8001, 5, 10},
                                            {8002, 5, 10},
                                            {8039, 6, 10}}) {
        tables.add("item", {{"item_id", id}, {"tab_type", 2}, {"quality", quality}});
        tables.add("equip", {{"id", id}, {"equip_pos", slot}});
    }
    tables.load();
    // The hero wears quality 20 at use level 20 in slot 1 and 8001 in slot 5; slots 2 and 6 are
    // empty.
    heroes.seHeroList(
        msg("list { id: 1 level: 30 equip_special_1: 8001 equip_list { list { item_id: 7002 use_level: 20 } } }"));
    using enum EquipHint;
    // An empty slot asks for Fill if the hero's level 30 reaches the use level: 30 passes and 31
    // does not, but 8039 fills slot 6 even at 99. In slot 1 a spare means Change when one of
    // quality and use level is higher and neither is lower, so 7001 at 30 and 7003 at 10 give
    // None. In slot 5 a different item is enough.
    const std::tuple<int, int, EquipHint> spares[] = {
        {7011, 30, Fill}, {7011, 31, None},   {8039, 99, Fill}, {8001, 1, None},    {8002, 1, Change},
        {7002, 20, None}, {7002, 30, Change}, {7001, 30, None}, {7003, 20, Change}, {7003, 10, None}};
    for (const auto& [item, level, hint] : spares) {
        // Setting the page replaces its contents, so each round sees a single spare.
        state::item().setPageData(
            ITEM_PAGE_BAG, msg(fmt::format("list {{ id: 5 item_num: 1 item_id: {} use_level: {} }}", item, level)));
        EXPECT_EQ(heroes.isCanEquipUp(1), hint) << item << " at level " << level;
    }
    // The last spare gave None and is still in the bag, so the badge alone leads to Raise. Hero 2
    // is not held and gets None whatever the hook says.
    global().hooks.check_red = [](HeroBadge badge, auto&, int slot) { return badge == HeroBadge::BodyUp && slot == 4; };
    EXPECT_EQ(heroes.isCanEquipUp(1), Raise);
    EXPECT_EQ(heroes.isCanEquipUp(2), None);
}

TEST_F(HeroState, LevellingNeedsRoomBelowThePlayerAndAnExperienceItem) {
    tables.add("item", {{"item_id", 4000}, {"tab_type", 1}, {"item_type", 6}});
    tables.load();
    state::player().setPlayerInfo(msg("level: 10"));
    heroes.seHeroList(msg("list { id: 1 level: 9 } list { id: 2 level: 10 }"));
    // Hero 1 has room, as 9 is below the player's 10, but there is no experience item yet. Once it
    // is there he may level up, while hero 2 already stands at the player's level and hero 3 does
    // not exist.
    EXPECT_FALSE(heroes.isCanUpLevel(1));
    state::item().addItemByItemInfo(msg("id: 5 item_id: 4000 item_num: 1"));
    EXPECT_TRUE(heroes.isCanUpLevel(1));
    EXPECT_FALSE(heroes.isCanUpLevel(2) || heroes.isCanUpLevel(3));
}

TEST_F(HeroState, SuitBonusesAreToldAsGainedAndLost) {
    // One bonus can carry a flat value and a percentage, and each gives a line of its own.
    // Percentages are stored in hundredths, so 250 prints as 2.5% and 300 as 3%. Attribute 99 gets
    // no line.
    tables.add("equip_suit", {{"id", 1},
                              {"name", "Viper"},
                              {"count3_1", 1},
                              {"count3_1_value", 40},
                              {"count3_1_percent", 250},
                              {"count3_2", 6},
                              {"count3_2_percent", 300},
                              {"count3_3", 99},
                              {"count3_3_value", 1}});
    tables.load();
    // Stands for the hero as he is after a change of equipment, with the given number of suit
    // pieces. The bonuses told are the difference from the count known before.
    const auto wear = [](int count) {
        return state::equip().getSuitInfor(
            msg(fmt::format("mercenary_id: 1001 suit_list {{ array {{ id: 1 value: {} }} }}", count)));
    };
    // Hero 1001 is not held yet, so there is no earlier count to compare with.
    EXPECT_THAT(wear(3), IsEmpty());
    heroes.seHeroList(msg("list { id: 1 mercenary_id: 1001 suit_list { array { id: 1 value: 2 } } }"));
    EXPECT_THAT(wear(3),
                ElementsAre("<w>Viper set: <g>attack+40", "<w>Viper set: <g>attack+2.5%", "<w>Viper set: <g>crit+3%"));
    // The call before left 3 as the known count, so the same count again is no change. Going down
    // to 2 then loses all three bonuses, told in red with a minus.
    EXPECT_THAT(wear(3), IsEmpty());
    EXPECT_THAT(wear(2), ElementsAre("<w>Viper set: <r>attack-40", testing::_, testing::_));
}

using ItemState = StateTest;

TEST_F(ItemState, CountsLeaveOutWhatWasSoldAndCurrenciesComeFromTheRecords) {
    auto& items = state::item();
    state::player().setPlayerInfo(msg("money: 70"));
    items.setPageData(ITEM_PAGE_BAG,
                      msg("list { id: 1 item_id: 1 item_num: 5 } list { id: 2 item_id: 50000 item_num: 2 }"));
    items.setPageData(ITEM_PAGE_BUY_BACK,
                      msg("list { id: 3 item_id: 50000 item_num: 40 } list { id: 4 item_id: 60000 item_num: 1 }"));
    items.setPageData(ITEM_PAGE_STONE, msg("list { id: 5 item_id: 50000 item_num: 1 }"));
    // A currency is read from the player's record, so the page named does not matter.
    EXPECT_EQ(items.getItemNum(REWARD_TYPE_MONEY, ITEM_PAGE_BAG), 70);
    // The bag's 2 and the stone page's 1 make 3; the 40 on the buy-back page were sold and do not
    // count.
    EXPECT_EQ(items.getItemNum(50000), 3);
    EXPECT_EQ(items.getItemNum(50000, ITEM_PAGE_STONE), 1);
    // A page limits the count to itself, so the empty gun piece page gives 0. The pet piece page
    // is the exception here: it gives the total of 3, though nothing was put on it.
    EXPECT_EQ(items.getItemNum(50000, ITEM_PAGE_GUN_PIECE), 0);
    EXPECT_EQ(items.getItemNum(50000, ITEM_PAGE_PET_PIECE), 3);
    // A sold item can still be looked up when no page is named, even though its count is 0.
    EXPECT_TRUE(items.getItem(60000) && items.getItemNum(60000) == 0 && !items.getItem(60000, ITEM_PAGE_BAG));
    EXPECT_THAT(each(items.getChatItems(), &ItemInfo::id), ElementsAre(1, 2, 5));
    EXPECT_THAT(items.getBagItems(BagTabType::COST), IsEmpty());
}

TEST_F(ItemState, CountsThatMakeNoSenseStopAtNoneAndAtTheLargestInt) {
    auto& items = state::item();
    state::player().setPlayerInfo(msg("money: -5"));
    // A negative stack counts as nothing and takes nothing from its neighbours, so 4 and -1 make
    // 4, not 3. Two full stacks of item 8 would add up to 4294967294, beyond an int, so the sum
    // stops at 2147483647.
    items.setPageData(ITEM_PAGE_BAG,
                      msg("list { id: 1 item_id: 7 item_num: -2147483648 } "
                          "list { id: 2 item_id: 8 item_num: 2147483647 } "
                          "list { id: 3 item_id: 8 item_num: 2147483647 } "
                          "list { id: 4 item_id: 9 item_num: 4 } list { id: 5 item_id: 9 item_num: -1 }"));
    EXPECT_EQ(items.getItemNum(REWARD_TYPE_MONEY), 0);
    EXPECT_EQ(items.getItemNum(7), 0);
    EXPECT_EQ(items.getItemNum(8), std::numeric_limits<int>::max());
    EXPECT_EQ(items.getItemNum(9), 4);
}

TEST_F(ItemState, PushesSetCountsAndRemoveAndAddStacks) {
    auto& items = state::item();
    items.setPageData(ITEM_PAGE_BAG, msg("list { id: 1 item_id: 900 item_num: 5 price: 3 }"));
    const auto kept = items.getItem(900);
    // For a stack already held a push sets the count and nothing else: the item id 901 and the
    // stone page are ignored, and the price stays 3. The next push has no id and adds nothing, and
    // a count of -1 is ignored as well.
    items.addItemByItemInfo(msg("id: 1 item_id: 901 item_num: 7 page: ITEM_PAGE_STONE"));
    items.addItemByItemInfo(msg("item_id: 900 item_num: 100"));
    items.updateItemByCount(1, -1);
    EXPECT_EQ(std::tuple(kept->item_num(), kept->price(), items.getItemNum(900, ITEM_PAGE_BAG)), std::tuple(7, 3, 7));

    // A count of 0 removes the stack from its page, but the handle taken earlier stays readable
    // and shows 0.
    items.updateItemByCount(1, 0);
    EXPECT_TRUE(items.getPageList(ITEM_PAGE_BAG).empty());
    EXPECT_EQ(kept->item_num(), 0);
    // Id 1 is free again, so this push creates a new stack on the page it names.
    items.addItemByItemInfo(msg("id: 1 item_id: 900 item_num: 2 page: ITEM_PAGE_PET_PIECE"));
    EXPECT_EQ(items.getPageList(ITEM_PAGE_PET_PIECE).size(), 1);
}

// Sets up guns 5000 to 5003 with two stars each, of which 5002 is the one vice gun, and hands the
// player three of them. Gun 5000 is left unowned, for the tests that need a gun or a set to be
// missing.
class GunState : public StateTest {
protected:
    GunState() {
        for (const int id : {5003, 5002, 5001, 5000}) {
            for (const int star : {1, 2}) {
                tables.add("gun", {{"id", id},
                                   {"star", star},
                                   {"item_id", 1},
                                   {"is_main", id == 5002 ? 0 : 1},
                                   {"gun_group_type", id - 4999}});
            }
        }
        // Neither this gun, with group type -1, nor the next, without an item, appears in the list
        // of all guns.
        tables.add("gun", {{"id", 5004}, {"star", 1}, {"item_id", 1}, {"gun_group_type", -1}});
        tables.add("gun", {{"id", 5005}, {"star", 1}});
        // Star 2 is added before star 1 on purpose, so that a set has to be sorted by star to come
        // out right.
        tables.add("gun_group", {{"group_id", 1}, {"star", 2}, {"gun_ids", "5001;5002"}});
        tables.add("gun_group", {{"group_id", 1}, {"star", 1}, {"gun_ids", "5001;5002"}});
        tables.add("gun_group", {{"group_id", 2}, {"star", 1}, {"gun_ids", "5000;5001"}});
        tables.load();
        guns.setData(
            msg("list { id: 1 gun_id: 5001 star: 1 power: 10 } list { id: 2 gun_id: 5002 star: 1 power: 10 id_hero: 7 }"
                "list { id: 3 gun_id: 5003 star: 2 power: 10 }"));
    }

    WeaponManager& guns = state::weapon();
};

TEST_F(GunState, TheListOfAllGunsIsKeptInOrderInPlace) {
    // The handle is taken once, and the later writes must show through it. The full list ends with
    // 5000, which the player does not own, while main and vice hold owned guns. At equal power the
    // two-star 5003 leads.
    const auto lists = guns.getAllGunList();
    EXPECT_THAT(each(lists->all, &GunEntry::gun_id), ElementsAre(5003, 5001, 5002, 5000));
    EXPECT_THAT(each(lists->vice, &GunEntry::gun_id), ElementsAre(5002));

    // Powers are now 30, 20 and 10, and power weighs more than stars: 5003 drops to the end
    // despite its second star.
    guns.changeGunList(msg("list { id: 4 gun_id: 5000 star: 1 power: 20 }"));
    guns.updateData(msg("id: 1 gun_id: 5001 star: 1 power: 30"));
    EXPECT_THAT(each(lists->main, &GunEntry::gun_id), ElementsAre(5001, 5000, 5003));

    // The other player's list is kept apart, so the three main guns of the player stay as they
    // were.
    guns.setData(msg("list { id: 9 gun_id: 5003 star: 1 }"), true);
    EXPECT_THAT(each(guns.getAllGunList(true)->main, &GunEntry::gun_id), ElementsAre(5003));
    EXPECT_EQ(lists->main.size(), 3u);

    guns.setData(msg("list { id: 4 gun_id: 5000 star: 1 }"));
    EXPECT_THAT(each(lists->main, &GunEntry::gun_id), ElementsAre(5000));
}

// A garbled reply may name a gun or a star that no table has; the screens would trip on it, so it is left out.
TEST_F(GunState, AGunThatTheTablesDoNotKnowIsLeftOut) {
    // The tables know stars 1 and 2. A star above them or an unknown gun id is dropped, whereas
    // star 0 is accepted.
    guns.setData(
        msg("list { id: 1 gun_id: 5001 star: 2147483647 } list { id: 2 gun_id: 2147483647 star: 1 }"
            "list { id: 3 gun_id: 5003 star: 0 }"));
    EXPECT_FALSE(guns.getGun(1) || guns.getGun(2));
    EXPECT_TRUE(guns.getGun(3));

    guns.changeGunList(msg("list { id: 4 gun_id: 5000 star: 3 } list { id: 5 gun_id: 5000 star: 2 }"));
    // A reply merged into a held gun says so, as a push does; one that is left out changes nothing to tell.
    int told = 0;
    const Object listener;
    guns.changed.connect(&listener, [&] { ++told; });
    guns.updateData(msg("id: 3 gun_id: 5003 star: 2"));
    EXPECT_EQ(told, 1);
    // Both replies name a star outside the tables, one far below and one just above, so the gun
    // keeps its 2 stars and no signal is raised.
    guns.updateData(msg("id: 3 gun_id: 5003 star: -2147483648"));
    guns.updateData(msg("id: 3 gun_id: 5003 star: 3"));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(guns.getGun(4));
    EXPECT_EQ(guns.getGun(5)->star(), 2);
    EXPECT_EQ(guns.getGun(3)->star(), 2);
}

// Every write to the player's guns says so once, whichever road it comes by; another player's list is no news.
TEST_F(GunState, EachWriteToThePlayersGunsSaysSoOnce) {
    const ToldWrite writes[] = {
        {"a login's list", [&] { guns.setData(msg("list { id: 1 gun_id: 5001 star: 2 }")); }, 1},
        {"a push", [&] { guns.changeGunList(msg("list { id: 4 gun_id: 5000 star: 1 }")); }, 1},
        {"a reply", [&] { guns.updateData(msg("id: 1 gun_id: 5001 star: 2")); }, 1},
        {"another player's list", [&] { guns.setData(msg("list { id: 9 gun_id: 5003 star: 1 }"), true); }, 0},
    };
    expectEachTold(guns.changed, writes);
}

TEST_F(GunState, KnowsWhatAHeroCarriesAndIsGoodWith) {
    // Gun 5002 has group type 3, which is in the hero's list; 5001 has type 2, which is not.
    state::hero().seHeroList(msg("list { id: 7 adapt_guns: '13,4,3' }"));
    EXPECT_EQ(guns.getGunsByHero(7, GunKind::Vice)->id(), 2);
    EXPECT_FALSE(guns.getGunsByHero(7, GunKind::Main));
    EXPECT_EQ(state::hero().isGunAdept(7, 5002), 3);
    EXPECT_EQ(state::hero().isGunAdept(7, 5001), std::nullopt);

    // The hook reports a badge for everything, yet the missing main gun comes first and gives
    // PutOn. Once gun 1 is assigned to hero 7, Enhance is what remains.
    global().hooks.check_red = [](auto&&...) { return true; };
    EXPECT_EQ(guns.isCanGun(7), GunHint::PutOn);
    guns.updateData(msg("id: 1 gun_id: 5001 star: 1 power: 10 id_hero: 7"));
    EXPECT_EQ(guns.isCanGun(7), GunHint::Enhance);
}

TEST_F(GunState, ASetIsCompleteWithAllItsGuns) {
    // Gun 5001 belongs to both sets, and the result is keyed by group id with the lowest star in
    // front. Set 1 is complete with 5001 and 5002; set 2 lacks 5000.
    const auto sets = guns.getAllGunGroup(5001);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets.at(1).front()->star(), 1);
    EXPECT_TRUE(guns.isGunIdGroup(sets.at(1)));
    EXPECT_FALSE(guns.isGunIdGroup(sets.at(2)) || guns.isGunIdGroup(sets.at(1), true));
    // 500 is the beginning of the ids in the lists but not an id itself, so matching by part of
    // the text would fail here.
    EXPECT_THAT(guns.getAllGunGroup(500), IsEmpty());
}

using CompanionState = StateTest;

TEST_F(CompanionState, PushesAppendButRepliesOnlyOverwrite) {
    auto& pets = state::pet();
    pets.setPetList(msg("list { id: 1 pet_id: 6001 level: 1 }"));
    const auto kept = pets.getPetInfo(6001);
    // A reply about a pet that is not held is dropped, while a push with the same pet appends it.
    // The push also updates pet 1 through the handle taken before.
    pets.updatePetList(msg("id: 2 pet_id: 6002"));
    EXPECT_FALSE(pets.getPetInfo(2));
    pets.changePetList(msg("list { id: 2 pet_id: 6002 } list { id: 1 pet_id: 6001 level: 4 }"));
    EXPECT_EQ(std::tuple(pets.getPetList().size(), kept->level()), std::tuple(2, 4));
}

// Every write to the player's carriers that changes them says so once; another player's list is no news.
TEST_F(CompanionState, EachWriteToThePlayersCarriersSaysSoOnce) {
    auto& carriers = state::carrier();
    const ToldWrite writes[] = {
        {"a login's list", [&] { carriers.setCarrierList(msg("list { id: 1 carrier_id: 5001 }")); }, 1},
        {"a push", [&] { carriers.changeCarrierList(msg("list { id: 2 carrier_id: 5002 }")); }, 1},
        {"a reply", [&] { carriers.updateCarrierList(msg("id: 1 carrier_id: 5001 level: 3")); }, 1},
        {"a reply of one not held", [&] { carriers.updateCarrierList(msg("id: 9 carrier_id: 5009")); }, 0},
        {"another player's list", [&] { carriers.setCarrierList(msg("list { id: 8 carrier_id: 5001 }"), true); }, 0},
    };
    expectEachTold(carriers.changed, writes);
    // Carriers 1 and 2 count; neither the unheld 9 from the reply nor the other player's 8 was
    // taken in.
    EXPECT_EQ(carriers.getCarrierList().size(), 2);
    EXPECT_EQ(carriers.getCarrierInfo(1)->level(), 3);
}

// The same for the player's pets: the talent pop-up's wash reply goes in this way, and the lists follow it.
TEST_F(CompanionState, EachWriteToThePlayersPetsSaysSoOnce) {
    auto& pets = state::pet();
    const ToldWrite writes[] = {
        {"a login's list", [&] { pets.setPetList(msg("list { id: 1 pet_id: 6001 }")); }, 1},
        {"a push", [&] { pets.changePetList(msg("list { id: 2 pet_id: 6002 }")); }, 1},
        {"a reply",
         [&] { pets.updatePetList(msg("id: 1 pet_id: 6001 wash_exp: 3 temp_talents { list { index: 1 } }")); }, 1},
        {"a reply of one not held", [&] { pets.updatePetList(msg("id: 9 pet_id: 6009")); }, 0},
        {"another player's list", [&] { pets.setPetList(msg("list { id: 8 pet_id: 6001 }"), true); }, 0},
    };
    expectEachTold(pets.changed, writes);
    EXPECT_EQ(pets.getPetList().size(), 2);
    // The reply's fields must have reached the held pet, since a signal alone would not prove that
    // anything was stored.
    EXPECT_EQ(std::tuple(pets.getPetInfo(1)->wash_exp(), pets.getPetInfo(1)->temp_talents().list_size()),
              std::tuple(3, 1));
}

TEST_F(CompanionState, ATypeMayPresupposeAnotherAtSomeLevel) {
    // The carrier list takes its armature name from the monster row with the same id.
    for (const int id : {5001, 5002}) tables.add("monster", {{"id", id}, {"resource_name", "tank"}});
    // Two star rows of one carrier must still give a single entry in the armature list.
    for (const int star : {1, 2}) {
        tables.add("carrier",
                   {{"id", 5002}, {"star", star}, {"quality", 10}, {"preposing_id", 5001}, {"preposing_lv", 20}});
    }
    tables.add("carrier", {{"id", 5001}, {"star", 1}, {"quality", 10}});
    tables.load();
    auto& carriers = state::carrier();
    EXPECT_THAT(carriers.getCarrierArmature(),
                ElementsAre(testing::FieldsAre(5001, "tank"), testing::FieldsAre(5002, "tank")));

    const auto advanced = csv<CarrierRow>(5002, 1, 10);
    // Carrier 5001 presupposes nothing, so it passes even with no carrier held.
    EXPECT_TRUE(carriers.isPreposingOK(csv<CarrierRow>(5001, 1, 10)));
    // Level 19 is one short of the 20 that 5002 asks of 5001; the reply below raises it to exactly
    // 20, which is enough. The other player holds no carrier, so the same question fails for him.
    carriers.setCarrierList(msg("list { id: 1 carrier_id: 5001 level: 19 }"));
    EXPECT_FALSE(carriers.isPreposingOK(advanced));
    carriers.updateCarrierList(msg("id: 1 carrier_id: 5001 level: 20"));
    EXPECT_TRUE(carriers.isPreposingOK(advanced));
    EXPECT_FALSE(carriers.isPreposingOK(advanced, true));
}

}  // namespace
}  // namespace korvane
