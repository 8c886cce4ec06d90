#include "sandbox/features/league/Leagues.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class LeaguesTest : public support::SandboxTest {
protected:
    int error(int cmd, const Message& body = Int32Value()) { return request(cmd, body).error; }

    /// The veteran, a deputy of the first guild, whose head is a bot.
    void logInAsDeputy() {
        sandbox.edit(kVeteran, [](Role& role) {
            joinGuild(role, 0, LEAGUE_POS_VICE_HEAD);
            role.flags().set_tech_up_type(2);
        });
        logIn(kVeteran);
    }

    LeagueInfo guild(int place) {
        LeagueInfo found;
        sandbox.edit(kVeteran, [&](Role& role) { found = guildsOf(role.world).list(place); });
        return found;
    }

    LeagueMemberList members() {
        return ask<LeagueMemberList>(LEAGUE_MEMBER_LIST, PROTO<Int64IDValue>(std::int64_t{0}, 0));
    }

    const LeagueMember* memberWith(const LeagueMemberList& list, LeaguePosTypes pos) {
        for (const auto& each : list.list()) {
            if (each.member().pos() == pos) return &each;
        }
        return nullptr;
    }
};

TEST_F(LeaguesTest, TheVeteranIsADeputyTheLonerHasNoGuildAndTheBotsGuildsHaveMembersAndAnApplicant) {
    logIn(kVeteran);
    EXPECT_EQ(ask<LeagueInfo>(LEAGUE_INFO, PROTO<Int64ID>(0)).league_id(), guild(0).league_id());
    EXPECT_EQ(sandbox.account(kVeteran).league_pos(), LEAGUE_POS_VICE_HEAD);
    sandbox.createLoner();
    logIn(kLoner);
    EXPECT_EQ(ask<LeagueInfo>(LEAGUE_INFO, PROTO<Int64ID>(0)).league_id(), 0);
    PageRequest page;
    page.set_count(10);
    EXPECT_EQ(ask<LeagueSimpleInfoList>(LEAGUE_LIST, page).list_size(), 3);
    EXPECT_EQ(error(LEAGUE_LEAVE), ERROR_LEAGUE_NOT_IN);
}

TEST_F(LeaguesTest, ADeputyMayNotChangePositions) {
    logInAsDeputy();
    const auto info = ask<LeagueInfo>(LEAGUE_INFO, PROTO<Int64ID>(0));
    EXPECT_EQ(info.league_id(), guild(0).league_id());
    const auto list = members();
    EXPECT_EQ(list.list_size(), info.member_count());
    ASSERT_TRUE(memberWith(list, LEAGUE_POS_HEAD));
    EXPECT_EQ(memberWith(list, LEAGUE_POS_HEAD)->member().account_id(), info.account_id());
    EXPECT_EQ(ask<LeagueApplyList>(LEAGUE_APPLY_LIST, Int32Value()).list_size(), 1);
    // A deputy may not change positions; the head may.
    const auto common = memberWith(list, LEAGUE_POS_COMMON)->member().account_id();
    EXPECT_EQ(error(LEAGUE_SET_POS, PROTO<Int64IDValue>(common, 2)), ERROR_LEAGUE_NO_PRIVILEGE);
    EXPECT_EQ(error(LEAGUE_TRANSFER_HEAD, PROTO<Int64ID>(common)), ERROR_LEAGUE_NO_PRIVILEGE);
}

