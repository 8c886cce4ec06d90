/*
 * Sends gun commands as the veteran and compares the reply's error or message with the stored
 * role, the items left over and the pushes heard on the way. A test usually brings a gun or a
 * stock to the edge of a rule with setGun() or keep(), sends a request, and then reads the gun
 * back with gun(). State carries over from step to step within a test, so a stock emptied early
 * still counts in the later checks. Reordering steps can therefore change which error is reported.
 */
#include "app/config/GameConfig.h"
#include "app/csv/rows/GunRow.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::ElementsAre;

// The veteran lacks the last gun of the table.
constexpr int kUnmade = 5045;
/// Of series 1: its star 3 asks for 30 pieces in 2 segments.
constexpr int kRifle = 5000;
// Taken before the common pieces when a star is raised.
constexpr int kRiflePiece = 5601;
// A remodel of the rifle's first position takes 2 of these.
constexpr int kModStuff = 5701;
// Raising the caps of the rifle's first position takes 30 of these.
constexpr int kModKit = 5801;
// Fills in for a gun's own pieces when these have run out.
constexpr int kCommonPiece = GameConfig::COMM_GUN_PIECE_ID;

class GunsTest : public support::SandboxTest {
protected:
    // The remainders expected below, such as 999 - 2, rest on the veteran's starting stock.
    void SetUp() override { logIn(kVeteran); }

    // Returns a copy, which later requests don't update, so call it again after a change. The role
    // must hold the gun, because the found pointer is dereferenced at once.
    GunInfo gun(int gun_id) {
        GunInfo copy;
        edit([&](Role& role) { copy = *findBy(role.guns(), &GunInfo::gun_id, gun_id); });
        return copy;
    }

    // Changes the stored record directly, without the price or the checks of a command. The gun
    // must be held here too.
    void setGun(int gun_id, const std::function<void(GunInfo&)>& change) {
        edit([&](Role& role) { change(*findBy(role.guns(), &GunInfo::gun_id, gun_id)); });
    }

    // Commands name a gun by its record id, not by its gun_id, so the id is looked up for each
    // call.
    int onGun(int cmd, int gun_id) { return request(cmd, PROTO<Int64ID>(gun(gun_id).id())).error; }
    // Positions count from 1 while the lists in GunInfo count from 0: position 1 is mod_values(0).
    int onPosition(int cmd, int position) {
        return request(cmd, PROTO<Int64IDValue>(gun(kRifle).id(), position)).error;
    }
};

TEST_F(GunsTest, AGunIsMadeOnceFromItsOwnPiecesAndPushedBeforeTheReply) {
    // The row is fetched inside edit() and carried out, to be used in the expectations further
    // down.
    const auto row = [&] {
        GunRow first;
        edit([&](Role&) { first = csv<GunRow>(kUnmade, 1); });
        return first;
    }();
    const auto pieces = owned(row->piece_id());
    // With no common pieces at hand, a success shows that the gun's own pieces paid for it.
    keep(kCommonPiece, 0);
    const auto made = ask<GunInfo>(GUN_MAKE, PROTO<Int32ID>(kUnmade));
    EXPECT_EQ(std::tuple(made.gun_id(), made.star(), made.mod_values_size() > 0), std::tuple(kUnmade, 1, true));
    // Kept in one variable because the two iterators can be compared only within the same
    // container. A missing push gives the end iterator, which is not less than the reply's
    // position, so that fails as well.
    const auto heard_in_order = heardCommands();
    EXPECT_LT(std::ranges::find(heard_in_order, GUN_CHANGE_NOTIFY),
              std::ranges::find(heard_in_order, korvane::replyCommand(GUN_MAKE)));
    EXPECT_EQ(pushed<GunInfoList>(GUN_CHANGE_NOTIFY).list(0).id(), made.id());
    EXPECT_EQ(owned(row->piece_id()), pieces - row->need_exp());

    EXPECT_EQ(request(GUN_MAKE, PROTO<Int32ID>(kUnmade)).error, ERROR_GUN_SAME_NAME);
    EXPECT_EQ(request(GUN_MAKE, PROTO<Int32ID>(20001)).error, ERROR_GUN_CONFIG) << "the carriers' gun is made by none";
    // Without the gun the check for a duplicate passes, and the next request gets as far as the
    // price.
    edit([](Role& role) { removeIf(role.guns(), [](const GunInfo& gun) { return gun.gun_id() == kUnmade; }); });
    // One piece below the price, with the common pieces still at 0.
    keep(row->piece_id(), row->need_exp() - 1);
    EXPECT_EQ(request(GUN_MAKE, PROTO<Int32ID>(kUnmade)).error, ERROR_ITEM_NOT_ENOUGH);
}

