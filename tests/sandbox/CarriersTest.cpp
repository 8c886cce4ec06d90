/*
 * Makes carriers and raises their level, quality and stars, and a hero's stars, checking each
 * price and each limit. Most tests put the role into a state just short of a condition, expect the
 * refusal, then meet the condition and expect success. Requests go through the sandbox, while the
 * helpers read and change the role directly and take prices from the game's tables. One fixture
 * plays the veteran, a second derived from it the cadet.
 */
#include "app/csv/rows/CarrierExpRow.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/MercenaryStarRow.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// The veteran lacks the last carrier, which asks for carrier 5003 at level 40 first, and has that.
constexpr int kUnmade = 5015;
constexpr int kBefore = 5003;
constexpr int kTank = 5000;
constexpr int kTankPiece = 6500;
// Spent on raising quality; the veteran begins with 999 of them.
constexpr int kChip = 6601;

class CarriersTest : public support::SandboxTest {
protected:
    void SetUp() override { logIn(me); }

    // Returns a copy, so a test can compare it with a later state. The carrier must be owned: the
    // result of the search is dereferenced unchecked, so kUnmade cannot be looked up before it is
    // made.
    CarrierInfo carrier(int carrier_id) {
        CarrierInfo copy;
        edit([&](Role& role) { copy = *findBy(role.carriers(), &CarrierInfo::carrier_id, carrier_id); });
        return copy;
    }

    // Changes the role's own record in place, past the rules that a request would apply.
    void setCarrier(int carrier_id, const std::function<void(CarrierInfo&)>& change) {
        edit([&](Role& role) { change(*findBy(role.carriers(), &CarrierInfo::carrier_id, carrier_id)); });
    }

    // Runs the reader inside an edit and carries its result out. The result is created empty and
    // then assigned, so its type must allow both; the callers return plain numbers taken from a
    // row, not the row itself.
    template <class Read>
    auto fromTables(Read read) {
        decltype(read()) value{};
        edit([&](Role&) { value = read(); });
        return value;
    }

    int onTank(int cmd) { return request(cmd, PROTO<Int64ID>(carrier(kTank).id())).error; }
    // Mode 1 pays with carrier energy, mode 2 with diamonds; 3 is refused.
    int enhance(int mode) { return request(CARRIER_LEVEL_UP, PROTO<Int64IDValue>(carrier(kTank).id(), mode)).error; }

    std::string me = kVeteran;
};

class CadetsCarriersTest : public CarriersTest {
protected:
    // Set in the constructor because SetUp, which logs in with this name, runs after it.
    CadetsCarriersTest() { me = kCadet; }
};

TEST_F(CarriersTest, ACarrierIsMadeOnceItsForerunnerHasTheLevelAndItsPiecesSuffice) {
    EXPECT_EQ(std::tuple(carrier(kBefore).level(), carrier(kBefore).quality()), std::tuple(40, 20)) << "ready";
    setCarrier(kBefore, [](CarrierInfo& before) { before.set_level(39); });
    EXPECT_EQ(request(CARRIER_MAKE, PROTO<Int32ID>(kUnmade)).error, ERROR_CARRIER_PRE_LEVEL);
    setCarrier(kBefore, [](CarrierInfo& before) { before.set_level(40); });
    const auto [piece, need] = fromTables([] {
        // Star 1 and quality 10 select the row, the same values the new carrier is expected to
        // have.
        const auto row = csv<CarrierRow>(kUnmade, 1, 10);
        return std::pair(row->piece_id(), row->need_exp());
    });
    keep(piece, need - 1);
    EXPECT_EQ(request(CARRIER_MAKE, PROTO<Int32ID>(kUnmade)).error, ERROR_CARRIER_PIECE_LESS);
    keep(piece, need);
    const auto made = ask<CarrierInfo>(CARRIER_MAKE, PROTO<Int32ID>(kUnmade));
    EXPECT_EQ(std::tuple(made.carrier_id(), made.star(), made.quality(), made.level()), std::tuple(kUnmade, 1, 10, 1));
    EXPECT_EQ(pushed<CarrierInfoList>(CARRIER_CHANGE_NOTIFY).list(0).id(), made.id());
    EXPECT_EQ(owned(piece), 0);
    // The pieces are at 0 by now, yet the error speaks of the carrier already owned, so that check
    // comes before the one for pieces.
    EXPECT_EQ(request(CARRIER_MAKE, PROTO<Int32ID>(kUnmade)).error, ERROR_CARRIER_SAME_NAME);
}

