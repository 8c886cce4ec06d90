/*
 * Drives the sandbox's request handling through a spare command whose handler can be swapped, then
 * checks the reply, the pushes around it and the state left behind. The fixture hooks that command
 * once and logs "ann" in; attempt() stores an action and sends the command, so the action runs as
 * a feature's handler would. Tests then read what was heard, or open a role through sandbox.edit()
 * to look at its state. Other tests use the same fixture for real commands, the table rows behind
 * grants, and the passing of time.
 */
#include <filesystem>

#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/RoleLvRow.h"
#include "tests/support/net/ChannelDoor.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The client never sends this command, so no feature will come to claim it.
constexpr int kTrial = ESCORT_BEGIN;
constexpr int kTicket = 1001;

class RulesTest : public support::SandboxTest {
protected:
    explicit RulesTest(Language language = Language::English) : SandboxTest(language) {
        // The hook reads the handler member when the command arrives, so one registration serves
        // whatever action attempt() stored last.
        sandbox.rules().on(kTrial, [this](Role& role) { handler(role); });
        logIn("ann");
    }

    // The action stays stored after the reply, so a later request(kTrial) would run it again until
    // another attempt() replaces it.
    Reply attempt(std::function<void(Role&)> action) {
        handler = std::move(action);
        return request(kTrial);
    }

    std::function<void(Role&)> handler;
};

TEST_F(RulesTest, ChangesAreSavedAndPushedBeforeTheReply) {
    const auto before = sandbox.account("ann");
    attempt([](Role& role) {
        // Scheduled first in the action but heard last: a step set with after(0) runs once the
        // reply has gone out.
        role.after(0, [](Role& later) { later.push(SYSTEM_ROLL_MSG); });
        role.push(SYSTEM_NOTIFY);
        pay(role, REWARD_TYPE_POINT, 30);
        grant(role, kTicket, 5);
        role.player().set_name("Falcon");
    });
    EXPECT_THAT(heardCommands(), testing::IsSupersetOf({ITEM_ADD_NOTIFY, POINT_CHANGE_NOTIFY}));
    // SYSTEM_NOTIFY is pushed before pay and grant run, yet it must be third from the end. The
    // item and point notices therefore go ahead of pushes the action makes itself.
    EXPECT_THAT(std::vector(heard.end() - 3, heard.end()),
                ElementsAre(Reply{SYSTEM_NOTIFY}, Reply{kTrial}, Reply{SYSTEM_ROLL_MSG}));
    EXPECT_EQ(pushed<PointChangeNotify>(POINT_CHANGE_NOTIFY).point(), before.point() - 30);
    // The notice carries just the field that changed, so the whole text of the message is the new
    // name.
    EXPECT_EQ(pushed<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY).ShortDebugString(), R"(name: "Falcon")");

    attempt([](Role& role) {
        pay(role, kTicket, 2);
        role.player().clear_name();
    });
    // The remove notice tells what is left of the stack, not what was taken: 5 granted less 2 paid
    // gives 3.
    EXPECT_EQ(pushed<Int64IDValueArray>(ITEM_REMOVE_NOTIFY).array(0).value(), 3);
    // A cleared field is still sent, as an explicit empty name, so the client can tell it from an
    // unchanged one.
    EXPECT_EQ(pushed<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY).ShortDebugString(), R"(name: "")");

    sandbox.restart();
    EXPECT_EQ(sandbox.amountOwned("ann", kTicket), 3);
}

TEST_F(RulesTest, AStackThatChangesMoreThanItsCountIsRemovedAndAddedAgain) {
    attempt([](Role& role) { grant(role, kTicket, 5); });
    const auto id = pushed<ItemInfoList>(ITEM_ADD_NOTIFY).list(0).id();
    attempt([&](Role& role) { role.item(id).set_page(ITEM_PAGE_BUY_BACK); });
    // A count of 0 left means the stack is gone for the client; the add notice that goes with it
    // brings the stack back with its new page.
    EXPECT_EQ(pushed<Int64IDValueArray>(ITEM_REMOVE_NOTIFY).array(0).value(), 0);
    EXPECT_EQ(pushed<ItemInfoList>(ITEM_ADD_NOTIFY).list(0).page(), ITEM_PAGE_BUY_BACK);
    // The five tickets still exist, but a stack on the buy-back page does not count as owned.
    EXPECT_EQ(sandbox.amountOwned("ann", kTicket), 0);
}

