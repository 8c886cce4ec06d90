/*
 * Posts mails straight into a role and then reads, claims and removes them through client
 * requests. A mail goes from waiting to claimed to removed, and a step out of turn is refused with
 * its own error. The tests follow the goods, the badge flag and the box together, since a claim
 * changes all three. Goods and flag are pushed before the reply, so the client is up to date when
 * the reply arrives.
 */
#include "sandbox/features/mail/Mail.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int kTicket = 1001;
// Sent in place of a mail's id to claim everything that is waiting.
constexpr std::int64_t kEveryMail = -1;

const Mail kSupplies{{"系统", "System"}, {"补给", "Supplies"}, {"", "Here."}, {{REWARD_TYPE_POINT, 30}, {kTicket, 4}}};
const Mail kNews{{"系统", "System"}, {"通知", "News"}, {"", "Only words."}};

class MailTest : public support::SandboxTest {
protected:
    std::int64_t post(const Mail& mail) {
        std::int64_t id = 0;
        // The id leaves the callback through the captured variable, so edit() must have run it by
        // the time post() returns.
        sandbox.edit("ann", [&](Role& role) { id = postMail(role, mail); });
        return id;
    }

    int claim(std::int64_t id) { return request(REWARD_GET, PROTO<Int64IDValue>(id, 0)).error; }
    int remove(std::int64_t id) { return request(REWARD_LOG_REMOVE, PROTO<Int64ID>(id)).error; }

    /// `is_delete` of each mail in the box, by id.
    std::map<std::int64_t, int> box() {
        // A map sorts by id. Mails posted later get greater ids here, so the expected entries can
        // be written in posting order.
        std::map<std::int64_t, int> states;
        const auto mails = ask<RewardQueryList>(REWARDS_QUERY);
        for (const auto& mail : mails.list()) states[mail.id()] = mail.is_delete();
        return states;
    }

    PlayerFlag flags() {
        PlayerFlag read;
        sandbox.edit("ann", [&](Role& role) { read = role.flags(); });
        return read;
    }
};

TEST_F(MailTest, AMailIsClaimedOnceWithItsGoodsPushedBeforeTheReplyAndThenRemoved) {
    logIn("ann");
    const auto id = post(kSupplies);
    EXPECT_EQ(flags().temp_item_red(), 1);
    const auto mail = ask<RewardQueryList>(REWARDS_QUERY).list(0);
    EXPECT_EQ(mail.title(), "Supplies");
    EXPECT_EQ(mail.list_size(), 2);
    EXPECT_EQ(remove(id), ERROR_REWARD_CANNOT_GET) << "waiting";

    const auto before = sandbox.account("ann");
    EXPECT_EQ(claim(id), 0);
    // IsSupersetOf ignores the order and any further pushes. That they precede the reply follows
    // from the next check, which finds the reply last in `heard`.
    EXPECT_THAT(heardCommands(), IsSupersetOf({POINT_CHANGE_NOTIFY, ITEM_ADD_NOTIFY, PLAYER_FLAG_GET_RESP}));
    EXPECT_EQ(heard.back().cmd, replyCommand(REWARD_GET));
    EXPECT_EQ(RESP<Int64IDValue>(heard.back().body).id(), id);
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).temp_item_red(), 0);
    EXPECT_EQ(claim(id), ERROR_REWARD_GOT);
    // Read after the second, refused claim, so a double payment would show as 60 instead of 30.
    EXPECT_EQ(sandbox.account("ann").point(), before.point() + 30);
    EXPECT_EQ(sandbox.amountOwned("ann", kTicket), 4);

    EXPECT_EQ(remove(id), 0);
    EXPECT_EQ(remove(id), ERROR_TARGET_NOT_EXIST);
    EXPECT_EQ(claim(id), ERROR_TARGET_NOT_EXIST);
    EXPECT_TRUE(box().empty());
}

TEST_F(MailTest, ClaimingAllReadsTheTextsGrantsTheRestAndIsKeptAcrossARestart) {
    logIn("ann");
    const auto news = post(kNews);
    const auto first = post(kSupplies);
    const auto second = post(kSupplies);
    EXPECT_EQ(claim(first), 0);

    // One of the two supply mails is already claimed, so this adds 4 tickets to the 4 in hand.
    // Paying the first again would give 12.
    EXPECT_EQ(claim(kEveryMail), 0);
    EXPECT_THAT(box(), ElementsAre(std::pair(news, 1), std::pair(first, 1), std::pair(second, 1)));
    EXPECT_EQ(sandbox.amountOwned("ann", kTicket), 8) << "each mail once";
    EXPECT_EQ(claim(kEveryMail), ERROR_REWARD_GOT);
    EXPECT_EQ(flags().temp_item_red(), 0);

    sandbox.restart();
    logIn("ann");
    EXPECT_EQ(box().size(), 3u);
    // The flag was 0 after everything had been claimed, so it is this new mail that raises it
    // again.
    post(kNews);
    EXPECT_EQ(flags().temp_item_red(), 1);
}

TEST_F(MailTest, TheVeteranHasMailWaitingAndSomeClaimedAlready) {
    logIn(kVeteran);
    const auto mails = ask<RewardQueryList>(REWARDS_QUERY);
    // Counts the mails whose `is_delete` is 0. At least two must wait, and the strict comparison
    // with the list's size leaves at least one claimed.
    const auto waiting = std::ranges::count(mails.list(), 0, &MissionRewardList::is_delete);
    EXPECT_GE(waiting, 2);
    EXPECT_LT(waiting, mails.list_size());
    EXPECT_TRUE(std::ranges::any_of(mails.list(), [](const auto& mail) { return mail.list_size() == 0; }));
}

}  // namespace
}  // namespace sandbox
