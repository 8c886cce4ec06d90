/*
 * Drives the sweep layer through the client against a sandboxed server, then compares three views
 * of each result: the labels on screen, the client's own state and the sandbox's account. A
 * journey logs in through enter(), which fixes energy and tickets, opens the layer for a stage,
 * taps its buttons and waits until they can be touched again. Both fixtures share these helpers;
 * SweepPictures also runs in both languages for its pictures. Two journeys go another way: one
 * sends raw requests past the layer, and one opens the progress strip without logging in.
 */
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/module/sweep/WipeLayer.h"
#include "app/module/sweep/WipingLayer.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/net/ChannelDoor.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using GameCmd_pb::TABLE_SAODANG;
using sandbox::Role;

constexpr int kStoryStage = 1002;
constexpr int kEliteStage = 2006;
constexpr int kMoneyStage = 3011;

template <class Base>
class WithSweep : public Base {
protected:
    using Base::Base;

    // Needs a client that is not yet logged in. The account keeps its other holdings, so a test
    // that counts on diamonds or VIP sets them itself or measures a difference.
    void enter(int energy, int tickets) {
        this->player.logIn("veteran").expectScene("MainScene");
        edit([&](Role& role) {
            role.flags().set_energy(energy);
            // Takes away every ticket held, since granting adds to the holding; only then does the
            // next line leave exactly the number asked for.
            sandbox::pay(role, {{kSweepTicket, static_cast<int>(sandbox::amountOwned(role, kSweepTicket))}});
            sandbox::grant(role, {{kSweepTicket, tickets}});
        });
    }

    void edit(const std::function<void(Role&)>& action) {
        this->sandbox.edit("veteran", action);
        // Gives the client a moment to take in the change before the test acts on it.
        this->player.wait(0.1);
    }

    std::int64_t owned(int item_id) { return this->sandbox.amountOwned("veteran", item_id); }
    // One button answers for both: after a tap on btn_mul, too, the tests look at btn_one to see
    // whether the layer is busy.
    bool idle() { return this->player.template find<Button>("btn_one")->touchable(); }
    void awaitButtons(double seconds = 4) {
        this->player.waitFor(
            "the buttons", [&] { return idle(); }, seconds);
    }
    // The number offered is the least that tickets or diamonds, energy and the stage's own limit
    // allow. With 25 energy, 3 tickets and 6 energy a run, energy would pay for four runs, so the
    // tickets decide and the button offers 3.
    void expectRuns(int runs) { this->player.expectText("btn_mul", LANG("WIPEOUT_MULTIPLE", {{"times", runs}})); }
    static int sureDrop() { return csv<EnemyTeamRow>(kStoryStage)->reward_list_text().at(0).id; }
};

struct SweepJourney : WithSweep<Journey> {
    SweepJourney() : WithSweep({.check_layouts = true}) {}
};
struct SweepPictures : WithSweep<BilingualJourney> {
    SweepPictures() : WithSweep({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, SweepPictures, support::kBothLanguages, support::languageName);

TEST_P(SweepPictures, ASweepPaysAndGrantsWhatTheAccountShows) {
    enter(25, 3);
    edit([](Role& role) { role.flags().set_black_shop_fails(23); });
    const int item = sureDrop();
    // Taken before the sweep, so that the checks below compare gains and not totals, which depend
    // on what the account held.
    const auto items = owned(item), coins = owned(REWARD_TYPE_MONEY), diamonds = owned(REWARD_TYPE_POINT);
    helper::links::toPass(kStoryStage);
    player.expectScene("PassScene").wait(1);
    state::pass().setWipeInfo(item, 5);
    player.tap("btn_saodang");
    expectRuns(3);
    snapshot("sweep-offer");

    player.tap("btn_mul");
    EXPECT_FALSE(idle());
    // The stamp of completion passes over the rewards and fades; the picture is of the sweep at rest.
    player.wait(0.25);
    awaitButtons();
    player.expectShown("img_black_shop");
    snapshot("sweep-done");
    // Three runs at 6 energy each leave 7.
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), 25 - 3 * 6);
    EXPECT_EQ(state::player().flag_energy(), 25 - 3 * 6);
    EXPECT_EQ(owned(kSweepTicket), 0);
    // The tickets covered the three runs, so no diamond may have been spent.
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds);
    player.expectText("reward_1/label_num", std::to_string(owned(REWARD_TYPE_MONEY) - coins));
    player.expectText(fmt::format("reward_{}/label_num", item), std::to_string(owned(item) - items));
    EXPECT_EQ(state::pass().getWipeInfo()->done_num, owned(item) - items);
    EXPECT_EQ(state::item().getItemNum(item), owned(item));
    // The 7 energy left pays for one more run, which diamonds would cover now that the tickets are
    // gone.
    expectRuns(1);
    player.tap("btn_back").expectGone("WipeLayer");
}