TEST_F(GunsTest, EnhancingPaysOneLevelUpToThePlayersAndNamesWhatIsShort) {
    // Starting from 9 makes this the step to level 10, whose price is checked below.
    setGun(kRifle, [](GunInfo& gun) { gun.set_enhance(9); });
    const auto coins = sandbox.account(kVeteran).money();
    const int power = gun(kRifle).power();
    const auto enhanced = ask<GunInfo>(GUN_ENHANCE, PROTO<Int64ID>(gun(kRifle).id()));
    EXPECT_EQ(enhanced.enhance(), 10);
    EXPECT_GT(enhanced.power(), power);
    EXPECT_EQ(sandbox.account(kVeteran).money(), coins - 10000) << "level 10 of series 1";
    EXPECT_EQ(owned(12000), 999 - 2);

    // The shortages pile up from here: one item, then two items, then money too. The error changes
    // each time, which pins down the one that wins when several apply.
    setGun(kRifle, [](GunInfo& gun) { gun.set_enhance(14); });
    keep(12001, 0);
    const auto one_short = request(GUN_ENHANCE, PROTO<Int64ID>(gun(kRifle).id()));
    EXPECT_EQ(one_short.error, ERROR_ITEM_NOT_ENOUGH);
    keep(12002, 0);
    EXPECT_EQ(onGun(GUN_ENHANCE, kRifle), ERROR_FACTORY_RES_NOT_ENOUGH) << "several to buy at once";
    keep(REWARD_TYPE_MONEY, 0);
    EXPECT_EQ(onGun(GUN_ENHANCE, kRifle), ERROR_MONEY_NOT_ENOUGH);
    // None of the three refusals may have moved the level.
    EXPECT_EQ(gun(kRifle).enhance(), 14);

    // Money is still 0 here, so this also shows that the level limit is reported ahead of the
    // price.
    setGun(kRifle, [](GunInfo& gun) { gun.set_enhance(80); });
    EXPECT_EQ(onGun(GUN_ENHANCE, kRifle), ERROR_PLAYER_LEVEL_LESS) << "the veteran is at level 80";
}

TEST_F(GunsTest, PiecesGoInBySegmentsOwnOnesFirstAndTheLastCompletesTheStar) {
    setGun(kRifle, [](GunInfo& gun) { gun.set_star(2); });
    // 20 pieces fill one segment of 15 and leave 5 towards the second, so star_exp becomes 20 and
    // segment 1 while the star stays at 2.
    keep(kRiflePiece, 20);
    keep(kCommonPiece, 0);
    const int power = gun(kRifle).power();
    const auto part = ask<GunInfo>(GUN_STAR_UP, PROTO<Int64ID>(gun(kRifle).id()));
    EXPECT_EQ(std::tuple(part.star(), part.star_exp(), part.segment()), std::tuple(2, 20, 1)) << "a segment is 15";
    EXPECT_GT(part.power(), power) << "a segment raises the values a share of the way";
    EXPECT_EQ(owned(kRiflePiece), 0);

    // The star asks for 30 and holds 20, so 10 of these 40 are used and 30 remain.
    keep(kCommonPiece, 40);
    const auto full = ask<GunInfo>(GUN_STAR_UP, PROTO<Int64ID>(gun(kRifle).id()));
    // Progress starts again from zero once the star is complete.
    EXPECT_EQ(std::tuple(full.star(), full.star_exp(), full.segment()), std::tuple(3, 0, 0));
    EXPECT_EQ(owned(kCommonPiece), 30) << "only the 10 that the star lacked";
    EXPECT_EQ(pushed<GunInfoList>(GUN_CHANGE_NOTIFY).list(0).star(), 3);

    keep(kCommonPiece, 0);
    EXPECT_EQ(onGun(GUN_STAR_UP, kRifle), ERROR_ITEM_NOT_ENOUGH);
    // No pieces are left at this point, so the highest star is reported ahead of the shortage.
    setGun(kRifle, [](GunInfo& gun) { gun.set_star(5); });
    EXPECT_EQ(onGun(GUN_STAR_UP, kRifle), ERROR_GUN_STAR_MAX);
}

