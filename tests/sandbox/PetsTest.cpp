/*
 * Takes the veteran's pets through making, upgrading, fight slots, talent washing and adventures.
 * Helpers turn a pet's configured number into the id that requests need, and change the role
 * directly where playing up to a state would take too long. Most tests pair refused requests with
 * accepted ones and then compare costs or lists, so a refusal that still charged something would
 * show. Adventures depend on the clock: events gather with time, and the pets stay bound to their
 * spot until the adventure is ended.
 */
#include <set>

#include "app/comm/PetGrowth.h"
#include "app/csv/rows/PetRow.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::ElementsAre;

// The veteran lacks the last pet, which asks for pet 1502 at level 20 first, and has that.
constexpr int kUnmade = 1504;
constexpr int kBefore = 1502;
constexpr int kHound = 1501;
constexpr int kHour = 60 * 60;

class PetsTest : public support::SandboxTest {
protected:
    void SetUp() override { logIn(kVeteran); }

    // Returns a copy, so a value read before a request stays as it was for comparison afterwards.
    // The veteran must have the pet, as the result of findBy is dereferenced directly.
    PetInfo pet(int pet_id) {
        PetInfo copy;
        edit([&](Role& role) { copy = *findBy(role.pets(), &PetInfo::pet_id, pet_id); });
        return copy;
    }

    // Changes the stored pet without any price, limit or push, under the same condition that the
    // veteran has it.
    void setPet(int pet_id, const std::function<void(PetInfo&)>& change) {
        edit([&](Role& role) { change(*findBy(role.pets(), &PetInfo::pet_id, pet_id)); });
    }

    int onHound(int cmd) { return request(cmd, PROTO<Int64ID>(pet(kHound).id())).error; }

    // The index counts from 1, while the talents in a list count from 0: lock(1, 1) locks talent
    // 0.
    int lock(int index, int locked) {
        PetTalnetLockReq body;
        body.set_id_pet(pet(kHound).id());
        body.set_index(index);
        body.set_lock(locked);
        return request(PET_TALENT_LOCK, body).error;
    }

    // Takes configured pet numbers and sends the matching ids. A 0 in the list is sent as an empty
    // place, and places beyond the list are left unset.
    int start(int spot, std::vector<int> pet_ids, int hours = 1) {
        AdventureStartReq body;
        body.set_index(spot);
        body.set_cost_time(hours);
        if (pet_ids.size() > 0) body.set_id_pet1(pet_ids[0] ? pet(pet_ids[0]).id() : 0);
        if (pet_ids.size() > 1) body.set_id_pet2(pet_ids[1] ? pet(pet_ids[1]).id() : 0);
        return request(PET_ADVENTURE_START, body).error;
    }

    Reply end(int spot) { return request(PET_ADVENTURE_END, PROTO<Int32ID>(spot)); }
    AdventureInfoEventList adventures() { return ask<AdventureInfoEventList>(PET_ADVENTURE_INFO_GET); }
};

TEST_F(PetsTest, APetIsMadeOnceItsForerunnerHasTheLevelWithFiveTalents) {
    EXPECT_EQ(pet(kBefore).level(), 20) << "ready";
    // One level short of the requirement, so this and the next creation together show that level
    // 20 itself is enough.
    setPet(kBefore, [](PetInfo& before) { before.set_level(19); });
    EXPECT_EQ(request(PET_MAKE, PROTO<Int32ID>(kUnmade)).error, ERROR_PET_PRE_LEVEL);
    setPet(kBefore, [](PetInfo& before) { before.set_level(20); });
    const auto made = ask<PetInfo>(PET_MAKE, PROTO<Int32ID>(kUnmade));
    EXPECT_EQ(std::tuple(made.pet_id(), made.star(), made.quality()), std::tuple(kUnmade, 1, 10));
    EXPECT_EQ(made.talents().list_size(), korvane::PetGrowth::kTalentSlots);
    EXPECT_EQ(pushed<PetInfoList>(PET_CHANGE_NOTIFY).list(0).id(), made.id()) << "pushed before the reply";
    // Exactly 30 pieces are gone, so the refused attempt at level 19 cost none.
    EXPECT_EQ(owned(1704), 999 - 30);
    EXPECT_EQ(request(PET_MAKE, PROTO<Int32ID>(kUnmade)).error, ERROR_PET_SAME_NAME);
    EXPECT_EQ(request(PET_MAKE, PROTO<Int32ID>(1599)).error, ERROR_PET_CONFIG);
}

