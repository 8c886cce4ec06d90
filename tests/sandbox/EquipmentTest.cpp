/*
 * Plays the equipment requests of a logged-in cadet against the sandbox: putting pieces on,
 * strengthening them, splitting them, and feeding carriers and pets. A test takes a snapshot of
 * the bag or hero, sends a request, then compares the error or reply, the pushed hero and the
 * counts left in the bag. Steps within a test build on one another, because the amounts one
 * request leaves are where the next one starts, so moving a step changes the numbers after it.
 * Many expected costs are read from the tables or from EquipRules, while the cadet's starting
 * amounts are built into the literal counts.
 */
#include "app/comm/EquipRules.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/PetRow.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::Not;

// The tests depend on how many of these the cadet starts with. The sale below, for instance, takes
// 150 enhancement stones and expects 50 to remain, so the stack must begin at 200. Changing that
// account's bag means reworking the counts here.
constexpr int kBlueHelmet = 7005;
constexpr int kPurpleHelmet = 7013;
constexpr int kGoldenHelmet = 7017;
constexpr int kBlueHelmetShard = 7105;
constexpr int kWatch1 = 8000;
constexpr int kWatch3 = 8002;
constexpr int kManual1 = 8020;
constexpr int kEnhanceStone = 10000;
constexpr int kRefineStone = 9000;
constexpr int kBlueprint = 11001;
constexpr int kHeroChoiceBox = 4102;
constexpr int kMaterialBox = 4100;
constexpr int kFuel = 4010;
constexpr int kPetFood = 1801;

class EquipmentTest : public support::SandboxTest {
protected:
    void SetUp() override { logIn(kCadet); }

    // Runs read inside sandbox.edit, where the sandbox's tables can be reached, and carries the
    // result out through a local. The result type must be default constructible and assignable,
    // because the value exists before read fills it.
    template <class Read>
    auto fromTables(Read read) {
        decltype(read()) value{};
        sandbox.edit(kCadet, [&](Role&) { value = read(); });
        return value;
    }

    // Returns a copy, so it does not follow later requests; call it again to see their effect. The
    // account must own at least one hero.
    MercenaryInfo firstHero() {
        MercenaryInfo hero;
        sandbox.edit(kCadet, [&](Role& role) { hero = role.heroes()[0]; });
        return hero;
    }

    /// The first stack of that item in the bag.
    ItemInfo stack(int item_id) {
        // Stays a default item with id 0 when the bag holds none. Since putOn sends piece 0 to
        // take something off, a test that passes stack(...).id() on needs the item to be in the
        // bag.
        ItemInfo found;
        sandbox.edit(kCadet, [&](Role& role) {
            if (const auto* held = findBy(role.items(), &ItemInfo::item_id, item_id)) found = *held;
        });
        return found;
    }

    void give(int item_id, int count) {
        sandbox.edit(kCadet, [&](Role& role) { grant(role, item_id, count); });
    }

    // The piece is the id of the stack in the bag, not the item id, and 0 asks to empty the slot.
    // The command decides which slots are meant: ITEM_PUT_ON is used here for the regular ones and
    // ITEM_EQUIP_SPECIAL_PUT_OPN for accessories. Just the error comes back; the changed hero is
    // read with pushedHero.
    int putOn(int cmd, std::int64_t piece, int pos) {
        ItemPutOnReq body;
        body.set_id_item(piece);
        body.set_id_hero(firstHero().id());
        body.set_pos(pos);
        return request(cmd, body).error;
    }

    // Reads the hero as the client was told of it, not as the sandbox stores it, so it also proves
    // that the change was announced. It needs a request before it that pushed a hero.
    MercenaryInfo pushedHero() { return pushed<MercenaryInfoList>(HERO_CHANGE_NOTIFY).list(0); }
};

