// The weapon chests from the city: the preview, a free coin draw, a diamond ten-draw that brings one new gun twice,
// again and OK, with the sandbox's holdings to match.

#include <gmock/gmock.h>

#include "app/comm/TreasureRules.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/module/treasure/DrawResult.h"
#include "app/module/treasure/TreasurePre.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/features/treasure/Treasures.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

/// Long enough for the plane, the drop and the opening of a chest.
constexpr double kChestDrop = 6;
constexpr int kPlainItem = 4000;
// openChests() takes this gun from the veteran and guns() then looks for it at star 0, so both
// must name the same id.
constexpr int kSharedGun = 5008;

struct Guns {
    /// A gun that the veteran lacks, of a kind whose gain is offered for sharing, and one that he has.
    GunRow fresh;
    GunRow owned;
};

// Base is BilingualJourney for the tests that run in both languages and plain Journey for the
// rest. As the base depends on the template parameter, its members are named with using here, and
// the tests of either kind share the helpers below.
template <class Base>
class TreasureFixture : public Base {
protected:
    using Base::Base;

    using Base::player;
    using Base::sandbox;

    // Brings the client to the chests. A test that needs other flags edits the role before this
    // call, so that they are in place when the veteran logs in.
    void openChests() {
        // A gun whose gain is offered for sharing, which the veteran has not.
        sandbox.edit(kVeteran, [](Role& role) {
            auto& guns = role.guns();
            // Runs from the end, since deleting an entry shifts those after it and a forward loop
            // would skip one. A copy with a nonzero id_hero stays.
            for (int i = guns.size() - 1; i >= 0; --i) {
                if (guns.Get(i).gun_id() == kSharedGun && guns.Get(i).id_hero() == 0) guns.DeleteSubrange(i, 1);
            }
        });
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_treasure");
        player.expectScene("TreasureScene").wait(1.5);
    }

    // Reads the client's own weapon list, so it is called once openChests() has logged in. The
    // first gun with a star is taken as the owned one.
    Guns guns() {
        std::optional<GunRow> fresh;
        std::optional<GunRow> owned;
        for (const auto& gun : state::weapon().getAllGunList()->all) {
            // A gun not yet owned has star 0, and its row is looked up as star 1. A gun without a
            // row is passed over.
            const auto row = csv<GunRow>(gun->gun_id, std::max(gun->star, 1));
            if (!row) continue;
            if (gun->star > 0 && !owned) owned = row;
            if (gun->gun_id == kSharedGun && gun->star == 0) fresh = row;
        }
        EXPECT_TRUE(fresh && owned) << "the veteran lacks a gun to share and has one";
        return {*fresh, *owned};
    }

    // Sets what the coming draws bring, in order, as pairs of id and count. The list replaces what
    // an earlier call left, so it is called before the tap that draws and names the whole draw.
    void nextDraws(const std::vector<std::pair<int, int>>& draws) {
        sandbox.edit(kVeteran, [&](Role& role) {
            auto& next = role.get(sandbox::kNextDraws);
            next.Clear();
            for (const auto& [id, count] : draws) {
                auto& entry = *next.add_array();
                entry.set_id(id);
                entry.set_value(count);
            }
        });
    }

    // Looks the layer up afresh at each call, so that no test holds on to a result that has been
    // closed. The layer must be on the screen.
    Ref<DrawResult> result() { return player.template find<DrawResult>("treasure_layer"); }

    // For draws without a new gun: it only waits and never taps, so a gun put on show is left to
    // go home by itself. The layer is checked first because result() needs it.
    void awaitReveal() {
        player.waitFor(
            "the reveal", [&] { return player.sees("treasure_layer") && result()->revealed(); }, 30);
        player.wait(0.5);
    }

    /// Goes on after each gun that is shown, until the last icon is placed.
    void revealAll() {
        player.waitFor(
            "the result", [&] { return player.sees("treasure_layer"); }, kChestDrop * 2);
        // The condition also acts: each time it is asked while a gun is on show, it taps to send
        // the gun on, and answers false until the result says that the last icon is placed. A draw
        // with several guns thus needs no count of them, and one without guns is simply waited
        // for.
        player.waitFor(
            "the reveal",
            [&] {
                if (result()->revealed()) return true;
                if (player.sees("treasure_layer/panel_bg/Text_16")) player.tapAt({480, 300});
                return false;
            },
            60);
        player.wait(0.5);
    }

    std::size_t drawsSent() { return sandbox.requests(ITEM_OPEN_TREASURE).size(); }