TEST_F(PetsTest, QualityAndStarsArePricedByThePresentRowAndStopAtTheTop) {
    const auto coins = sandbox.account(kVeteran).money();
    const auto better = ask<PetInfo>(PET_QUALITY_UP, PROTO<Int64ID>(pet(kHound).id()));
    EXPECT_EQ(better.quality(), 20);
    // Both prices belong to the quality held before the step, 10, and not to the 20 it leads to.
    EXPECT_EQ(std::tuple(owned(1751), sandbox.account(kVeteran).money()), std::tuple(999 - 30, coins - 500000));
    const auto starred = ask<PetInfo>(PET_STAR_UP, PROTO<Int64ID>(pet(kHound).id()));
    // Raising the star keeps the quality reached just before.
    EXPECT_EQ(std::tuple(starred.star(), starred.quality()), std::tuple(2, 20));
    EXPECT_EQ(owned(1702), 999 - 30);
    EXPECT_GT(starred.attrs().power(), better.attrs().power());

    setPet(kHound, [](PetInfo& hound) {
        hound.set_quality(40);
        hound.set_star(5);
    });
    EXPECT_EQ(onHound(PET_QUALITY_UP), ERROR_PET_QUALITY_MAX);
    EXPECT_EQ(onHound(PET_STAR_UP), ERROR_PET_STAR_MAX);
    // Back to one star, so that the refusal below comes from the missing pieces and not from the
    // star limit.
    setPet(kHound, [](PetInfo& hound) { hound.set_star(1); });
    edit([](Role& role) { pay(role, 1702, amountOwned(role, 1702)); });
    EXPECT_EQ(onHound(PET_STAR_UP), ERROR_ITEM_NOT_ENOUGH);
}

TEST_F(PetsTest, TheFightSlotsStartEmptyAndKeepThreeDistinctPets) {
    EXPECT_THAT(ask<Int64Array>(PET_BATTLE_LIST).array(), ElementsAre(0, 0, 0));
    Int64Array two;
    two.add_array(pet(kHound).id());
    two.add_array(pet(kBefore).id());
    ASSERT_EQ(request(PET_TO_BATTLE, two).error, 0);
    // Two ids were sent, and the server fills the third slot with 0.
    EXPECT_THAT(ask<Int64Array>(PET_BATTLE_LIST).array(), ElementsAre(pet(kHound).id(), pet(kBefore).id(), 0));

    Int64Array twice;
    twice.add_array(pet(kHound).id());
    twice.add_array(0);
    twice.add_array(pet(kHound).id());
    EXPECT_EQ(request(PET_TO_BATTLE, twice).error, ERROR_PET_SAME_PLACE);
    Int64Array stranger;
    // An id that belongs to none of the veteran's pets. Neither this nor the doubled pet may
    // disturb the slots set before.
    stranger.add_array(12345);
    EXPECT_NE(request(PET_TO_BATTLE, stranger).error, 0);
    EXPECT_THAT(ask<Int64Array>(PET_BATTLE_LIST).array(), ElementsAre(pet(kHound).id(), pet(kBefore).id(), 0));
}