TEST_F(EquipmentTest, BoxesOpenByDrawOrChoiceItemsSellForTheirPriceAndFragmentsCompose) {
    // For this box the second value is how many to open. The stack holds 5, so 6 is refused, and
    // opening 2 gives two rewards and leaves 3.
    const auto box = stack(kMaterialBox);
    EXPECT_EQ(request(ITEM_USE, PROTO<Int64IDValue>(box.id(), 6)).error, ERROR_ITEM_NOT_ENOUGH);
    const auto drawn = ask<MissionRewardList>(ITEM_USE, PROTO<Int64IDValue>(box.id(), 2));
    EXPECT_EQ(drawn.list_size(), 2);
    EXPECT_EQ(owned(kMaterialBox), 3);
    EXPECT_THAT(heardCommands(), Contains(ITEM_REMOVE_NOTIFY));

    // For a choice box the same value carries the id of the item picked instead of a count. The
    // stone's id is therefore refused, while 20101 yields five of that piece.
    const auto choice = stack(kHeroChoiceBox);
    EXPECT_EQ(request(ITEM_USE, PROTO<Int64IDValue>(choice.id(), kEnhanceStone)).error, ERROR_REQUEST_PARAM_ERROR)
        << "not among its contents";
    const int piece = 20101;
    const auto before = owned(piece);
    const auto chosen = ask<MissionRewardList>(ITEM_USE, PROTO<Int64IDValue>(choice.id(), piece));
    EXPECT_EQ(std::tuple(chosen.list(0).type_id(), chosen.list(0).num()), std::tuple(piece, 5));
    EXPECT_EQ(owned(piece), before + 5);
    EXPECT_EQ(owned(kHeroChoiceBox), 1);
    EXPECT_EQ(request(ITEM_USE, PROTO<Int64IDValue>(stack(kEnhanceStone).id(), 1)).error, ERROR_ITEM_USE_FAIL);

    // Both the price and the balance are taken before the sale. Of 200 stones 150 are sold, which
    // leaves 50, so 51 is the smallest amount that must be refused.
    const auto stones = stack(kEnhanceStone);
    const auto coins = sandbox.account(kCadet).money();
    ItemSellReq sale;
    sale.set_id(stones.id());
    sale.set_item_count(150);
    EXPECT_EQ(ask<ItemInfo>(ITEM_SELL, sale).item_num(), 50);
    EXPECT_EQ(sandbox.account(kCadet).money(), coins + 150 * stones.price());
    sale.set_item_count(51);
    EXPECT_EQ(request(ITEM_SELL, sale).error, ERROR_ITEM_NOT_ENOUGH);

    // The counts below hold just for a price of 10 shards, hence the assertion. With 12 shards,
    // two helmets would need 20 and are refused; one takes 10, leaves 2 and brings the helmets
    // from 1 to 2.
    const int needed = fromTables([] { return csv<ItemRow>(kBlueHelmetShard)->mixture_count(); });
    ASSERT_EQ(needed, 10);
    EXPECT_EQ(request(ITEM_COMBO, PROTO<Int32IDValue>(kBlueHelmetShard, 2)).error, ERROR_ITEM_NOT_ENOUGH);
    const auto made = ask<MissionRewardList>(ITEM_COMBO, PROTO<Int32IDValue>(kBlueHelmetShard, 1));
    EXPECT_EQ(std::tuple(made.list(0).type_id(), made.list(0).num()), std::tuple(kBlueHelmet, 1));
    EXPECT_EQ(std::tuple(owned(kBlueHelmetShard), owned(kBlueHelmet)), std::tuple(2, 2));
    EXPECT_EQ(request(ITEM_COMBO, PROTO<Int32IDValue>(kEnhanceStone, 1)).error, ERROR_ITEM_CANNOT_COMBO);
}

