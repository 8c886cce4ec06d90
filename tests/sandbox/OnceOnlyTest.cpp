/*
 * Checks what happens when a client repeats a request that may take effect only once. Setting a
 * first name again succeeds and returns the name already held, while a share reward claimed again
 * is refused. Names also pass through rules on lookalikes and invisible characters, and a refused
 * name leaves the role free to try another. The tests compare the account before and after, so a
 * repeat that quietly changed something would show.
 */
#include "app/config/Constants.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

/// What a role gets once: its first name and the reward of each occasion to share.
class OnceOnlyTest : public support::SandboxTest {
protected:
    // The test framework builds a new fixture for each test, so every one of them starts logged in
    // as a role without a name.
    OnceOnlyTest() { logIn("ann"); }

    Reply share(int occasion) { return request(SHARE_REWARD_GET, PROTO<Int32ID>(occasion)); }
};

TEST_F(OnceOnlyTest, AFirstNameIsGivenOnceAndEveryLaterTryLearnsIt) {
    EXPECT_EQ(request(PLAYER_SET_NAME, PROTO<StringKey>("")).error, ERROR_NAME_INVALID);
    EXPECT_EQ(ask<StringKey>(PLAYER_SET_NAME, PROTO<StringKey>("Falcon")).key(), "Falcon");
    // As after a reply that was lost: the same name again, or another.
    for (const auto* again : {"Falcon", "Heron", ""}) {
        EXPECT_EQ(ask<StringKey>(PLAYER_SET_NAME, PROTO<StringKey>(again)).key(), "Falcon") << again;
    }
    EXPECT_EQ(sandbox.account("ann").name(), "Falcon");
    EXPECT_EQ(request(PLAYER_SET_NAME, PROTO<StringKey>("Falcon")).error, 0) << "nothing changed, nothing pushed";
    // The reply must be the only message, so a repeated name causes no push.
    EXPECT_THAT(heardCommands(), testing::ElementsAre(PLAYER_SET_NAME));
}

TEST_F(OnceOnlyTest, ANameCopiesNoOtherByCaseOrWidthAndHidesNothing) {
    const auto veteran = sandbox.account(kVeteran).name();
    // Besides letter case, these cover full-width letters and Cyrillic letters that look like
    // Latin ones. All of them have to count as the veteran's name.
    for (const auto& copy : {std::string("veteran"), std::string("VETERAN"), std::string("ｖｅｔｅｒａｎ"),
                             std::string("V\u0435t\u0435ran"), std::string("V\u0415\u0422\u0415RAN")}) {
        EXPECT_EQ(request(PLAYER_SET_NAME, PROTO<StringKey>(copy)).error, ERROR_NAME_EXISTS)
            << copy << " of " << veteran;
    }
    // Covers a zero-width space, a direction override, control characters, a cut-off UTF-8
    // sequence, spaces at either end, names that show nothing, and combining marks without a
    // letter before them.
    for (const auto* hidden :
         {"Vet\u200beran", "\u202enaretev", "Vet\neran", "Vet\x01", "Vet\xc3", "Falcon ", " Falcon", "Falcon\u3000",
          "\u3000\u3000", "\u2800\u2800", "\u0301\u0301", "\u0301Falcon"}) {
        EXPECT_EQ(request(PLAYER_SET_NAME, PROTO<StringKey>(std::string(hidden))).error, ERROR_NAME_INVALID) << hidden;
    }
    ASSERT_EQ(request(PLAYER_SET_NAME, PROTO<StringKey>(std::string("Falcon"))).error, 0);
    // Renaming keeps the same rule against lookalikes, and the refusal leaves the current name in
    // place.
    EXPECT_EQ(request(PLAYER_CHANGE_NAME, PROTO<StringKey>(std::string("veteran"))).error, ERROR_NAME_EXISTS);
    EXPECT_EQ(sandbox.account("ann").name(), "Falcon");
}

TEST_F(OnceOnlyTest, AnOccasionToSharePaysItsDiamondsOnceAndIsMarkedBeforeTheReply) {
    const auto diamonds = sandbox.account("ann").point();
    const auto reply = share(static_cast<int>(ShareType::PLAYER50));
    ASSERT_EQ(reply.error, 0);
    const auto rewards = RESP<MissionRewardList>(reply.body);
    EXPECT_EQ(rewards.type(), 3);
    EXPECT_EQ(rewards.list(0).ShortDebugString(), "type_id: 2 num: 30");
    EXPECT_EQ(sandbox.account("ann").point(), diamonds + 30);
    // The reply's type is 3 and the flag it sets is bit 2, one lower: 1 shifted by 2 is 0b100.
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).share_reward_flag(), 0b100);
    EXPECT_EQ(share(static_cast<int>(ShareType::PLAYER50)).error, ERROR_REWARD_GOT);
    EXPECT_EQ(sandbox.account("ann").point(), diamonds + 30);

    const auto tower = share(static_cast<int>(ShareType::TOWER10));
    EXPECT_EQ(RESP<MissionRewardList>(tower.body).list_size(), 0) << "an occasion without a row pays nothing";
    // The occasion is marked although it paid nothing, and the earlier bit stays set beside the
    // new one.
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).share_reward_flag(), 0b100 | 1 << 25);
    for (const int occasion : {0, 28, -1}) EXPECT_EQ(share(occasion).error, ERROR_REQUEST_PARAM_ERROR) << occasion;
}

}  // namespace
}  // namespace sandbox