TEST_F(PetsTest, ThePetBadgeFlagsAnAdventureWhoseTimeIsUpAndAFightSlotThatAPetCouldTake) {
    const auto badges = [&] {
        PlayerFlag flags;
        edit([&](Role& role) { flags = role.flags(); });
        // First the adventure badge, then the fight slot badge.
        return std::pair(flags.pet_adventure_red(), flags.pet_to_battle_red());
    };
    EXPECT_EQ(badges(), std::pair(1, 1)) << "back from afar, and no pet fights";
    ASSERT_EQ(end(3).error, 0);
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).pet_adventure_red(), 0);

    Int64Array two;
    two.add_array(pet(kHound).id());
    two.add_array(pet(kBefore).id());
    ASSERT_EQ(request(PET_TO_BATTLE, two).error, 0);
    EXPECT_EQ(badges(), std::pair(0, 1)) << "a slot is free and pet 1503 stands in none";
    // Extends the same list to three ids. With no free slot left, the second badge goes out.
    two.add_array(pet(1503).id());
    ASSERT_EQ(request(PET_TO_BATTLE, two).error, 0);
    EXPECT_EQ(badges(), std::pair(0, 0));

    sandbox.setTime(1'000'000);
    ASSERT_EQ(start(1, {kHound}), 0);
    // One second before the hour is over. The badge must still be off here and on at exactly 3600
    // seconds, so the end time itself counts as due.
    sandbox.setTime(1'000'000 + kHour - 1);
    // Gives the server a request at the new time before the flags are read.
    adventures();
    EXPECT_EQ(badges().first, 0) << "still out";
    sandbox.setTime(1'000'000 + kHour);
    adventures();
    EXPECT_EQ(badges().first, 1) << "due at its end";
}

TEST_F(PetsTest, AWashRollsTheUnlockedTalentsIntoASetThatWaitsAndCostsMoreForEachLock) {
    ASSERT_EQ(pet(kHound).talents().list_size(), 5);
    ASSERT_EQ(lock(1, 1), 0);
    ASSERT_EQ(lock(2, 1), 0);
    const auto kept = pet(kHound).talents();
    const int diamonds = sandbox.account(kVeteran).point();
    const auto washed = ask<PetInfo>(PET_TALENT_WASH, PROTO<Int64IDValue>(pet(kHound).id(), 0));
    // Two locks make 20 + 2 * 20 = 60.
    EXPECT_EQ(sandbox.account(kVeteran).point(), diamonds - 60) << "20 diamonds and 20 more for each lock";
    // The roll goes into a separate set and the pet keeps its present talents until the set is
    // saved or dropped.
    ASSERT_EQ(washed.temp_talents().list_size(), 5);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(washed.temp_talents().list(i).SerializeAsString(), kept.list(i).SerializeAsString()) << "locked";
    EXPECT_EQ(washed.wash_exp(), 1);
    EXPECT_EQ(sandbox.account(kVeteran).point(), diamonds - 60);
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).pet_talent_wash_times(), 1);

    EXPECT_EQ(lock(3, 1), ERROR_PET_PRE_WASH_EXIST) << "no locks while a set waits";
    EXPECT_EQ(onHound(PET_TALENT_WASH), ERROR_PET_PRE_WASH_EXIST);
    // The value 1 takes the waiting set over and 0 drops it. Either way nothing waits afterwards,
    // which opens locking and washing again.
    const auto saved = ask<PetInfo>(PET_TALENT_WASH_SAVE, PROTO<Int64IDValue>(pet(kHound).id(), 1));
    EXPECT_EQ(saved.talents().SerializeAsString(), washed.temp_talents().SerializeAsString());
    EXPECT_EQ(saved.temp_talents().list_size(), 0);
    EXPECT_EQ(request(PET_TALENT_WASH_SAVE, PROTO<Int64IDValue>(pet(kHound).id(), 1)).error, ERROR_REQUEST_PARAM_ERROR)
        << "nothing waits";

    ASSERT_EQ(request(PET_TALENT_WASH, PROTO<Int64IDValue>(pet(kHound).id(), 0)).error, 0);
    const auto dropped = ask<PetInfo>(PET_TALENT_WASH_SAVE, PROTO<Int64IDValue>(pet(kHound).id(), 0));
    EXPECT_EQ(dropped.talents().SerializeAsString(), saved.talents().SerializeAsString());

    // Full luck gives one talent of the top grade.
    setPet(kHound, [](PetInfo& hound) { hound.set_wash_exp(korvane::PetGrowth::kMaxWashLuck); });
    const auto lucky = ask<PetInfo>(PET_TALENT_WASH, PROTO<Int64IDValue>(pet(kHound).id(), 0));
    // The full luck is used up by this wash and starts again from 0.
    EXPECT_EQ(lucky.wash_exp(), 0);
    // Talents 0 and 1 are locked, so entry 2 is the first that was rolled. The last digit of a
    // talent's id is its grade: an id ending in 4 is of grade 4.
    EXPECT_EQ(lucky.temp_talents().list(2).talent_id() % 10, 4) << "grade 4";
    // Drops the waiting set, because the locks tried next would otherwise be refused for its sake.
    ASSERT_EQ(request(PET_TALENT_WASH_SAVE, PROTO<Int64IDValue>(pet(kHound).id(), 0)).error, 0);

    // With the two locks from the beginning this makes three and then four of five, so the fifth
    // is the one refused.
    ASSERT_EQ(lock(3, 1), 0);
    ASSERT_EQ(lock(4, 1), 0);
    EXPECT_EQ(lock(5, 1), ERROR_PET_LOCK_MAX) << "one stays open to washing";
    // Sets today's count to its maximum, which spares the test from washing that often.
    edit([](Role& role) { role.flags().set_pet_talent_wash_times(role.flags().pet_talent_wash_times_max()); });
    EXPECT_EQ(onHound(PET_TALENT_WASH), ERROR_TODAY_TIMES_MAX);
}