TEST_F(EquipmentTest, APieceGoesOnItsOwnSlotAndBackToTheBagAndTheSuitCounts) {
    // Keeps the id for the whole test: the piece has the same id on the hero as in the bag,
    // although the bag no longer counts it once it is worn.
    const auto helmet = stack(kBlueHelmet);
    EXPECT_EQ(putOn(ITEM_PUT_ON, helmet.id(), 2), ERROR_EQUIP_POS_NOT_SAME);
    EXPECT_EQ(putOn(ITEM_PUT_ON, 0, 1), ERROR_EQUIP_NOT_EXIST) << "nothing to take off";
    const int power = firstHero().attrs().power();
    ASSERT_EQ(putOn(ITEM_PUT_ON, helmet.id(), 1), 0);
    EXPECT_EQ(pushedHero().equip_list().list(0).id(), helmet.id());
    EXPECT_GT(pushedHero().attrs().power(), power);
    EXPECT_EQ(owned(kBlueHelmet), 0);
    // The next item id is the piece of the same suit for slot 2. The suit list then has one entry
    // whose value, 2, is the number of its pieces worn.
    ASSERT_EQ(putOn(ITEM_PUT_ON, stack(kBlueHelmet + 1).id(), 2), 0);
    ASSERT_EQ(pushedHero().suit_list().array_size(), 1);
    EXPECT_EQ(pushedHero().suit_list().array(0).value(), 2);
    EXPECT_GT(pushedHero().suit_adds_percent().list_size(), 0);

    // Slot 1 is still taken, so the blue helmet returns to the bag. The two worn pieces now belong
    // to different suits, which makes two entries in the suit list.
    ASSERT_EQ(putOn(ITEM_PUT_ON, stack(kPurpleHelmet).id(), 1), 0) << "changes places with the blue one";
    EXPECT_EQ(owned(kBlueHelmet), 1);
    EXPECT_EQ(pushedHero().suit_list().array_size(), 2);
    // Piece 0 empties slot 1. The same request was refused at the start of the test, when nothing
    // was worn there.
    ASSERT_EQ(putOn(ITEM_PUT_ON, 0, 1), 0);
    EXPECT_EQ(owned(kPurpleHelmet), 2);
    EXPECT_EQ(pushedHero().equip_list().list_size(), 1);

    // A watch fits slot 5 but not slot 6. The hero records an accessory by item id, unlike a
    // regular piece, which is listed with its own id. The bag starts with 3 of the first watch:
    // wearing one leaves 2, and swapping in the other kind brings it back to 3.
    EXPECT_EQ(putOn(ITEM_EQUIP_SPECIAL_PUT_OPN, stack(kWatch1).id(), 6), ERROR_EQUIP_POS_NOT_SAME);
    ASSERT_EQ(putOn(ITEM_EQUIP_SPECIAL_PUT_OPN, stack(kWatch1).id(), 5), 0);
    EXPECT_EQ(pushedHero().equip_special_1(), kWatch1);
    EXPECT_EQ(owned(kWatch1), 2);
    ASSERT_EQ(putOn(ITEM_EQUIP_SPECIAL_PUT_OPN, stack(kWatch3).id(), 5), 0);
    EXPECT_EQ(std::tuple(owned(kWatch1), owned(kWatch3)), std::tuple(3, 1));
}

TEST_F(EquipmentTest, ASlotRisesForItsPriceUpToThePlayersLevel) {
    const auto hero = firstHero();
    const auto cost = *fromTables([] { return EquipRules::enhanceCost(1, 0); });
    const auto coins = sandbox.account(kCadet).money();
    ASSERT_EQ(request(HERO_EQUIP_POS_UP, PROTO<Int64IDValue>(hero.id(), 1)).error, 0);
    EXPECT_EQ(pushedHero().equip_pos_list().list(0).lv(), 1) << "pushed before the reply";
    EXPECT_EQ(sandbox.account(kCadet).money(), coins - cost.money);
    EXPECT_EQ(request(HERO_EQUIP_POS_UP, PROTO<Int64IDValue>(hero.id(), 7)).error, ERROR_REQUEST_PARAM_ERROR);

    // Writes the level directly instead of paying for forty rises. List index 0 is slot 1 of the
    // requests.
    sandbox.edit(kCadet, [](Role& role) { role.heroes()[0].mutable_equip_pos_list()->mutable_list(0)->set_lv(40); });
    EXPECT_EQ(request(HERO_EQUIP_POS_UP, PROTO<Int64IDValue>(hero.id(), 1)).error, ERROR_EQUIP_POS_UP_LIMIT);
    // Slot 2 is still at level 0, so the empty purse is what stops it; slot 1 could be refused for
    // its level. The last check shows that the refused rise left the slot as it was.
    sandbox.edit(kCadet, [](Role& role) { role.player().set_money(0); });
    EXPECT_EQ(request(HERO_EQUIP_POS_UP, PROTO<Int64IDValue>(hero.id(), 2)).error, ERROR_MONEY_NOT_ENOUGH);
    EXPECT_EQ(firstHero().equip_pos_list().list(1).lv(), 0);
}

