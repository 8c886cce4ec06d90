/*
 * Runs logins, role creation and reconnects against a sandbox server and checks both the replies
 * and the messages pushed around them. Most tests go through the fixture's login(), which leaves
 * what the server sent in `heard`, so a check on order or number reads `heard` straight after the
 * call it belongs to. A connection has to be opened before a login, and a role can be created only
 * for the account that logged in on it. The last test bypasses the shared client and sends
 * hand-built packets over a plain TCP client.
 */
#include <filesystem>

#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class LoginTest : public support::SandboxTest {
protected:
    // Empties `heard` first, so the reply and pushes found afterwards belong to this login and not
    // to an earlier one. settle() has to come before pushed(), since the reply is read from what
    // has arrived by then. The 7 is the server id that a new role later reports.
    LoginResp login(const std::string& account, bool is_reconnect = false) {
        heard.clear();
        net.login(account, 7, is_reconnect);
        sandbox.settle();
        return pushed<LoginResp>(LOGIN_RESP);
    }

    // Returns the bare error code, 0 for success. The account travels in the message itself, which
    // lets a test name another account than the one that logged in.
    int create(const std::string& account, int hero_id) {
        CreatePlayer creation;
        creation.set_account(account);
        creation.set_hero_id(hero_id);
        return request(CREATE_PLAYER, creation).error;
    }
};

TEST_F(LoginTest, ANewAccountChoosesAHeroAndFindsItsRoleAfterARestart) {
    // The name holds a path separator, a space and a non-ASCII letter, and still has to lead to
    // the same role after the restart.
    const std::string account = "../ann é";
    connect();
    EXPECT_EQ(ask<Int32IDValue>(CHECK_HAS_PLAYER, PROTO<StringMsg>(account, 7)).value(), 0);
    EXPECT_NE(create(account, 1101), 0) << "without a signed login";
    EXPECT_EQ(login(account).result(), 1);
    // Result 1 accepts the login of an account without a role. Requests that need a role keep
    // failing until one is created.
    EXPECT_TRUE(request(HERO_LIST).failed());
    EXPECT_NE(create("somebody else", 1101), 0);
    // A refused hero must not use up the creation: the next call, with 1101, still succeeds. Only
    // after that does a further creation meet ERROR_NAME_EXISTS.
    EXPECT_EQ(create(account, 1701), ERROR_HERO_CONFIG_ERROR);
    EXPECT_EQ(create(account, 1101), 0);
    EXPECT_EQ(create(account, 1001), ERROR_NAME_EXISTS);

    const auto first = login(account).player();
    // The reply to the role's first login still reports 0 as its last login. After the restart the
    // same field has to equal the clock's reading.
    EXPECT_EQ(std::tuple(first.level(), first.server_id(), first.last_login(), first.guide_battle_status()),
              std::tuple(1, 7, 0, 0));
    const auto hero = ask<MercenaryInfoList>(HERO_LIST).list(0);
    EXPECT_EQ(hero.mercenary_id(), 1101);
    // The id must exceed the range of int, so any code that narrows it to 32 bits would fail the
    // comparisons with the battle list and the gun list below.
    EXPECT_GT(hero.id(), std::numeric_limits<int>::max());
    EXPECT_GT(first.power(), 0);
    EXPECT_THAT(ask<BattleHerosList>(HERO_BATTLE_LIST).list(0).id_heros().array(), ElementsAre(hero.id(), 0, 0));
    EXPECT_EQ(ask<GunInfoList>(GUN_LIST).list(0).id_hero(), hero.id());

    sandbox.restart();
    connect();
    const auto second = login(account).player();
    EXPECT_EQ(second.account_id(), first.account_id());
    EXPECT_EQ(second.last_login(), clock.wallSeconds());
}