TEST_F(LeaguesTest, ADonationIsPaidCountedAndRaisesTheTechnologyAtItsExperience) {
    logInAsDeputy();
    const auto coins = sandbox.account(kVeteran).money();
    auto tech = ask<LeagueTech>(LEAGUE_TECH_UP, PROTO<Int32IDValue>(1, 1));
    EXPECT_EQ(tech.exp(), 1);
    EXPECT_EQ(sandbox.account(kVeteran).money(), coins - 5000);
    sandbox.edit(kVeteran, [](Role& role) {
        EXPECT_EQ(role.flags().tech_up_times(), 1);
        EXPECT_EQ(role.get(kMembership).contribution(), 20);
    });
    EXPECT_EQ(error(LEAGUE_TECH_UP, PROTO<Int32IDValue>(1, 3)), ERROR_REQUEST_PARAM_ERROR) << "kind 3 is not open";
    EXPECT_EQ(error(LEAGUE_TECH_UP, PROTO<Int32IDValue>(1, 5)), ERROR_REQUEST_PARAM_ERROR);
    // Level 7 of the guild needs 18000: the next donation that reaches it raises the level and the member cap.
    sandbox.edit(kVeteran, [](Role& role) {
        auto& leagues = guildsOf(role.world);
        for (auto& state : *leagues.mutable_guilds()) {
            if (state.league_id() != role.player().league_id()) continue;
            for (auto& each : *state.mutable_techs()) {
                if (each.tech_id() == 1) each.set_exp(17999);
            }
        }
    });
    const auto cap = guild(0).member_max();
    tech = ask<LeagueTech>(LEAGUE_TECH_UP, PROTO<Int32IDValue>(1, 1));
    EXPECT_EQ(tech.tech_lv(), 7);
    EXPECT_EQ(tech.exp(), 0);
    EXPECT_EQ(guild(0).level(), 7);
    EXPECT_EQ(guild(0).member_max(), cap + 2);
    for (int i = 0; i < 3; ++i) ask<LeagueTech>(LEAGUE_TECH_UP, PROTO<Int32IDValue>(1, 1));
    EXPECT_EQ(error(LEAGUE_TECH_UP, PROTO<Int32IDValue>(1, 1)), ERROR_LEAGUE_ACTIVE_TIMES) << "five a day";
}

TEST_F(LeaguesTest, LeavingJoiningFoundingAndDissolvingKeepMembersAndRecordsTogether) {
    logInAsDeputy();
    const auto first = guild(0);
    ASSERT_EQ(error(LEAGUE_LEAVE), 0);
    EXPECT_EQ(guild(0).member_count(), first.member_count() - 1);
    sandbox.edit(kVeteran, [](Role& role) {
        EXPECT_EQ(role.player().league_id(), 0);
        EXPECT_EQ(role.player().league_pos(), LEAGUE_POS_COMMON);
        EXPECT_EQ(role.get(kMembership).league_id(), 0);
    });
    // The second guild takes applications; the first admits everyone.
    const auto second = guild(1).league_id();
    EXPECT_EQ(error(LEAGUE_APPLY, PROTO<Int64ID>(second)), 0);
    EXPECT_EQ(error(LEAGUE_APPLY, PROTO<Int64ID>(second)), ERROR_LEAGUE_APPLY_EXISTS);
    EXPECT_EQ(ask<LeagueSimpleInfoList>(LEAGUE_MY_APPLY, Int32Value()).list_size(), 1);
    ASSERT_EQ(error(LEAGUE_APPLY, PROTO<Int64ID>(first.league_id())), 0);
    EXPECT_EQ(ask<LeagueInfo>(LEAGUE_INFO, PROTO<Int64ID>(0)).league_id(), first.league_id());
    EXPECT_EQ(ask<LeagueSimpleInfoList>(LEAGUE_MY_APPLY, Int32Value()).list_size(), 0) << "joining ends the others";
    ASSERT_EQ(error(LEAGUE_LEAVE), 0);

    EXPECT_EQ(error(LEAGUE_CREATE, PROTO<StringKey>(std::string("  "))), ERROR_LEAGUE_CREATE_NAME);
    EXPECT_EQ(error(LEAGUE_CREATE, PROTO<StringKey>(first.name())), ERROR_LEAGUE_CREATE_NAME_EXIST);
    const auto diamonds = sandbox.account(kVeteran).point();
    const auto founded = ask<LeagueInfo>(LEAGUE_CREATE, PROTO<StringKey>(std::string("Falcons")));
    EXPECT_EQ(sandbox.account(kVeteran).point(), diamonds - 300);
    EXPECT_EQ(founded.member_count(), 1);
    EXPECT_EQ(ask<LeagueSimpleInfo>(LEAGUE_SEARCH, PROTO<StringKey>(std::string("Falcons"))).league_id(),
              founded.league_id());
    // The founder is the head: he may set the notice, and his leaving dissolves the guild.
    LeagueSetNotice notice;
    notice.set_notice("Sunday raid");
    EXPECT_EQ(ask<LeagueSetNotice>(LEAGUE_SET_NOTICE, notice).notice(), "Sunday raid");
    ASSERT_EQ(error(LEAGUE_LEAVE), 0);
    EXPECT_EQ(error(LEAGUE_SEARCH, PROTO<StringKey>(std::string("Falcons"))), ERROR_LEAGUE_NOT_EXIST);
}