TEST_F(EquipmentTest, RefineQualityUpAndAccessoryStarsPayTheirCosts) {
    // This copy from before the refinement is needed later: its attrs_next is the preview that the
    // refined piece's attrs must equal, and its stone cost is what must have been paid.
    auto purple = stack(kPurpleHelmet);
    ASSERT_EQ(purple.equip_info().refine_lv(), 1);
    ASSERT_EQ(purple.equip_info().refine_equip_cost(), 0);
    const auto stones = owned(kRefineStone);
    auto refined = ask<ItemInfo>(ITEM_EQUIP_REFINE, PROTO<Int64ID>(purple.id()));
    EXPECT_EQ(refined.equip_info().refine_lv(), 2);
    EXPECT_EQ(owned(kRefineStone), stones - purple.equip_info().refine_stone_cost());
    EXPECT_EQ(refined.equip_info().attrs().list(0).value(), purple.equip_info().attrs_next().list(0).value());
    // Jumps to level 4, where the next step also consumes a second copy of the piece, unlike the
    // first step, whose equip cost is asserted to be 0.
    sandbox.edit(kCadet, [&](Role& role) {
        findBy(role.items(), &ItemInfo::id, purple.id())->mutable_equip_info()->set_refine_lv(4);
    });
    ASSERT_EQ(owned(kPurpleHelmet), 2);
    // Two copies are held, so the other one is eaten and the piece being refined keeps its id. The
    // next attempt finds no copy but the piece itself and is refused.
    EXPECT_EQ(request(ITEM_EQUIP_REFINE, PROTO<Int64ID>(purple.id())).error, 0) << "eats the other copy";
    EXPECT_EQ(stack(kPurpleHelmet).id(), purple.id());
    EXPECT_EQ(request(ITEM_EQUIP_REFINE, PROTO<Int64ID>(purple.id())).error, ERROR_ITEM_REFINE_NOT_ENOUGH)
        << "never the piece itself";
    EXPECT_EQ(request(ITEM_EQUIP_REFINE, PROTO<Int64ID>(stack(kBlueHelmet).id())).error, 0) << "blue refines too";
    EXPECT_EQ(request(ITEM_EQUIP_QUALITY_UP, PROTO<Int64ID>(stack(kBlueHelmet).id())).error, ERROR_EQUIP_NO_QUALITY_UP);

    const auto up = *fromTables([] { return EquipRules::qualityUpOf(kPurpleHelmet); });
    const auto blueprints = owned(kBlueprint);
    // The piece keeps its id and its refine level, 5 after the two steps from 4 and the direct
    // edit, and just its item id changes to the golden helmet's.
    const auto raised = ask<ItemInfo>(ITEM_EQUIP_QUALITY_UP, PROTO<Int64ID>(purple.id()));
    EXPECT_EQ(std::tuple(raised.id(), raised.item_id(), raised.equip_info().refine_lv()),
              std::tuple(purple.id(), kGoldenHelmet, 5));
    EXPECT_EQ(owned(kBlueprint), blueprints - up.pieces.at(0).count);

    ASSERT_EQ(putOn(ITEM_EQUIP_SPECIAL_PUT_OPN, stack(kWatch1).id(), 5), 0);
    EquipStarUpReq feed;
    feed.set_id_mercenary(firstHero().id());
    feed.set_pos(5);
    const auto watches = stack(kWatch1);
    // The list is a flat run of id and count pairs. Naming the same stack twice makes the counts
    // add up to 2, all that the bag has left. The manual does not fit the slot and spoils the
    // whole list, and the watches must still be 2 afterwards, so nothing may be taken before every
    // entry is checked.
    feed.set_id_nums(fmt::format("{};1;{};1;{};1", watches.id(), watches.id(), stack(kManual1).id()));
    EXPECT_EQ(request(ITEM_EQUIP_STAR_UP, feed).error, ERROR_EQUIP_POS_NOT_SAME);
    EXPECT_EQ(owned(kWatch1), 2);
    feed.set_id_nums(fmt::format("{};1;{};1", watches.id(), watches.id()));
    const auto grown = ask<Int32IDValue>(ITEM_EQUIP_STAR_UP, feed);
    const auto expected = fromTables([] { return EquipRules::feedAccessory(kWatch1, 0, 20); });
    EXPECT_EQ(std::tuple(grown.id(), pushedHero().equip_special_1(), pushedHero().equip_special_exp_1()),
              std::tuple(expected.item_id, expected.item_id, expected.exp));
    EXPECT_EQ(owned(kWatch1), 0);
    feed.set_id_nums("1;x");
    EXPECT_EQ(request(ITEM_EQUIP_STAR_UP, feed).error, ERROR_REQUEST_PARAM_ERROR);
}