TEST_F(PetsTest, TheVeteransLastPetIsBackFromTheFarthestSpotAndItsRewardsComeOnce) {
    const auto list = adventures();
    ASSERT_EQ(list.list_size(), 1);
    const auto& info = list.list(0).info();
    EXPECT_EQ(std::tuple(info.map_id(), info.cost_time(), info.id_pet1()), std::tuple(3, 1, pet(1503).id()));
    int now = 0;
    edit([&](Role& role) { now = role.world.now(); });
    EXPECT_LE(info.end_time(), now);
    // One event each quarter of an hour gives 4 for an adventure of one hour.
    EXPECT_EQ(list.list(0).events_size(), 4) << "all of its hour's";
    // The time is up, but the pet stays bound until the adventure is ended. After end(3) the same
    // start succeeds.
    EXPECT_EQ(start(1, {1503}), ERROR_PET_ALREADY_IN_ADVENTURE);

    const auto coins = sandbox.account(kVeteran).money();
    const auto collected = end(3);
    ASSERT_EQ(collected.error, 0);
    EXPECT_GT(korvane::RESP<MissionRewardList>(collected.body).list_size(), 0);
    EXPECT_GT(sandbox.account(kVeteran).money(), coins);
    EXPECT_EQ(end(3).error, ERROR_PET_ADVENTURE_NOT_START) << "collected once";
    EXPECT_EQ(start(1, {1503}), 0) << "the pet is home";
}