TEST_F(SweepJourney, ATargetOfNoItemShowsNoNeedAndTheSweepRuns) {
    enter(25, 3);
    // What the potential step leaves once nothing is missing.
    state::pass().setWipeInfo(0, 0);
    Router::openPopup(WipeArgs{kStoryStage});
    expectRuns(3);
    player.expectGone("panel_need");
    player.tap("btn_one");
    awaitButtons();
    EXPECT_EQ(owned(kSweepTicket), 2);
    player.expectGone("panel_need");
}

// The need is the campaign's record, which the sweeps add to: however it is set, gathered towards or cleared while the
// sweep stands, it shows what the record holds.
TEST_F(SweepJourney, TheNeedFollowsTheCampaignsSweepTarget) {
    enter(25, 3);
    // Without arguments the call clears the target, so the layer opens with no need to show.
    state::pass().setWipeInfo();
    Router::openPopup(WipeArgs{kStoryStage});
    expectRuns(3);
    player.expectGone("panel_need");
    const int item = sureDrop();
    state::pass().setWipeInfo(item, 5);
    player.expectShown("panel_need").expectTextContaining("panel_need/label", "0/5");
    state::pass().gatherWipe(item, 3);
    player.expectTextContaining("panel_need/label", "3/5");
    state::pass().setWipeInfo();
    player.expectGone("panel_need");
}

TEST_F(SweepJourney, WithoutTicketsDiamondsPayAfterOneWarning) {
    enter(200, 0);
    edit([](Role& role) { role.player().set_point(7); });
    Router::openPopup(WipeArgs{kStoryStage});
    // Each run costs one diamond when there is no ticket: 7 diamonds give 7 runs, while 200 energy
    // would allow 33.
    expectRuns(7);
    player.tap("btn_one").tap("OK");
    awaitButtons();
    EXPECT_EQ(owned(REWARD_TYPE_POINT), 6);
    // No OK follows here: the warning confirmed for the first run also covers this one, which
    // spends the 6 diamonds left.
    player.tap("btn_mul");
    awaitButtons();
    EXPECT_EQ(owned(REWARD_TYPE_POINT), 0);
    player.tap("btn_one").expectText(LANG("WIPEOUT_NOT_ENOUGH_DIAMOND"));
    // The third tap was turned down on the client, so the server saw just the two sweeps.
    EXPECT_EQ(sandbox.requests(TABLE_SAODANG).size(), 2u);
}

TEST_F(SweepJourney, MeansThatRunOutDuringTheWarningLeaveTheButtonsOn) {
    enter(200, 0);
    Router::openPopup(WipeArgs{kStoryStage});
    player.tap("btn_one");
    // The diamonds vanish while the warning is open, so the means have to be looked at again on OK
    // and not only on the first tap.
    edit([](Role& role) { role.player().set_point(0); });
    player.tap("OK").expectText(LANG("WIPEOUT_NOT_ENOUGH_DIAMOND"));
    EXPECT_TRUE(idle());
}

TEST_F(SweepJourney, SeveralRunsNeedVipAndAnyNeedsEnergy) {
    enter(5, 10);
    edit([](Role& role) { role.player().set_vip(2); });
    Router::openPopup(WipeArgs{kStoryStage});
    // Five energy would not pay for a run either, so the VIP text also shows that the level is
    // looked at before the energy.
    player.tap("btn_mul").expectText("VIP 3");
    player.tap("btn_one").expectText(LANG("WIPEOUT_NOT_ENOUGH_ENERGY"));
    EXPECT_TRUE(sandbox.requests(TABLE_SAODANG).empty());
}