    // The sandbox's account is read once, before the wait, and the client has to catch up with it.
    // Call it only after the draw has been answered, or it compares with the holdings from before.
    void expectHoldingsAgree() {
        const auto account = sandbox.account(kVeteran);
        player.waitFor("the holdings", [&] {
            return state::player().point() == account.point() && state::player().money() == account.money();
        });
    }
};

struct TreasurePictures : TreasureFixture<BilingualJourney> {
    TreasurePictures() : TreasureFixture({.check_layouts = true}) {}
};
struct TreasureJourney : TreasureFixture<Journey> {
    TreasureJourney() : TreasureFixture({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, TreasurePictures, support::kBothLanguages, support::languageName);

TEST_P(TreasurePictures, ChestsArePreviewedDrawnFreeAndTenTimesWithANewGunTwice) {
    // Zero for both the time and the count makes the coin chest's draw free, which the price label
    // and the unchanged coins confirm below.
    sandbox.edit(kVeteran, [](Role& role) {
        role.flags().set_treasure_free_time_1(0);
        role.flags().set_treasure_times_1(0);
    });
    openChests();
    const bool english = player.options.english;
    this->snapshot("chests");

    player.tap("img_right/btn_pre").expectShown("TreasurePre").wait(1);
    EXPECT_GT(player.find<TreasurePre>("TreasurePre")->pageCount(), 1);
    player.expectGone("TreasurePre/arrow1");
    this->snapshot("chest-preview");
    player.tap("TreasurePre/btn_back").expectGone("TreasurePre");

    // The coin chest's free draw costs nothing.
    const auto coins = sandbox.account(kVeteran).money();
    player.expectText("img_left/price_one", english ? "Free" : "免费");
    nextDraws({{kPlainItem, 3}});
    player.tap("img_left/buy_one");
    this->awaitReveal();
    this->snapshot("chest-free-draw");
    EXPECT_EQ(sandbox.account(kVeteran).money(), coins);
    player.tap("treasure_layer/panel_bg/bt_sure").expectGone("treasure_layer").wait(1);

    // Ten diamond draws: the new gun once, then again as the pieces it turns into.
    const auto [fresh, owned] = this->guns();
    // Both amounts are taken before the draw, as the checks after each of the two ten-draws count
    // from them.
    const auto tickets = sandbox.amountOwned(kVeteran, kTenDrawTicket);
    const auto pieces = sandbox.amountOwned(kVeteran, fresh->piece_id());
    // Ten plain prizes, of which the second and the fifth are then replaced by the same gun.
    // Places count from 0, so they come back as shown()[1] and shown()[4].
    std::vector<std::pair<int, int>> draws(10, {kPlainItem, 2});
    draws[1] = {fresh->item_id(), 1};
    draws[4] = {fresh->item_id(), 1};
    this->nextDraws(draws);
    player.tap("img_right/buy_ten");
    player.waitFor(
        "the gun's reveal", [&] { return player.sees("treasure_layer/panel_bg/Text_16"); }, 20);
    // Text_15 carries the pieces that a copy turns into, so it must be absent for the first copy
    // and is what the wait for the second one looks for.
    EXPECT_FALSE(player.sees("treasure_layer/panel_bg/Text_15")) << "new";
    // Three bytes are three letters in English and one whole character in UTF-8 Chinese, so the
    // cut splits no character.
    player.expectText(LANG("GUN_UNLOCK_ADD_POP").substr(0, 3));
    this->snapshot("chest-new-gun");
    const auto sent = drawsSent();
    // The handler is called directly, without a tap on the button, while the reveal is still under
    // way. The number of requests must not grow.
    result()->onBtnMoreOnce();
    EXPECT_EQ(drawsSent(), sent) << "again waits for the last icon";
    player.tapAt({480, 300});
    player.waitFor(
        "the second copy", [&] { return player.sees("treasure_layer/panel_bg/Text_15"); }, 20);
    // The pieces' name and their count stand apart in the edition whose words are parted by blanks.
    const auto piece_name = csv<ItemRow>(fresh->piece_id())->name();
    EXPECT_THAT(player.text("treasure_layer/panel_bg/Text_15"),
                testing::HasSubstr(piece_name + (english ? " " : "") + std::to_string(fresh->to_piece_num())));
    // The gun on show stands over the middle of the icons placed before it until a tap or its time sends it home.
    player.accept("move_big", "icon_item3", "the gun on show stands over the results until it flies to its slot");
    this->snapshot("chest-gun-pieces");
    this->revealAll();
    // The gun was drawn twice but counts as new once. Its list holds the gun's own id, whereas the
    // places shown hold the item id for the gun and the piece id for the copy that was turned into
    // pieces.
    EXPECT_THAT(result()->newGuns(), testing::ElementsAre(fresh->id()));
    EXPECT_EQ(result()->shown()[4].id, fresh->piece_id());
    EXPECT_EQ(result()->shown()[1].id, fresh->item_id());
    // The share box may or may not come up, and the test goes on either way. When it does, it has
    // to be closed before the result's buttons are used.
    if (player.sees("ShareBox")) {
        this->snapshot("chest-share");
        player.wait(1).tapAt({20, 20}).expectGone("ShareBox");
    }
    this->snapshot("chest-ten-draw");
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kTenDrawTicket), tickets - 1) << "a ticket before diamonds";
    // Only the second copy became pieces, so to_piece_num() is added once.
    EXPECT_EQ(sandbox.amountOwned(kVeteran, fresh->piece_id()), pieces + fresh->to_piece_num());
    expectHoldingsAgree();