TEST_F(GunsTest, ARemodelRaisesValuesToTheirCapsAndThenTheCapsRiseAsOftenAsThePositionAllows) {
    const auto before = gun(kRifle);
    // The loops below write indexes 0 and 1, so a different size has to stop the test here.
    ASSERT_EQ(before.mod_values(0).array_size(), 2);
    EXPECT_THAT(before.mod_limits(0).array(), ElementsAre(100, 100));
    const auto remodelled = ask<GunInfo>(GUN_MOD_UP, PROTO<Int64IDValue>(before.id(), 1));
    for (const int value : remodelled.mod_values(0).array()) EXPECT_TRUE(value >= 5 && value <= 15) << value;
    EXPECT_EQ(owned(kModStuff), 999 - 2);
    EXPECT_EQ(onPosition(GUN_MOD_LIMIT_UP, 1), ERROR_REQUEST_PARAM_ERROR) << "not at the caps yet";

    // Both values now stand at the cap of 100, which closes the remodel and opens the raising of
    // the caps.
    setGun(kRifle, [](GunInfo& gun) {
        for (int i = 0; i < 2; ++i) gun.mutable_mod_values(0)->set_array(i, 100);
    });
    EXPECT_EQ(onPosition(GUN_MOD_UP, 1), ERROR_GUN_MOD_VALUE_MAX);
    const auto raised = ask<GunInfo>(GUN_MOD_LIMIT_UP, PROTO<Int64IDValue>(before.id(), 1));
    EXPECT_THAT(raised.mod_limits(0).array(), ElementsAre(150, 150));
    EXPECT_EQ(raised.mod_limit_ups().array(0), 1);
    EXPECT_EQ(owned(kModKit), 999 - 30);
    EXPECT_EQ(onPosition(GUN_MOD_UP, 1), 0) << "the new caps leave room";

    // With three raises counted and the values again equal to the caps, the number of raises is
    // the one thing left to refuse.
    setGun(kRifle, [](GunInfo& gun) {
        gun.mutable_mod_limit_ups()->set_array(0, 3);
        for (int i = 0; i < 2; ++i) gun.mutable_mod_values(0)->set_array(i, gun.mod_limits(0).array(i));
    });
    EXPECT_EQ(onPosition(GUN_MOD_LIMIT_UP, 1), ERROR_GUN_MOD_LIMIT_MAX);
    EXPECT_EQ(onPosition(GUN_MOD_UP, 9), ERROR_REQUEST_PARAM_ERROR) << "no such position";
}

TEST_F(GunsTest, TheBonusesOfOwnedGunsAddUpAndASetIsSharedAsAChatLink) {
    const auto totals = ask<AttributeAddList>(GUN_ACTIVATION_ATTR);
    int sum = 0;
    for (const auto& entry : totals.list()) sum += entry.value();
    // Runs at once, and leaves the error of GUN_MAKE unchecked: a refused gun would show up as a
    // missing 75 below.
    const auto after_make = [&] {
        request(GUN_MAKE, PROTO<Int32ID>(kUnmade));
        int more = 0;
        const auto totals_after = ask<AttributeAddList>(GUN_ACTIVATION_ATTR);
        for (const auto& entry : totals_after.list()) more += entry.value();
        return more;
    }();
    EXPECT_GT(sum, 0);
    EXPECT_EQ(after_make, sum + 75) << "the pistol, of series 1, adds 75";

    ASSERT_EQ(request(GUN_GROUP_CHAT_SEND, PROTO<Int64ID>(1)).error, 0);
    const auto line = pushed<ChatReceiveMsg>(CHAT_RECEIVE_MSG);
    // The casts give both tuples plain integers to compare. The sender's id is what a reader of
    // the link uses to open the set.
    EXPECT_EQ(std::tuple(line.link_type(), line.link_value(), line.from_id()),
              std::tuple(int(CHAT_LINK_GUN_GROUP), std::int64_t{1}, sandbox.account(kVeteran).account_id()));
    const auto shared = ask<PlayerFullInfo>(GET_PLAYER_FULL_INFO, PROTO<Int64ID>(line.from_id()));
    int guns = 0;
    // Counted now and not earlier, because the pistol made above belongs to the set too.
    edit([&](Role& role) { guns = role.guns().size(); });
    EXPECT_EQ(shared.guns().list_size(), guns) << "the set opens with the sharer's guns";
    EXPECT_EQ(request(GUN_GROUP_CHAT_SEND, PROTO<Int64ID>(99)).error, ERROR_REQUEST_PARAM_ERROR);

    sandbox.disturb(GUN_ENHANCE, {.refuse = ERROR_MONEY_NOT_ENOUGH});
    // Reading the level sends no command, so it doesn't use up the refusal set just before.
    const int level = gun(kRifle).enhance();
    EXPECT_EQ(onGun(GUN_ENHANCE, kRifle), ERROR_MONEY_NOT_ENOUGH);
    EXPECT_EQ(gun(kRifle).enhance(), level) << "a refusal by the switch changes nothing";
}

}  // namespace
}  // namespace sandbox