TEST_F(LoginTest, AWrongSignOrAnImpossibleAccountIsTurnedAway) {
    connect();
    // An empty name, one of 300 characters and one with a # sign all end in result 5, which
    // differs from the 2 given for a wrong sign.
    for (const auto& account : {std::string(), std::string(300, 'x'), std::string("bot#1")}) {
        EXPECT_EQ(login(account).result(), 5);
    }
    Login forged;
    forged.set_account(kVeteran);
    // The account exists and logs in normally in other tests, so the sign alone decides this case.
    // The failed login must also leave the connection without a role, which the HERO_LIST request
    // shows.
    forged.set_sign(loginSign({}, kVeteran, 0));
    EXPECT_EQ(ask<LoginResp>(LOGIN, forged).result(), 2);
    EXPECT_TRUE(request(HERO_LIST).failed());
}

TEST_F(LoginTest, TheQueueCountsDown) {
    sandbox.setQueue(3);
    connect();
    // Calls the client directly, because the fixture's login() would look for the reply at once,
    // while the queue still holds it back.
    net.login(kVeteran, 1, false);
    wait(2.5);
    EXPECT_THAT(heardCommands(), ElementsAre(LOGIN_QUEUE_NOTIFY, LOGIN_QUEUE_NOTIFY, LOGIN_QUEUE_NOTIFY));
    EXPECT_EQ(pushed<Int32Value>(LOGIN_QUEUE_NOTIFY).value(), 1);
    wait(1);
    EXPECT_EQ(pushed<LoginResp>(LOGIN_RESP).player().name(), "Veteran");
}