TEST_F(LeaguesTest, AGuildsNameCopiesNoOtherAndItsNoticeHoldsNoControlCharacters) {
    logInAsDeputy();
    ASSERT_EQ(guild(0).name(), "Iron Brotherhood");
    ASSERT_EQ(error(LEAGUE_LEAVE), 0);
    for (const auto& copy : {"IRON BROTHERHOOD", "ｉｒｏｎ brotherhood", "iron brotherhood", "\u0406ron Brotherhood",
                             "Iron\u3000Brotherhood", "lron Brotherhood", "Iron Br\u043etherh\u043e\u043ed"}) {
        EXPECT_EQ(error(LEAGUE_CREATE, PROTO<StringKey>(std::string(copy))), ERROR_LEAGUE_CREATE_NAME_EXIST) << copy;
    }
    for (const auto& hidden :
         {"Night\u200bHawks", "Night\u00a0Hawks", "\u202eskwaH thgiN", "Night\nHawks", "Hawks\x07", "Hawks\xff",
          "Night Hawks ", " Night Hawks", "\u3000\u3000", "\u2800\u2800\u2800", "\u0301\u0301", "\u0301Hawks"}) {
        EXPECT_EQ(error(LEAGUE_CREATE, PROTO<StringKey>(std::string(hidden))), ERROR_LEAGUE_CREATE_NAME) << hidden;
    }
    ASSERT_EQ(error(LEAGUE_CREATE, PROTO<StringKey>(std::string("Falcons"))), 0);
    for (const auto& bad : {std::string("raid\0at nine", 12), std::string("raid\a"), std::string("raid\nat nine"),
                            std::string("raid\xe6\x97")}) {
        LeagueSetNotice notice;
        notice.set_notice(bad);
        EXPECT_EQ(error(LEAGUE_SET_NOTICE, notice), ERROR_REQUEST_PARAM_ERROR) << bad;
    }
    // A direction character would turn what the members read after it: the notice is kept without it.
    LeagueSetNotice turned;
    turned.set_notice("raid \u202eenin ta\u202c, \u2067周日\u2069");
    EXPECT_EQ(ask<LeagueSetNotice>(LEAGUE_SET_NOTICE, turned).notice(), "raid enin ta, 周日");
}