TEST_F(PetsTest, AnAdventureMeetsEventsOnTheClockAndRewardsOnceWhenItIsDue) {
    ASSERT_EQ(end(3).error, 0) << "the veteran's own, out of the way";
    sandbox.setTime(1'000'000);
    EXPECT_EQ(start(1, {}), ERROR_PET_EMPTY);
    EXPECT_EQ(start(1, {kHound, kHound}), ERROR_PET_SAME_PLACE);
    EXPECT_EQ(start(1, {kHound}, 2), ERROR_REQUEST_PARAM_ERROR) << "1, 3 or 10 hours";
    ASSERT_EQ(start(1, {kHound, kBefore}), 0);
    // Pet 1503 is free, so it is the occupied spot that refuses. The next line turns this round,
    // with a free spot and a pet that is out.
    EXPECT_EQ(start(1, {1503}), ERROR_PET_ADVENTURE_STARTED);
    EXPECT_EQ(start(2, {kHound}), ERROR_PET_ALREADY_IN_ADVENTURE);

    sandbox.setTime(1'000'000 + 1800);
    auto list = adventures();
    ASSERT_EQ(list.list_size(), 1);
    // Refers into `list`, so it must not be read any more once `list` is assigned again below.
    const auto& info = list.list(0).info();
    EXPECT_EQ(std::tuple(info.map_id(), info.end_time(), info.base_id(), info.base_value(), info.base_money()),
              std::tuple(1, 1'000'000 + kHour, 1801, 2, 2000));
    // 1800 seconds hold two quarters of an hour, hence two events halfway through.
    EXPECT_EQ(list.list(0).events_size(), 2) << "one each quarter of an hour";

    // Ended early: the pets bring back what they have gathered so far, as the views list it, and the spot is open
    // again.
    const auto coinsOf = [](const AdventureInfoEvent& adventure) {
        std::int64_t coins = 0;
        // Adds up the coins from the same function that lists an adventure's rewards, so the
        // expected sum follows from the view and not from fixed numbers.
        for (const auto& reward : korvane::PetGrowth::rewardsOf(adventure)) {
            if (reward.item_id == REWARD_TYPE_MONEY) coins += reward.count;
        }
        return coins;
    };
    const auto early = sandbox.account(kVeteran).money();
    ASSERT_EQ(end(1).error, 0);
    // `list` was fetched at the same moment of the sandbox's clock, so it holds the events that
    // this early end pays for.
    EXPECT_EQ(sandbox.account(kVeteran).money(), early + coinsOf(list.list(0)));
    EXPECT_EQ(adventures().list_size(), 0);
    const auto coins = sandbox.account(kVeteran).money();

    ASSERT_EQ(start(1, {kHound, kBefore}), 0);
    // The second adventure started at 1,001,800, so this is exactly its end at 1,005,400, with all
    // 4 events.
    sandbox.setTime(1'000'000 + 1800 + kHour);
    list = adventures();
    ASSERT_EQ(list.list(0).events_size(), 4);
    const auto due_coins = coinsOf(list.list(0));
    const auto collected = end(1);
    ASSERT_EQ(collected.error, 0);
    EXPECT_EQ(sandbox.account(kVeteran).money(), coins + due_coins);
    EXPECT_GT(korvane::RESP<MissionRewardList>(collected.body).list_size(), 0);
    EXPECT_EQ(end(1).error, ERROR_PET_ADVENTURE_NOT_START) << "collected once";
    // The refused second end must leave the coins untouched.
    EXPECT_EQ(sandbox.account(kVeteran).money(), coins + due_coins);

    // One level below 50 closes the second spot, while the first still accepts the same pet.
    edit([](Role& role) { role.player().set_level(49); });
    EXPECT_EQ(start(2, {kHound}), ERROR_PLAYER_LEVEL_LESS);
    EXPECT_EQ(start(1, {kHound}), 0);
}

TEST_F(PetsTest, OnTheSecondSpotThePetsMeetBotsPetsAndAStrangerWhoseNameIsMarkup) {
    ASSERT_EQ(end(3).error, 0) << "the veteran's own, out of the way";
    // Fixes the random sequence before the adventure starts, so the meetings below come out the
    // same in each run.
    sandbox.seed(7);
    sandbox.setTime(2'000'000);
    ASSERT_EQ(start(2, {kHound}, 10), 0);
    sandbox.setTime(2'000'000 + 10 * kHour);
    const auto list = adventures();
    // Ten hours with four events each.
    ASSERT_EQ(list.list(0).events_size(), 40);
    std::set<std::string> met;
    for (const auto& event : list.list(0).events()) {
        // Only events of type 2 are checked for an opponent and a result; the others are passed
        // over.
        if (event.type() != 2) continue;
        EXPECT_FALSE(event.target_pet_name().empty());
        EXPECT_GT(event.target_pet_power(), 0);
        EXPECT_TRUE(event.result_id() == 1 || event.result_id() == 2);
        // A set keeps each name once, so the check below asks for two different opponents and not
        // just two fights.
        met.insert(event.target_name());
    }
    EXPECT_GE(met.size(), 2u);
    EXPECT_TRUE(std::ranges::any_of(met, [](const std::string& name) { return name.starts_with("<r>"); }))
        << "the first fight is with the stranger";
}

}  // namespace
}  // namespace sandbox