TEST_F(CarriersTest, EnhancingPaysEnergyOrDiamondsUpToTheQualitysLevelWhichTheNextQualityRaises) {
    const int energy = sandbox.account(kVeteran).carrier_energy();
    const auto price = fromTables([] { return csv<CarrierExpRow>(1)->gold(); });
    ASSERT_EQ(enhance(1), 0);
    const auto once = pushed<CarrierInfoList>(CARRIER_CHANGE_NOTIFY).list(0);
    EXPECT_EQ(sandbox.account(kVeteran).carrier_energy(), energy - price);
    // Level and experience are joined in one number, since a level gained may reset the
    // experience. The tank starts at level 1 with none, which makes 1000; level 2 with none would
    // make 2000 and still count as progress.
    EXPECT_GT(once.level() * 1000 + once.exp(), 1000) << "experience came";
    EXPECT_GE(once.exp_times_1(), 1);
    const int diamonds = sandbox.account(kVeteran).point();
    ASSERT_EQ(enhance(2), 0);
    EXPECT_LT(sandbox.account(kVeteran).point(), diamonds);
    EXPECT_EQ(enhance(3), ERROR_REQUEST_PARAM_ERROR);

    // Held until the quality's cap.
    while (carrier(kTank).level() < 25) ASSERT_EQ(enhance(1), 0);
    EXPECT_EQ(carrier(kTank).level(), 25) << "no further than quality 10 allows";
    EXPECT_EQ(enhance(1), ERROR_CARRIER_LEVEL_FULL_QUALITY);

    // One level below the cap of quality 10, which is also the level that raising the quality asks
    // for.
    setCarrier(kTank, [](CarrierInfo& tank) { tank.set_level(24); });
    EXPECT_EQ(onTank(CARRIER_QUALITY_UP), ERROR_CARRIER_LEVEL_LOW);
    setCarrier(kTank, [](CarrierInfo& tank) { tank.set_level(25); });
    const int skills = carrier(kTank).skills().array_size();
    const auto coins = sandbox.account(kVeteran).money();
    const auto raised = ask<CarrierInfo>(CARRIER_QUALITY_UP, PROTO<Int64ID>(carrier(kTank).id()));
    EXPECT_EQ(raised.quality(), 20);
    EXPECT_EQ(sandbox.account(kVeteran).money(), coins - 200000);
    EXPECT_EQ(owned(kChip), 999 - 20);
    EXPECT_GT(raised.skills().array_size(), skills) << "the passive of quality 20";
    EXPECT_EQ(enhance(1), 0) << "quality 20 goes on to 50";

    // A high level, so that the refusal comes from the quality and not from a level too low.
    setCarrier(kTank, [](CarrierInfo& tank) {
        tank.set_quality(30);
        tank.set_level(70);
    });
    EXPECT_EQ(onTank(CARRIER_QUALITY_UP), ERROR_REQUEST_PARAM_ERROR) << "30 is the best";
    // Player and tank both stand at 30. Quality 30 is no obstacle at that level, so the player's
    // level is the limit that answers.
    edit([](Role& role) { role.player().set_level(30); });
    setCarrier(kTank, [](CarrierInfo& tank) { tank.set_level(30); });
    EXPECT_EQ(enhance(1), ERROR_PLAYER_LEVEL_LESS) << "nor past the player";
}

TEST_F(CarriersTest, StarsCostTheNextRowsPiecesAndTheLineUpGetsItsShare) {
    keep(kTankPiece, 44);
    EXPECT_EQ(onTank(CARRIER_STAR_UP), ERROR_CARRIER_PIECE_LESS);
    keep(kTankPiece, 45);
    const auto starred = ask<CarrierInfo>(CARRIER_STAR_UP, PROTO<Int64ID>(carrier(kTank).id()));
    EXPECT_EQ(starred.star(), 2);
    EXPECT_EQ(owned(kTankPiece), 0);
    // Two stars make 4 + 2 * 2 = 8 percent, the 0.08 of the next line: a tank with 1000 max_hp
    // would give the line-up 80.
    EXPECT_EQ(starred.team_percent(), 4 + 2 * 2);
    EXPECT_FLOAT_EQ(starred.team_percent_attrs().max_hp(), starred.total_attrs().max_hp() * 0.08f);
    setCarrier(kTank, [](CarrierInfo& tank) { tank.set_star(5); });
    EXPECT_EQ(onTank(CARRIER_STAR_UP), ERROR_CARRIER_STAR_MAX);
}

TEST_F(CarriersTest, AHerosStarCostsThePiecesOfItsNextRow) {
    MercenaryInfo hero;
    edit([&](Role& role) { hero = role.heroes()[0]; });
    // The price takes two lookups: the hero's own row gives the type, and type and star 2 give the
    // cost. The hero must therefore start at star 1 and the veteran own enough pieces, as none are
    // added here.
    const auto [piece, need] = fromTables([&] {
        const auto row = csv<MercenaryStarRow>(csv<MercenaryRow>(hero.mercenary_id())->hero_type(), 2);
        return std::pair(row->piece_id(), row->need_exp());
    });
    const auto pieces = owned(piece);
    const auto starred = ask<MercenaryInfo>(HERO_STAR_UP, PROTO<Int64ID>(hero.id()));
    EXPECT_EQ(starred.star(), 2);
    EXPECT_EQ(pushed<MercenaryInfoList>(HERO_CHANGE_NOTIFY).list(0).star(), 2);
    EXPECT_EQ(owned(piece), pieces - need);
    edit([&](Role& role) { role.hero(hero.id()).set_star(5); });
    EXPECT_EQ(request(HERO_STAR_UP, PROTO<Int64ID>(hero.id())).error, ERROR_HERO_STAR_LEVEL);
}

TEST_F(CadetsCarriersTest, TheCadetHasACarrierToRaiseToItsNextQualityAndLacksFivePiecesOfASecond) {
    EXPECT_EQ(carrier(kTank).level(), 20);
    while (carrier(kTank).level() < 25) ASSERT_EQ(enhance(1), 0);
    EXPECT_EQ(ask<CarrierInfo>(CARRIER_QUALITY_UP, PROTO<Int64ID>(carrier(kTank).id())).quality(), 20);
    EXPECT_EQ(request(CARRIER_MAKE, PROTO<Int32ID>(kBefore)).error, ERROR_CARRIER_PIECE_LESS);
    // Adds five to what the cadet has, unlike keep, which sets the amount. That these five suffice
    // shows how many were lacking.
    edit([](Role& role) { grant(role, 6501, 5); });
    EXPECT_EQ(request(CARRIER_MAKE, PROTO<Int32ID>(kBefore)).error, 0);
}

}  // namespace
}  // namespace sandbox