TEST_F(LeaguesTest, APageOfGuildsStaysWithinTheListAtTheBoundsOfAnInt) {
    logIn(kVeteran);
    const auto page = [&](int begin, int count) {
        PageRequest request;
        request.set_begin(begin);
        request.set_count(count);
        return ask<LeagueSimpleInfoList>(LEAGUE_LIST, request).list_size();
    };
    EXPECT_EQ(page(0, 2'147'483'647), 3);
    EXPECT_EQ(page(1, 2'147'483'647), 2);
    EXPECT_EQ(page(2'147'483'600, 2'147'483'647), 0);
    EXPECT_EQ(page(-2'147'483'647 - 1, 2), 2);
    EXPECT_EQ(page(1, -2'147'483'647 - 1), 0);
}

TEST_F(LeaguesTest, TheHeadPromotesUpToTwoDeputiesHandsOverAndExpels) {
    logInAsDeputy();
    ASSERT_EQ(error(LEAGUE_LEAVE), 0);
    const auto founded = ask<LeagueInfo>(LEAGUE_CREATE, PROTO<StringKey>(std::string("Falcons")));
    std::vector<std::int64_t> bots;
    for (const auto number : {20, 21, 22}) {
        std::int64_t id = 0;
        sandbox.edit(kVeteran, [&](Role& role) { id = bot(role.world, number).player().account_id(); });
        bots.push_back(id);
    }
    // Three bots out of any guild apply, and are accepted all at once.
    for (const auto id : bots) {
        sandbox.edit(kVeteran, [&](Role& role) {
            auto& other = role.world.role(id);
            other.get(kMembership).Clear();
            other.player().set_league_id(0);
        });
    }
    sandbox.edit(kVeteran, [&](Role& role) {
        for (auto& state : *guildsOf(role.world).mutable_guilds()) {
            if (state.league_id() != founded.league_id()) continue;
            for (const auto id : bots) {
                auto& apply = *state.add_applicants();
                apply.set_account_id(id);
                apply.set_league_id(founded.league_id());
            }
        }
    });
    EXPECT_EQ(error(LEAGUE_APPLY_APPROVE, PROTO<Int64IDValue>(std::int64_t{-1}, 1)), 0);
    EXPECT_EQ(members().list_size(), 4);
    EXPECT_EQ(ask<LeagueMemberInfo>(LEAGUE_SET_POS, PROTO<Int64IDValue>(bots[0], 2)).pos(), LEAGUE_POS_VICE_HEAD);
    EXPECT_EQ(ask<LeagueMemberInfo>(LEAGUE_SET_POS, PROTO<Int64IDValue>(bots[1], 2)).pos(), LEAGUE_POS_VICE_HEAD);
    EXPECT_EQ(error(LEAGUE_SET_POS, PROTO<Int64IDValue>(bots[2], 2)), ERROR_LEAGUE_POS_MEMBER_MAX);
    EXPECT_EQ(ask<LeagueMemberInfo>(LEAGUE_SET_POS, PROTO<Int64IDValue>(bots[1], 0)).pos(), LEAGUE_POS_COMMON);
    EXPECT_EQ(error(LEAGUE_KICK, PROTO<Int64ID>(bots[2])), 0);
    EXPECT_EQ(members().list_size(), 3);
    ASSERT_EQ(error(LEAGUE_TRANSFER_HEAD, PROTO<Int64ID>(bots[0])), 0);
    const auto list = members();
    EXPECT_EQ(memberWith(list, LEAGUE_POS_HEAD)->member().account_id(), bots[0]);
    EXPECT_EQ(ask<LeagueInfo>(LEAGUE_INFO, PROTO<Int64ID>(0)).account_id(), bots[0]);
    // Now a common member, the veteran may start a vote against the head once, and vote no more.
    EXPECT_EQ(error(LEAGUE_IMPEACH, PROTO<Int32Value>(0)), 0);
    EXPECT_EQ(error(LEAGUE_IMPEACH, PROTO<Int32Value>(0)), ERROR_LEAGUE_ALREADY_IN_IMPEACH);
    EXPECT_EQ(error(LEAGUE_IMPEACH, PROTO<Int32Value>(1)), ERROR_LEAGUE_ALREADY_IN_IMPEACH);
    EXPECT_EQ(ask<LeagueInfo>(LEAGUE_INFO, PROTO<Int64ID>(0)).impeach_vote_yes(), 1);
}

}  // namespace
}  // namespace sandbox