TEST_F(SweepJourney, AnEliteStageIsSweptToItsLimitAndThenReset) {
    enter(200, 10);
    Router::openPopup(WipeArgs{kEliteStage});
    expectRuns(3);
    player.tap("btn_mul");
    awaitButtons();
    // With no run left the button still reads one, not zero; a tap on btn_one then offers the
    // reset.
    expectRuns(1);
    const auto diamonds = owned(REWARD_TYPE_POINT);
    player.tap("btn_one").tap("OK").expectText(LANG("PASS_ELITE_RESET_SUCC"));
    expectRuns(3);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 20);
}

TEST_F(SweepJourney, AResourceStageWithoutEnergyCostIsLimitedOnlyByItsDay) {
    enter(0, 10);
    ASSERT_EQ(csv<EnemyTeamRow>(kMoneyStage)->energy(), 0);
    Router::openPopup(WipeArgs{kMoneyStage, 1});
    // Ten tickets are at hand and energy costs nothing, so the two runs come from the stage's
    // daily limit.
    expectRuns(2);
    player.tap("btn_mul");
    awaitButtons();
    player.tap("btn_one").expectText(LANG("WIPEOUT_MONEYPASS_MAX"));
    EXPECT_EQ(owned(kSweepTicket), 8);
}

TEST_F(SweepJourney, TheButtonsComeBackAfterARefusedIgnoredOrDroppedRequest) {
    enter(200, 10);
    Router::openPopup(WipeArgs{kStoryStage});
    using sandbox::Fault;
    for (const Fault& fault : {Fault{.refuse = GameError_pb::ERROR_SAODANG_NEED_PASS}, {.silent = true}}) {
        sandbox.disturb(TABLE_SAODANG, fault);
        player.tap("btn_one");
        // A refusal is answered at once and frees the buttons; silence keeps them off until the
        // client gives up waiting, hence the twelve seconds below.
        EXPECT_EQ(idle(), !fault.silent);
        awaitButtons(12);
    }
    EXPECT_EQ(owned(kSweepTicket), 10);

    sandbox.disturb(TABLE_SAODANG, {.drop_after = 0});
    player.tap("btn_one");
    awaitButtons(1);
    player.tap("btn_one");
    awaitButtons();
    // Both taps cost a ticket, 10 - 2 = 8, so the sweep whose connection dropped still counted,
    // and counted once.
    EXPECT_EQ(owned(kSweepTicket), 8);
}

TEST_F(SweepJourney, TheSandboxRefusesASweepAsAWhole) {
    // Thirteen energy pays for two runs but not three, so a sandbox that swept as far as it could
    // would be caught by the totals at the end.
    enter(13, 10);
    edit([](Role& role) { role.stage(1003).set_score(2); });
    Object listening;
    int error = 0;
    net().addListen(TABLE_SAODANG, &listening, [&](const Reply& reply) { error = reply.error; });
    using namespace GameError_pb;
    // Eleven runs would need 66 energy as well, yet the parameter error is expected, so the count
    // is judged before the energy. The three refusals differ, so an error left over from the row
    // before cannot pass for the next.
    for (const auto& [stage, runs, refusal] : {std::tuple{kStoryStage, 3, ERROR_ENERGY_NOT_ENOUGH},
                                               {kStoryStage, 11, ERROR_REQUEST_PARAM_ERROR},
                                               {1003, 1, ERROR_SAODANG_NEED_PASS}}) {
        net().send(support::rawSend(), TABLE_SAODANG, PROTO<Base_pb::Int32IDValue>(stage, runs));
        player.wait(0.1);
        EXPECT_EQ(error, refusal);
    }
    EXPECT_EQ(owned(kSweepTicket), 10);
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), 13);
}

TEST_F(SweepJourney, TheProgressStripsMarkersHopAwayAndBack) {
    player.awaitStart().expectScene("LoginScene");
    const auto wiping = Router::openPopup<WipingLayer>();
    wiping->pos(400, 300);
    const auto marker = wiping->children()[0]->child("wipe_layer/wipe1");
    const double home = marker->px();
    player.wait(1);
    // After one second the marker stands 20 to the left; 1.2 seconds later it is home again.
    EXPECT_NEAR(marker->px(), home - 20, 0.01);
    player.wait(1.2);
    EXPECT_NEAR(marker->px(), home, 0.01);
    player.snapshot("sweep-progress");
}

}  // namespace
}  // namespace korvane