TEST_F(LoginTest, EveryFirstListIsAnsweredAndPushesWaitUntilTheyAreThrough) {
    connect();
    login(kVeteran);
    // This grant causes a money push while the client is still fetching its first lists. It is the
    // push that has to stay back throughout the loop.
    sandbox.edit(kVeteran, [](Role& role) { grant(role, REWARD_TYPE_MONEY, 5); });
    for (const int cmd : {ITEM_GET_LIST,
                          ITEM_BUY_BACK_LIST,
                          PLAYER_GET_SKILL_LIST,
                          FASHION_LIST,
                          MISSION_GET_LIST,
                          MISSION_FINISHED_LIST,
                          PLAYER_FLAG_GET,
                          GUIDE_LIST,
                          NOTIFY_INFO_LIST,
                          LEAGUE_INFO,
                          LEAGUE_MEMBER_SELF,
                          VIP_TIMES_QUERY,
                          HERO_LIST,
                          GUN_PIECE_LIST,
                          HERO_PIECE_LIST,
                          GUN_LIST,
                          PASS_ENEMY_TEAM_LIST,
                          CARRIER_LIST,
                          CARRIER_PIECE_LIST,
                          PET_LIST,
                          PET_PIECE_LIST,
                          HERO_BATTLE_LIST,
                          GAME_PARAM_LIST,
                          MEDAL_LIST,
                          FRIEND_LIST}) {
        EXPECT_EQ(request(cmd).error, 0) << cmd;
        // One message means the reply alone. If the waiting money push slipped out early, the
        // count would be 2 for that command.
        EXPECT_EQ(heard.size(), 1u) << cmd;
    }
    EXPECT_EQ(ask<TopTenMsg>(TOPTEN_GET_LIST, PROTO<Int32ID>(TopTenType_Honor)).my_index(), 2)
        << "behind the strongest bot";
    EXPECT_EQ(ask<TopTenMsg>(TOPTEN_GET_LIST, PROTO<Int32ID>(TopTenType_GiftSend)).my_index(), 0);
    const auto pieces = ask<ItemInfoList>(PET_PIECE_LIST);
    // Each() also accepts an empty list, so the check that the list has entries must stand beside
    // it.
    EXPECT_THAT(pieces.list(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                              testing::Each(testing::Property(&ItemInfo::page, ITEM_PAGE_PET_PIECE))));

    sandbox.setTime(1'800'000'000);
    EXPECT_EQ(ask<Int32IDValue>(GET_SERVER_TIME).value(), 1'800'000'000);
    // The held push is delivered ahead of the reply to the first request after the time has moved
    // on.
    EXPECT_EQ(heard.at(0).cmd, MONEY_CHANGE_NOTIFY);
}

TEST_F(LoginTest, AReLoginMakesUpForThePushesThatWereLost) {
    logIn("ann");
    sandbox.edit("ann", [](Role& role) { grant(role, 1001, 1); });
    sandbox.settle();
    const auto stack = pushed<ItemInfoList>(ITEM_ADD_NOTIFY).list(0);
    sandbox.dropConnections();
    sandbox.edit("ann", [](Role& role) {
        // Spends the whole stack and all the energy while the client is offline. The login must
        // therefore report the stack's id as removed and the energy as 0, along with the 4 new
        // items.
        pay(role, {{1001, 1}, {REWARD_TYPE_ENERGY, role.flags().energy()}});
        grant(role, 1002, 4);
    });

    // connect() is not called again, so the connection has to be back by the end of this wait for
    // the login to be answered.
    wait(1.1);
    EXPECT_EQ(login("ann", true).result(), 0);
    EXPECT_EQ(heard.at(0).cmd, LOGIN_RESP);
    EXPECT_EQ(pushed<Int64IDValueArray>(ITEM_REMOVE_NOTIFY).array(0).id(), stack.id());
    EXPECT_EQ(pushed<ItemInfoList>(ITEM_ADD_NOTIFY).list(0).item_num(), 4);
    EXPECT_EQ(pushed<Int32ValueChange>(ENERGY_CHANGE_NOTIFY).current(), 0);
}

TEST_F(LoginTest, ADamagedAccountIsSetAsideAndSparesTheOthers) {
    sandbox.createRole("ann");
    sandbox.createRole("bob");
    const auto file = sandbox.dataFolder() / "accounts/ann.save";
    // Keeps just the first 32 bytes of the save. The restart that follows makes the server read
    // the file afresh.
    const auto damaged = readFile(file).substr(0, 32);
    writeFileAtomically(file, damaged);

    sandbox.restart();
    connect();
    EXPECT_EQ(login("bob").result(), 0);
    EXPECT_EQ(login("ann").result(), 1);
    EXPECT_EQ(create("ann", 1001), 0);
    // The damaged bytes must survive unchanged beside the original path, even though a new role
    // has been created for the same account by now.
    EXPECT_EQ(readFile(file.string() + ".damaged"), damaged);
    EXPECT_THAT(log.lines, Contains(HasSubstr("ann.save is damaged")));
}

TEST_F(LoginTest, AWrongChecksumOrSequenceEndsTheConnectionAndTheLogSaysWhy) {
    const auto keys = channelKeys(Settings::load());
    const auto packet = [&](int sequence) { return encodeRequest({CHECK_HAS_PLAYER, "\x10\x01", sequence}, keys); };
    const auto flipped = [&](std::size_t place) {
        auto bytes = packet(1);
        bytes.at(place) ^= 1;
        return bytes;
    };
    // Each pair holds the bytes to send and the word expected in the log, empty when the
    // connection should stay open. A flipped bit at byte 4 hits the header, at byte 21 the body. A
    // first sequence of 5 is accepted and must be followed by 6: a second 5 or a jump to 7 ends
    // the connection.
    const std::pair<std::string, std::string> cases[] = {
        {flipped(4), "header checksum"},     {flipped(21), "body checksum"},      {packet(0), "sequence"},
        {packet(5) + packet(5), "sequence"}, {packet(5) + packet(7), "sequence"}, {packet(5) + packet(6), ""}};
    for (const auto& [bytes, flaw] : cases) {
        // Cleared for each case, because ElementsAre below demands exactly one line and would
        // count those of earlier cases.
        log.lines.clear();
        TcpClient client;
        client.connect("127.0.0.1", sandbox.gamePort(), false);
        sandbox.settle();
        client.send(bytes);
        sandbox.settle();
        EXPECT_EQ(client.isConnected(), flaw.empty());
        if (flaw.empty()) continue;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(flaw)));
    }
}

}  // namespace
}  // namespace sandbox