TEST_F(EquipmentTest, SplitsGiveTheirPoolsAndStonesAndAResetGivesTheEnhancementMaterialsBack) {
    const auto purple = stack(kPurpleHelmet);
    // The stones a split returns depend on the refine level. Level 4 lies three steps above level
    // 1, and those steps give back 1 + 2 + 3 = 6 stones.
    sandbox.edit(kCadet, [&](Role& role) {
        findBy(role.items(), &ItemInfo::id, purple.id())->mutable_equip_info()->set_refine_lv(4);
    });
    const auto stones = owned(kRefineStone);
    Int64Array split;
    split.add_array(purple.id());
    split.add_array(purple.id());
    EXPECT_EQ(request(ITEM_EQUIP_SPLIT, split).error, ERROR_REQUEST_PARAM_ERROR) << "the same piece twice";
    // Replaces the repeated entry, so the same message now names two different pieces. The purple
    // count falling from 2 to 1 shows that the refused request consumed nothing.
    split.set_array(1, stack(kBlueHelmet).id());
    const auto returns = ask<MissionRewardList>(ITEM_EQUIP_SPLIT, split);
    EXPECT_EQ(owned(kRefineStone), stones + 1 + 2 + 3);
    EXPECT_EQ(std::tuple(owned(kBlueHelmet), owned(kPurpleHelmet)), std::tuple(0, 1));
    EXPECT_THAT(heardCommands(), Contains(ITEM_ADD_NOTIFY));
    EXPECT_GE(returns.list_size(), 2);
    EXPECT_EQ(request(ITEM_EQUIP_SPLIT, PROTO<Int64Array>()).error, ERROR_REQUEST_PARAM_ERROR);
    Int64Array stone;
    stone.add_array(stack(kEnhanceStone).id());
    EXPECT_EQ(request(ITEM_EQUIP_SPLIT, stone).error, ERROR_ITEM_CANNOT_SPLIT);

    GunInfo gun;
    sandbox.edit(kCadet, [&](Role& role) { gun = role.guns()[0]; });
    // Worked out for enhancement 15, so the cadet's first gun must start at that level for the
    // returned amount to match. After the reset its enhancement is 0 and a second reset has
    // nothing to give back.
    const auto expected = fromTables([&] { return EquipRules::gunResetReturns(gun.gun_id(), gun.star(), 15); });
    ASSERT_FALSE(expected.empty());
    const auto before = owned(expected[0].item_id);
    EXPECT_EQ(ask<GunInfo>(GUN_RESET, PROTO<Int64ID>(gun.id())).enhance(), 0);
    EXPECT_EQ(owned(expected[0].item_id), before + expected[0].count);
    EXPECT_EQ(request(GUN_RESET, PROTO<Int64ID>(gun.id())).error, ERROR_GUN_HAS_RESET);
}

TEST_F(EquipmentTest, ARefusalThatTheSandboxIsToldToGiveChangesNothing) {
    const auto helmet = stack(kBlueHelmet);
    // The refusal replaces the normal handling of the request, so neither a hero push nor a change
    // to the bag may follow, though the request itself would be valid.
    sandbox.disturb(ITEM_PUT_ON, {.refuse = ERROR_LOGIC});
    EXPECT_EQ(putOn(ITEM_PUT_ON, helmet.id(), 1), ERROR_LOGIC);
    EXPECT_THAT(heardCommands(), Not(Contains(HERO_CHANGE_NOTIFY)));
    EXPECT_EQ(owned(kBlueHelmet), 1);
}