    // Again: the gun that came is owned now, and shows as its pieces.
    draws.assign(10, {kPlainItem, 1});
    draws[0] = {fresh->item_id(), 1};
    this->nextDraws(draws);
    player.tap("treasure_layer/panel_bg/bt_more");
    player.waitFor(
        "the gun's reveal", [&] { return player.sees("treasure_layer/panel_bg/Text_15"); }, 20);
    this->revealAll();
    EXPECT_TRUE(result()->newGuns().empty());
    EXPECT_EQ(result()->shown()[0].id, fresh->piece_id());
    // Counted from before the first ten-draw, one ticket for each. The veteran therefore has to
    // start with at least two.
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kTenDrawTicket), tickets - 2);
    player.tap("treasure_layer/panel_bg/bt_sure").expectGone("treasure_layer").wait(1);
    expectHoldingsAgree();
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_F(TreasureJourney, TheChestOpensAtATouchWhileItDropsAndTheWayBackWaitsForIt) {
    openChests();
    nextDraws(std::vector<std::pair<int, int>>(10, {kPlainItem, 1}));
    player.tap("img_middle/buy_ten");
    // The chest starts above the screen, whose top is at 640, so being seen is not enough: a touch
    // can only reach it once it has come below that height.
    player.waitFor(
        "the chest", [&] { return player.sees("tresure_sprite") && player.find<Node>("tresure_sprite")->py() < 640; },
        5);
    player.tap("btn_back").wait(0.5);
    player.expectScene("TreasureScene");
    player.tap("tresure_sprite").expectShown("treasure_layer");
    // Both the touch and the end of the drop could open the result, so the layers are counted by
    // name to show that only one of them did.
    const auto layers = std::ranges::count_if(player.find<Node>("TreasureScene")->children(),
                                              [](const Ref<Node>& child) { return child->name() == "treasure_layer"; });
    EXPECT_EQ(layers, 1);
    revealAll();
    player.tap("treasure_layer/panel_bg/bt_sure").expectGone("treasure_layer").wait(1);
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_F(TreasureJourney, TheChestDropsLowAndRisesToOpen) {
    openChests();
    nextDraws(std::vector<std::pair<int, int>>(10, {kPlainItem, 1}));
    player.tap("img_middle/buy_ten");
    player.waitFor(
        "the chest", [&] { return player.sees("tresure_sprite"); }, 5);
    const auto chest = player.find<Node>("tresure_sprite");
    std::vector<double> rests;
    double last = chest->py();
    int still = 0;
    player.waitFor(
        "the result",
        [&] {
            if (!chest) return true;
            // A height that it keeps for a few frames is a stop of the drop.
            still = chest->py() == last ? still + 1 : 0;
            // Exactly 5 records a stop once, however long it lasts: a chest that reads 840 six
            // times running adds 840 at the sixth reading, and later equal readings carry the
            // count past 5. The check of the last entry keeps the same height from being added
            // twice in a row.
            if (still == 5 && (rests.empty() || rests.back() != last)) rests.push_back(last);
            last = chest->py();
            return player.sees("treasure_layer");
        },
        10);
    // Above the screen, down past its middle to 270, and up to 450 to open.
    EXPECT_THAT(rests, testing::ElementsAre(640 + 200, 270, 450));
}

TEST_F(TreasureJourney, FreeTimesAtTheEndsOfTheirRangeShowAChestFreeAndOneFarOff) {
    sandbox.edit(kVeteran, [](Role& role) {
        // For a positive clock the time left until this value does not fit in an int: -2147483647
        // less the present time lies below the smallest one. The chest must still read as free and
        // not as one with a long wait.
        role.flags().set_treasure_free_time_2(std::numeric_limits<int>::min() + 1);
        role.flags().set_treasure_free_time_3(std::numeric_limits<int>::max());
    });
    openChests();
    player.wait(1.5);
    EXPECT_THAT(player.text("img_right/time"), testing::HasSubstr("free draw is ready"));
    EXPECT_THAT(player.text("img_middle/time"), testing::Not(testing::HasSubstr("free draw is ready")));
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_F(TreasureJourney, ACountdownShowsWhatIsLeftAndNeverASecondMore) {
    constexpr int kHour = 3600;
    int free_at = 0;
    sandbox.edit(kVeteran, [&](Role& role) {
        // The time is set by the sandbox's clock, and the loop below compares it with the client's
        // idea of the server's time.
        free_at = role.world.now() + kHour;
        role.flags().set_treasure_free_time_2(free_at);
    });
    openChests();
    // The screen counts down on its own second and the clock on its own, so the line may lag the clock by a second
    // at most but never lead it.
    int closest = kHour;
    // Twelve samples 0.1 s apart span more than a second, so the line changes at least once while
    // it is watched.
    for (int sample = 0; sample < 12; ++sample) {
        const auto line = player.text("img_right/time");
        // The line ends in a clock of eight characters. A shorter line would make the subtraction
        // below wrap round, so the test stops here.
        ASSERT_GE(line.size(), 8U) << line;
        const auto clock = line.substr(line.size() - 8);
        // The pairs of digits stand at 0, 3 and 6, with the colons between them: 00:59:57 gives 0
        // + 59 * 60 + 57 = 3597.
        const int shown =
            std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6, 2));
        const int left = free_at - static_cast<int>(state::comm().serverTime());
        EXPECT_LE(shown - left, 1) << line;
        // Keeps the smallest lead over all samples. With 3597 shown and 3596 left the lead is 1,
        // which one sample may have, but a line that leads by 1 in all twelve fails the check
        // after the loop.
        closest = std::min(closest, shown - left);
        player.wait(0.1);
    }
    EXPECT_LE(closest, 0) << "a second ahead all along";
}