TEST_F(RulesTest, ARefusalAMistakeOrAFailedSaveLeavesNoTrace) {
    const Record<Int32Value> kShared{"trial"};
    // Creating this path makes ann.save.new a directory, so no file of that name can be opened for
    // writing. The entry inside keeps the directory from being empty.
    const auto draft = sandbox.dataFolder() / "accounts/ann.save.new/in-the-way";
    // The first three endings are refusals, the fourth is a mistake and the last spoils the save
    // after the action itself succeeded. 1LL << 40 has 32 zero low bits, so an amount narrowed to
    // int would become 0 and could be paid.
    const std::pair<std::function<void(Role&)>, int> endings[] = {
        {[](Role& role) { pay(role, REWARD_TYPE_MONEY, 1LL << 40); }, ERROR_MONEY_NOT_ENOUGH},
        {[](Role& role) { pay(role, REWARD_TYPE_MONEY, -5); }, ERROR_REQUEST_PARAM_ERROR},
        {[](Role& role) { role.hero(12345); }, ERROR_HERO_NOT_EXIST},
        {[](Role&) { fail("a mistake"); }, ERROR_LOGIC},
        {[&](Role&) { std::filesystem::create_directories(draft); }, ERROR_LOGIC},
    };
    for (const auto& [ending, error] : endings) {
        // The init capture gives the lambda its own copy of the function, since C++17 does not let
        // a structured binding be captured by name.
        const auto reply = attempt([&, ending = ending](Role& role) {
            // Before each ending the action touches ann's items, another role, a world record and
            // a scheduled step, so the rollback has to cover all four.
            grant(role, kTicket, 1);
            role.world.role(kVeteran).player().set_name("changed");
            role.world.get(kShared).set_value(1);
            role.after(0, [](Role& later) { later.push(SYSTEM_NOTIFY); });
            ending(role);
        });
        EXPECT_EQ(reply.error, error);
        // The reply stands alone: neither the grant's notice nor the scheduled SYSTEM_NOTIFY may
        // be heard.
        EXPECT_THAT(heardCommands(), ElementsAre(kTrial));
        EXPECT_EQ(sandbox.amountOwned("ann", kTicket), 0);
        EXPECT_EQ(sandbox.account(kVeteran).name(), "Veteran");
        sandbox.edit("ann", [&](Role& role) { EXPECT_EQ(role.world.get(kShared).value(), 0); });
    }
    // Just the mistake and the failed save are logged as errors; the three refusals are ordinary
    // answers and leave no entry.
    EXPECT_THAT(errors.take(), ElementsAre("a mistake", HasSubstr("cannot be written")));
}

TEST_F(RulesTest, ErrorsBringTheirTextAndAnUnknownCommandIsOne) {
    const auto reply = attempt([](Role& role) { pay(role, kTicket, 1); });
    EXPECT_EQ(reply.error, ERROR_ITEM_NOT_ENOUGH);
    EXPECT_EQ(helper::msg::errorMessage(reply), "<R>Not enough items");
    // The refusal also names what was lacking: level carries the item's id.
    EXPECT_EQ(RESP<StringMsg>(reply.body).level(), kTicket);
    EXPECT_THAT(helper::msg::errorMessage(request(ESCORT_ROB)), HasSubstr("does not know ESCORT_ROB"));

    // This goes out raw as one lone byte, past the request() helper, so settle() is needed before
    // the answer can be read from heard.
    net.send(support::rawSend(), LEAGUE_INFO, "\x08");
    sandbox.settle();
    EXPECT_EQ(heard.back().error, ERROR_REQUEST_PARAM_ERROR);
}

TEST_F(RulesTest, OneFeatureHearsWhatAnotherDoesInTheSameStep) {
    const Record<Int32Value> kSpent{"spent"};
    auto& rules = sandbox.rules();
    rules.on_login.push_back([](Role& role) { pay(role, REWARD_TYPE_POINT, 7); });
    // Login pays 7 points, the payment is announced as a deed, this listener stores the 7, and the
    // change of the record makes the next rule push it. The kind and id are tested so that other
    // deeds do not overwrite the amount.
    rules.on_deed.push_back([&](Role& role, const Deed& deed) {
        if (deed.kind == kDeedPaid && deed.id == REWARD_TYPE_POINT) role.get(kSpent).set_value(deed.count);
    });
    rules.onChange(kSpent, [](Role& role, const auto&, const auto& after) { role.push(ESCORT_REWARDS, after); });

    // CLIENT_LOGIN_OK has no reply, so the helper's "not answered" failure is expected, while the
    // pushes it caused are still heard.
    EXPECT_THAT([&] { request(CLIENT_LOGIN_OK); }, support::failsWith("not answered"));
    EXPECT_EQ(pushed<Int32Value>(ESCORT_REWARDS).value(), 7);
}

struct ChineseRulesTest : RulesTest {
    ChineseRulesTest() : RulesTest(Language::Chinese) {}
};

TEST_F(ChineseRulesTest, ErrorsAreInTheClientsLanguage) {
    EXPECT_EQ(helper::msg::errorMessage(attempt([](Role&) { refuse(ERROR_POINT_NOT_ENOUGH); })), "<R>钻石不足");
}