TEST_F(EquipmentTest, ExperienceItemsRaiseCarriersToTheirCapAndPetsToThePlayersLevel) {
    CarrierInfo carrier;
    PetInfo pet;
    // The carrier is copied after its level is set, and the pet row is looked up here because the
    // tables are reached inside edit.
    sandbox.edit(kCadet, [&](Role& role) {
        role.carriers()[0].set_level(10);
        carrier = role.carriers()[0];
        pet = addPet(role, csvAll<PetRow>()[0]->id());
    });
    // Carriers are fed with the mercenary message, so id_mercenary holds the carrier's id.
    MercenaryLevelUp fuel;
    fuel.set_id_mercenary(carrier.id());
    fuel.set_item_id(kFuel);
    fuel.set_item_num(20);
    const auto fed = ask<CarrierInfo>(CARRIER_LEVEL_UP, fuel);
    EXPECT_GT(fed.level(), 10);
    EXPECT_EQ(pushed<CarrierInfoList>(CARRIER_CHANGE_NOTIFY).list(0).level(), fed.level());
    EXPECT_EQ(owned(kFuel), 0);
    // The cap comes from the row for the carrier's id, star and quality. Setting the level to it
    // directly avoids depending on how much experience the fuel gives.
    sandbox.edit(kCadet, [](Role& role) {
        auto& tank = role.carriers()[0];
        const auto row = csv<CarrierRow>(tank.carrier_id(), tank.star(), tank.quality());
        tank.set_level(row->intensify_lv());
    });
    // The earlier feeding used up the fuel, so one is granted to make sure that the level, not an
    // empty bag, causes the refusal. It must still be there afterwards.
    give(kFuel, 1);
    fuel.set_item_num(1);
    EXPECT_EQ(request(CARRIER_LEVEL_UP, fuel).error, ERROR_CARRIER_LEVEL_FULL_QUALITY) << "as an enhancement";
    EXPECT_EQ(owned(kFuel), 1);
    fuel.set_item_id(kPetFood);
    EXPECT_EQ(request(CARRIER_LEVEL_UP, fuel).error, ERROR_REQUEST_PARAM_ERROR) << "pet food";

    PetLevelUpReq food;
    food.set_id_pet(pet.id());
    food.set_item_id(kPetFood);
    // One more than the 20 held. Feeding exactly 20 then works and empties the stack, which is why
    // another is granted before the limit is tested.
    food.set_item_num(21);
    EXPECT_EQ(request(PET_LEVEL_UP, food).error, ERROR_ITEM_NOT_ENOUGH);
    food.set_item_num(20);
    EXPECT_GT(ask<PetInfo>(PET_LEVEL_UP, food).level(), 1);
    sandbox.edit(kCadet, [&](Role& role) { role.pet(pet.id()).set_level(role.player().level()); });
    give(kPetFood, 1);
    food.set_item_num(1);
    EXPECT_EQ(request(PET_LEVEL_UP, food).error, ERROR_PET_LEVEL_LIMIT);
}

TEST_F(EquipmentTest, TheVeteransFirstHeroWearsPiecesOnEnhancedSlotsAndTwoAccessories) {
    sandbox.edit(kVeteran, [](Role& role) {
        const auto& hero = role.heroes()[0];
        EXPECT_EQ(hero.equip_list().list_size(), EquipRules::kRegularSlots);
        EXPECT_GT(hero.equip_pos_list().list(0).lv(), 0);
        EXPECT_GT(hero.equip_list().list(0).equip_info().refine_lv(), 1);
        // The product is 0 if either accessory is missing, so one check covers both.
        EXPECT_GT(hero.equip_special_1() * hero.equip_special_2(), 0);
        EXPECT_GT(hero.suit_list().array_size(), 0);
        EXPECT_GE(role.items().size(), 500);
        EXPECT_EQ(role.guns()[0].enhance(), 15);
    });
}

}  // namespace
}  // namespace sandbox