TEST_F(TreasureJourney, ARefusedRepeatKeepsTheResultAndARefusedDrawTheChests) {
    openChests();
    // The refusal is used up by the next draw: the same button succeeds further down without the
    // sandbox being told anything more, and the repeat needs a refusal of its own.
    sandbox.disturb(ITEM_OPEN_TREASURE, {.refuse = GameError_pb::ERROR_TODAY_TIMES_MAX});
    player.tap("img_middle/buy_ten").wait(2);
    EXPECT_FALSE(player.sees("treasure_layer"));
    player.expectShown("img_middle/buy_ten");
    EXPECT_TRUE(player.find<Button>("img_middle/buy_ten")->touchable());

    nextDraws(std::vector<std::pair<int, int>>(10, {kPlainItem, 1}));
    player.tap("img_middle/buy_ten");
    revealAll();
    // The size is taken before the refused repeat, since a result that was cleared or filled anew
    // would show up as a different number.
    const auto shown = result()->shown().size();
    sandbox.disturb(ITEM_OPEN_TREASURE, {.refuse = GameError_pb::ERROR_TODAY_TIMES_MAX});
    player.tap("treasure_layer/panel_bg/bt_more").wait(1);
    EXPECT_EQ(result()->shown().size(), shown);
    player.tap("treasure_layer/panel_bg/bt_sure").expectGone("treasure_layer");
}

TEST_F(TreasureJourney, ALuckyWheelAnswerOfMoreThanTenPrizesShowsTheFirstTenAndItsButtons) {
    openChests();
    // The popup is opened directly with 40 prizes, so no draw goes to the sandbox. The plus turns
    // the empty lambda into a plain function pointer.
    Router::openPopup(DrawResultArgs{
        .type = DrawResultArgs::LuckyWheel, .drawn = std::vector<DrawnItem>(40, {kPlainItem, 1}), .call_back = +[] {}});
    // This kind of result goes by the name TreasureLayer and not treasure_layer, so result() and
    // awaitReveal() would not find it.
    player.waitFor(
        "the reveal",
        [&] { return player.sees("TreasureLayer") && player.find<DrawResult>("TreasureLayer")->revealed(); }, 30);
    EXPECT_EQ(player.find<DrawResult>("TreasureLayer")->shown().size(), 10u);
    player.wait(0.5);
    // Heights grow upwards from the foot of the screen, so a negative one would mean that the rows
    // of prizes had pushed the button off it.
    EXPECT_GE(player.find<Node>("TreasureLayer/panel_bg/bt_sure")->worldBox().y, 0);
    player.tap("TreasureLayer/panel_bg/bt_sure").expectGone("TreasureLayer");
}

}  // namespace
}  // namespace korvane
