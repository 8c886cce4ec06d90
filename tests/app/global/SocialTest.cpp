/*
 * Tests the chat, friend and guild managers through the session objects that the state accessors
 * return. Each test feeds a manager messages written as text, then reads its records back. Where a
 * test is about signals, a listener turns the manager's records into a line of text at the moment
 * it is told, and a table pairs each write with the text expected. Clearing that record before
 * each write makes a missed signal and a doubled one fail alike. The writes of one table build on
 * each other, so their order is part of the test.
 */
#include <type_traits>

#include "app/global/ChatManager.h"
#include "app/global/FriendManager.h"
#include "app/global/ItemManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "tests/app/global/StateTest.h"

namespace korvane {
namespace {

using SocialState = StateTest;
using testing::FieldsAre;

TEST_F(SocialState, EachChannelAndEachPartnerKeepsItsLastFortyLines) {
    tables.add("mercenary", {{"id", 1001}, {"pic", "ada"}});
    tables.load();
    // The chat needs the player's own id to file a private line under the other party. A line from
    // id 2 goes under its sender "Bo"; one from id 1 is the player's own and goes under its target
    // "Cy".
    state::player().setPlayerInfo(msg("account_id: 1"));
    auto& chat = state::chat();
    // Before there is any private line the lookup gives no value at all. Further down "Me", who is
    // no partner either, gives a value that holds an empty list.
    EXPECT_FALSE(chat.getPrivateMsgs("Bo"));
    // One line more than the limit of 40, so the guild's line "1" falls out and "2" becomes the
    // oldest.
    for (int i = 1; i <= 41; ++i) {
        chat.addMessage(msg(fmt::format("channel: CHAT_CHANNEL_GUILD msg: '{}'", i)));
        chat.addMessage(
            msg("channel: CHAT_CHANNEL_PRIVATE from_id: 2 from_name: 'Bo' target_name: 'Me' hero_id: 1001"));
    }
    chat.addMessage(msg("channel: CHAT_CHANNEL_PRIVATE from_id: 1 from_name: 'Me' target_name: 'Cy'"));

    const auto guild = chat.getChannelMsgs(LogicMsg_pb::CHAT_CHANNEL_GUILD);
    ASSERT_EQ(guild.size(), 40u);
    EXPECT_EQ(guild.front()->msg(), "2");
    EXPECT_THAT(chat.getChannelMsgs(LogicMsg_pb::CHAT_CHANNEL_WORLD), IsEmpty());
    for (const auto& [name, lines] : {std::pair{"Bo", 40u}, {"Cy", 1u}, {"Me", 0u}})
        EXPECT_EQ(chat.getPrivateMsgs(name).value().size(), lines);
    // Bo is listed already, so the call returns false and does not move him ahead of Cy, who spoke
    // last. His picture "ada" comes from the mercenary row of hero 1001, which his lines name; Cy
    // has none, as the line to him names no hero.
    EXPECT_FALSE(chat.addPrivateTarget(0, "Bo"));
    EXPECT_THAT(chat.getPrivateTargets(), ElementsAre(FieldsAre("", "Cy"), FieldsAre("ada", "Bo")));
}

TEST_F(SocialState, AFloodOfPrivateSendersKeepsTheNewestPartnersWithTheirLines) {
    state::player().setPlayerInfo(msg("account_id: 1"));
    auto& chat = state::chat();
    constexpr int kSenders = 30'000;
    ChatManager::Line line;
    line.set_channel(LogicMsg_pb::CHAT_CHANNEL_PRIVATE);
    line.set_target_name("Me");
    for (int sender = 1; sender <= kSenders; ++sender) {
        // Ids start at 2, because a line from id 1 would count as the player's own and be filed
        // under its target.
        line.set_from_id(sender + 1);
        line.set_from_name(fmt::format("sender {}", sender));
        chat.addMessage(line);
    }
    // Held by reference, so the checks after the later add see the live list and not a copy of the
    // old one.
    const auto& partners = chat.getPrivateTargets();
    ASSERT_EQ(partners.size(), ChatManager::kMostPrivatePartners);
    EXPECT_EQ(partners.front().name, fmt::format("sender {}", kSenders));
    // The newest partner stands in front, so the last one kept is kSenders - size + 1: if 100 were
    // kept, the back would be sender 29901.
    EXPECT_EQ(partners.back().name, fmt::format("sender {}", kSenders - partners.size() + 1));
    EXPECT_EQ(chat.getPrivateMsgs(partners.back().name).value().size(), 1u);
    EXPECT_THAT(chat.getPrivateMsgs("sender 1").value(), IsEmpty()) << "the lines went with their partner";

    // A partner opened by the player counts as any other.
    EXPECT_TRUE(chat.addPrivateTarget(0, "Bo"));
    // The list was full, so taking Bo in had to push the oldest partner out.
    EXPECT_EQ(partners.size(), ChatManager::kMostPrivatePartners);
    EXPECT_EQ(partners.front().name, "Bo");
}

TEST_F(SocialState, EveryWriteOfTheChatSaysSoOnceOnItsOwnChannelWithTheLineAlreadyKept) {
    using enum LogicMsg_pb::ChatChannels;
    state::player().setPlayerInfo(msg("account_id: 1"));
    auto& chat = state::chat();
    std::vector<std::string> seen;
    const Object listener;
    for (const auto channel : {CHAT_CHANNEL_WORLD, CHAT_CHANNEL_GUILD, CHAT_CHANNEL_PRIVATE}) {
        // The channel is captured by value, because the loop variable is gone by the time the
        // signal fires. Reading the newest line inside the listener proves that it was stored
        // before the signal went out.
        chat.channelChanged(channel).connect(&listener, [&, channel] {
            const auto newest = chat.newest(channel);
            seen.push_back(fmt::format("{} {} partners {}", static_cast<int>(channel), newest ? newest->msg() : "-",
                                       chat.getPrivateTargets().size()));
        });
    }
    chat.changed.connect(&listener, [&] { seen.push_back(fmt::format("all {}", chat.newest()->msg())); });
    // Opening a partner adds no line, yet it tells the private channel, whose newest line is still
    // "p". Opening Bo again changes nothing, so no signal may come.
    const std::pair<std::function<void()>, std::vector<std::string>> writes[] = {
        {[&] { chat.addMessage(msg("channel: CHAT_CHANNEL_GUILD msg: 'g'")); }, {"3 g partners 0", "all g"}},
        {[&] { chat.addMessage(msg("channel: CHAT_CHANNEL_WORLD msg: 'w'")); }, {"1 w partners 0", "all w"}},
        // A line from someone new lists him in the same write.
        {[&] { chat.addMessage(msg("channel: CHAT_CHANNEL_PRIVATE from_id: 2 from_name: 'Bo' msg: 'p'")); },
         {"4 p partners 1", "all p"}},
        {[&] { chat.addPrivateTarget(0, "Cy"); }, {"4 p partners 2", "all p"}},
        {[&] { chat.addPrivateTarget(0, "Bo"); }, {}},
    };
    for (const auto& [write, after] : writes) {
        seen.clear();
        write();
        // A write tells its own channel and the general signal once each; which of them comes
        // first is left open.
        EXPECT_THAT(seen, testing::UnorderedElementsAreArray(after));
    }
}

// A record that a manager hands out reads only, so that a write that does not go through the manager cannot build.
static_assert(std::is_same_v<decltype(*state::friends().friendList().find(1)), const FriendManager::Entry&>);
// The arrow is pinned as well as the star, since a mutable pointer from either would let a caller
// write past the manager. The operands of decltype are not evaluated, so neither assertion needs a
// session.
static_assert(
    std::is_same_v<decltype(state::friends().friendList().find(1).operator->()), const FriendManager::Entry*>);

TEST_F(SocialState, EveryWriteOfTheFriendsSaysSoOnceWithTheListAlreadyChanged) {
    auto& friends = state::friends();
    std::vector<std::string> seen;
    const Object listener;
    // An entry is printed as its id followed by its kind, so player 1 as a friend reads "11" and
    // as a blocked player "12".
    friends.changed.connect(&listener, [&] {
        std::string ids;
        for (const auto& entry : friends.friendList()) ids += fmt::format("{}{} ", entry->target_id(), entry->type());
        seen.push_back(fmt::format("{}/{} black {}", ids, friends.friendMax(), friends.blacklist().size()));
    });
    // Ids with their kind, 1 a friend and 2 a blocked player; blocking a friend moves his entry without doubling it.
    const std::pair<std::function<void()>, std::string> writes[] = {
        {[&] { friends.setData(msg("friend_max: 50 list { target_id: 1 type: 1 } list { target_id: 2 type: 2 }")); },
         "11 22 /50 black 1"},
        {[&] { friends.changeList(msg("list { target_id: 1 type: 2 } list { target_id: 3 type: 1 }")); },
         "12 22 31 /50 black 2"},
        {[&] { friends.change(msg("target_id: 4 type: 1")); }, "12 22 31 41 /50 black 2"},
        {[&] { friends.remove(2); }, "12 31 41 /50 black 1"},
    };
    for (const auto& [write, after] : writes) {
        seen.clear();
        write();
        EXPECT_THAT(seen, ElementsAre(after));
    }
    // After the four writes player 1 is blocked, 2 is removed, and 3 and 4 remain as friends.
    EXPECT_EQ(std::tuple(friends.isBlack(1), friends.isBlack(2), friends.friends().size()),
              std::tuple(true, false, 2u));
}

TEST_F(SocialState, TheGuildGivesItsCurrencyAndTwentyWarLinesToAStronghold) {
    auto& league = state::league();
    // What can be spent is the contribution earned less the part used: 90 - 25 = 65.
    league.setMemberInfo(msg("contribution: 90 contr_used: 25"));
    EXPECT_EQ(state::item().getItemNum(ConfigMsg_pb::REWARD_TYPE_CONTRIBUTION), 65);

    league.addLeagueWarMsg(msg("pos: 2"));
    // The limit holds for each stronghold by itself: the 21st line for position 1 drops its line
    // "1", while the single line of position 2 stays.
    for (int i = 1; i <= 21; ++i) league.addLeagueWarMsg(msg(fmt::format("pos: 1 msg: '{}'", i)));
    const auto& lines = league.warMessages();
    EXPECT_EQ(lines.at(1).front()->msg(), "2");
    EXPECT_EQ(std::tuple(lines.at(1).size(), lines.at(2).size()), std::tuple(20u, 1u));
}

TEST_F(SocialState, EveryWriteOfTheGuildSaysSoOnceWithTheRecordAlreadyChanged) {
    auto& league = state::league();
    state::player().setPlayerInfo(msg("account_id: 1"));
    league.setLeagueInfo(msg("league_id: 7 name: 'Owls' level: 2"));
    league.setMemberInfo(msg("league_id: 7 pos: LEAGUE_POS_VICE_HEAD contribution: 5"));
    std::vector<std::string> seen;
    const Object listener;
    // The snapshot takes in the player's record too, so a write that touches both guild and player
    // must finish both before it signals. The position reads 0 until mergeMember brings the
    // head's, which prints as 1.
    league.changed.connect(&listener, [&] {
        seen.push_back(fmt::format("{} {} {} {}", league.guild().league_id(), league.guild().name(),
                                   state::player().league_pos(), league.warMessages().size()));
    });
    int left = 0;
    // Counted apart from the changes, since leaving raises both signals, while joining another
    // guild must not count as leaving.
    league.left.connect(&listener, [&] { ++left; });

    const std::pair<std::function<void()>, std::string> writes[] = {
        {[&] { league.mergeGuild(msg("level: 3")); }, "7 Owls 0 0"},
        {[&] { league.setNotice("Hold the bridge"); }, "7 Owls 0 0"},
        {[&] { league.setAutoJoin(1); }, "7 Owls 0 0"},
        {[&] { league.setBoss(2); }, "7 Owls 0 0"},
        {[&] { league.setContribution(60, 15); }, "7 Owls 0 0"},
        {[&] { league.mergeMember(msg("league_id: 7 pos: LEAGUE_POS_HEAD")); }, "7 Owls 1 0"},
        {[&] { league.setPosition(LogicMsg_pb::LEAGUE_POS_COMMON); }, "7 Owls 0 0"},
        {[&] { league.addLeagueWarMsg(msg("pos: 3")); }, "7 Owls 0 1"},
        {[&] { league.setLeagueBattleResult(msg("score: 40")); }, "7 Owls 0 1"},
        {[&] { league.clearLeagueWarMsg(); }, "7 Owls 0 0"},
        {[&] { league.resultShown(); }, "7 Owls 0 0"},
        // A push of another guild takes the place of the record rather than merging into it.
        {[&] { league.mergeGuild(msg("league_id: 9 level: 1")); }, "9  0 0"},
        {[&] { league.joinGuild(msg("league_id: 4 name: 'Rooks'")); }, "4 Rooks 0 0"},
        {[&] { league.leave(); }, "0  0 0"},
    };
    for (const auto& [write, after] : writes) {
        seen.clear();
        write();
        EXPECT_THAT(seen, ElementsAre(after));
    }
    EXPECT_EQ(left, 1);
    EXPECT_EQ(std::tuple(league.guild().level(), state::player().league_id()), std::tuple(0, 0));
    // The amounts set by setContribution outlast the later member merge, the change of guild and
    // the leaving, which clears the guild's record and the player's league id.
    EXPECT_EQ(std::tuple(league.member().contribution(), league.member().contr_used()), std::tuple(60, 15));
}

}  // namespace
}  // namespace korvane