TEST_F(RulesTest, ExperienceRaisesLevelsWithTheirGiftsUpToTheTop) {
    sandbox.edit("ann", [](Role& role) {
        const auto row = [](int level) { return csv<RoleLvRow>(level); };
        const int diamonds = role.player().point();
        // This is the cost of levels 1 and 2 plus 1, so the role ends at level 3 with 1 left over.
        // The diamonds come from the rows of the levels reached, 2 and 3.
        grant(role, REWARD_TYPE_EXP, row(1)->exp() + row(2)->exp() + 1);
        EXPECT_EQ(std::pair(role.player().level(), role.player().exp()), std::pair(3, 1));
        EXPECT_EQ(role.player().point(), diamonds + row(2)->diamond() + row(3)->diamond());

        auto& hero = role.heroes()[0];
        // A million experience would carry the hero further, but it stops at the role's own level,
        // 3.
        addHeroExp(role, hero, 1'000'000);
        EXPECT_EQ(hero.level(), 3);

        // At the top level next_exp is 0, and money stops at 2,147,483,647 instead of wrapping
        // round.
        grant(role, {{REWARD_TYPE_EXP, 2'000'000'000}, {REWARD_TYPE_LEVEL_MONEY, 2'000'000'000}});
        EXPECT_EQ(role.refreshed(role.player()).next_exp(), 0);
        EXPECT_EQ(role.player().money(), std::numeric_limits<int>::max());
    });
}

TEST_F(RulesTest, AUnitThatIsOwnedAlreadyTurnsIntoPieces) {
    sandbox.edit("ann", [](Role& role) {
        const auto gun = csv<GunRow>(5003, 2);
        // Of the two guns granted, the first joins the role's starting gun as a unit and the
        // second becomes to_piece_num() pieces.
        grant(role, gun->item_id(), 2);
        EXPECT_EQ(role.guns().size(), 2);
        EXPECT_EQ(role.guns()[1].star(), 2);
        EXPECT_EQ(amountOwned(role, gun->piece_id()), gun->to_piece_num());
    });
}

TEST_F(RulesTest, EveryItemAndEveryStagesDropsCanBeGranted) {
    sandbox.edit("ann", [](Role& role) {
        for (const auto& item : csvAll<ItemRow>()) {
            // Rows whose type the protocol's enum does not know are passed over.
            if (ItemTypes_IsValid(item->item_type())) grant(role, item->item_id(), 1);
        }
        for (const auto& stage : role.stages()) {
            const auto drops = csv<EnemyTeamRow>(stage.enemy_team_id())->reward_list_text();
            EXPECT_FALSE(grant(role, rollDrops(role, drops)).list().empty()) << stage.enemy_team_id();
        }
        // The loop ends one short of kBotCount because each bot is compared with the one after it;
        // levels must fall strictly.
        for (int number = 1; number < kBotCount; ++number) {
            EXPECT_GT(bot(role.world, number).player().level(), bot(role.world, number + 1).player().level());
        }
    });
}

TEST_F(RulesTest, WinningAStageOpensTheNext) {
    const auto stages = ask<MapBattleScoreList>(PASS_ENEMY_TEAM_LIST).list();
    EXPECT_EQ(findBy(stages, &MapBattleScore::enemy_team_id, 1001)->score(), kStageOpen);
    EXPECT_EQ(findBy(stages, &MapBattleScore::enemy_team_id, 1002)->score(), kStageLocked);

    attempt([](Role& role) { role.stage(1001).set_score(2); });
    const auto changes = pushed<MapBattleScoreList>(PASS_ENEMY_TEAM_CHANGE);
    // One score set by hand gives two changes, the stage itself and the next one it opens. The
    // assertion guards the index 1 below.
    ASSERT_EQ(changes.list_size(), 2);
    EXPECT_EQ(std::pair(changes.list(1).enemy_team_id(), changes.list(1).score()), std::pair(1002, kStageOpen));
}

TEST_F(RulesTest, EnergyReturnsWithTimeAndCountersWithTheDay) {
    attempt([](Role& role) {
        role.flags().set_energy(0);
        role.flags().set_buy_energy_times(3);
    });
    // Two points after 780 seconds put the wait for one point, if all waits are equal, above 260
    // and at most 390 seconds.
    clock.advance(13 * 60);
    const auto flags = ask<PlayerFlag>(PLAYER_FLAG_GET);
    EXPECT_EQ(std::pair(flags.energy(), flags.buy_energy_times()), std::pair(2, 3));

    clock.advance(12 * 60 * 60);
    // The request has nothing to do with energy or flags: the refill and the counter's return from
    // 3 to 0 are worked out on whatever request comes next.
    request(GET_SERVER_TIME);
    EXPECT_EQ(pushed<Int32ValueChange>(ENERGY_CHANGE_NOTIFY).current(), flags.max_energy_recover());
    EXPECT_THAT(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).ShortDebugString(), HasSubstr("buy_energy_times: 0"));
}

}  // namespace
}  // namespace sandbox
