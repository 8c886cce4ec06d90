/*
 * Checks how players deal with each other: friends, blocks, requests, guild invitations, gifts of
 * energy and goods, and chat. The fixture looks up bots by number, since their ids and names are
 * made by the sandbox, and wraps the common requests. Many tests act as one logged-in player and
 * then open the other side's role through sandbox.edit(), because a change such as a new friend or
 * a gift has to show on both. The chat fixture adds sending a line and collecting the lines heard.
 * Many steps lean on those before them, so their order within a test matters.
 */
#include "app/comm/SocialRules.h"
#include "sandbox/features/friend/Friends.h"
#include "sandbox/features/league/Leagues.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int kDay = 24 * 60 * 60;

class SocialTest : public support::SandboxTest {
protected:
    // The bot is reached through the veteran's account, which works whoever is logged in.
    std::int64_t botId(int number) {
        std::int64_t id = 0;
        sandbox.edit(kVeteran, [&](Role& role) { id = bot(role.world, number).player().account_id(); });
        return id;
    }

    std::string botName(int number) {
        std::string name;
        sandbox.edit(kVeteran, [&](Role& role) { name = bot(role.world, number).player().name(); });
        return name;
    }

    // When the list has no such player the answer is an empty FriendInfo, so a target_id of 0
    // means "not listed". The entry is copied because the list ends with the function.
    FriendInfo entry(std::int64_t id) {
        const auto friends = ask<FriendInfoList>(FRIEND_LIST, PROTO<Int32Value>(0));
        const auto* found = findBy(friends.list(), &FriendInfo::target_id, id);
        return found ? *found : FriendInfo();
    }

    // A player can be named by name or, with the name left empty, by id.
    static FriendAdd named(const std::string& name, std::int64_t id = 0, int type = FRIEND_TYPE_FRIEND) {
        FriendAdd add;
        add.set_type(type);
        add.set_name(name);
        add.set_id(id);
        return add;
    }

    int error(int cmd, const Message& body) { return request(cmd, body).error; }

    // Whole days are added to the world's present time, so the hour stays the same and just the
    // date moves on.
    void passDays(int days) {
        int now = 0;
        sandbox.edit(kVeteran, [&](Role& role) { now = role.world.now(); });
        sandbox.setTime(now + days * kDay);
    }

    /// The pushes that came before the last reply, by command.
    std::vector<int> before(int reply) {
        auto commands = heardCommands();
        // If the reply was not heard, nothing is cut and the whole list comes back.
        commands.erase(std::ranges::find(commands, reply), commands.end());
        return commands;
    }
};

TEST_F(SocialTest, TheVeteranHasFriendsOnlineAndOffRequestsAndAFoe) {
    logIn(kVeteran);
    const auto friends = ask<FriendInfoList>(FRIEND_LIST, PROTO<Int32Value>(0));
    EXPECT_EQ(friends.friend_max(), korvane::kFriendMax);
    std::vector<PlayerSimpleInfo> cards;
    for (const auto& each : friends.list()) {
        // Blocked players share this list with friends and are told apart by type, so they are
        // left out of the cards.
        if (each.type() == FRIEND_TYPE_FRIEND) cards.push_back(each.info());
    }
    // The cards are sorted here with the shared rule, so the test does not depend on the order in
    // which they were sent.
    std::ranges::sort(cards, korvane::listsBefore);
    std::vector<std::pair<int, int>> online_vip;
    for (const auto& card : cards) online_vip.emplace_back(card.is_online(), card.vip());
    // Those online come first, and within each group the higher VIP level; the first two are equal
    // in both, and there the greater power decides.
    EXPECT_THAT(online_vip,
                ElementsAre(std::pair{1, 7}, std::pair{1, 7}, std::pair{1, 0}, std::pair{0, 10}, std::pair{0, 10}));
    EXPECT_GT(cards[0].power(), cards[1].power());
    EXPECT_EQ(entry(botId(21)).type(), FRIEND_TYPE_BLACKLIST);
    EXPECT_EQ(ask<FriendApplyInfoList>(FRIEND_APPLY_LIST).list_size(), 3);
    EXPECT_EQ(sandbox.account(kVeteran).name(), "Veteran");
}

TEST_F(SocialTest, ApplyingKnowsWhomItMayAskAndApprovingMakesFriendsOnBothSides) {
    logIn(kVeteran);
    // The four targets are the player itself, a friend, a blocked bot and nobody; each has its own
    // error, so a refusal tells the client why.
    for (const auto& [request, refusal] : std::vector<std::pair<FriendAdd, int>>{
             {named("Veteran"), ERROR_FRIEND_APPLY_SELF},
             {named("", botId(2)), ERROR_FRIEND_ALREADY_FRIEND},
             {named(botName(21)), ERROR_FRIEND_IN_BLACK},
             {named("Nobody At All"), ERROR_FRIEND_TARGET_NOT_EXIST},
         }) {
        EXPECT_EQ(error(FRIEND_APPLY, request), refusal) << request.ShortDebugString();
    }
    EXPECT_EQ(error(GET_PLAYER_SIMPLE_INFO, named("Nobody At All")), ERROR_FRIEND_TARGET_NOT_EXIST);
    const auto found = ask<PlayerSimpleInfo>(GET_PLAYER_SIMPLE_INFO, named(botName(20)));
    EXPECT_EQ(ask<FriendAdd>(FRIEND_APPLY, named(found.name())).id(), found.account_id());
    EXPECT_EQ(error(FRIEND_APPLY, named(found.name())), ERROR_FRIEND_APPLY_EXISTS);
    const auto recommended = ask<PlayerSimpleInfoList>(FRIEND_RANDOM_REFRESH);
    // A player who has already been asked is no longer recommended.
    EXPECT_FALSE(findBy(recommended.list(), &PlayerSimpleInfo::account_id, found.account_id()));
    FriendAddList everyone;
    for (const auto& card : recommended.list()) *everyone.add_list() = named(card.name(), card.account_id());
    EXPECT_EQ(error(FRIEND_APPLY_MULTI, everyone), 0);
    // The first call asked everyone on the list, so in the second nobody is left to ask and the
    // whole request is refused.
    EXPECT_EQ(error(FRIEND_APPLY_MULTI, everyone), ERROR_FRIEND_APPLY_EXISTS);

    const auto applicants = ask<FriendApplyInfoList>(FRIEND_APPLY_LIST);
    ASSERT_EQ(applicants.list_size(), 3);
    // The value 1 accepts a request and 0 turns it down; either way the request is used up, so a
    // second answer finds none.
    EXPECT_EQ(error(FRIEND_APPLY_APPROVE, PROTO<Int64IDValue>(applicants.list(0).from_id(), 1)), 0);
    EXPECT_THAT(before(FRIEND_APPLY_APPROVE), testing::Contains(FRIEND_LIST_CHANGE_NOTIFY));
    EXPECT_EQ(entry(applicants.list(0).from_id()).info().name(), applicants.list(0).info().name());
    EXPECT_EQ(error(FRIEND_APPLY_APPROVE, PROTO<Int64IDValue>(applicants.list(0).from_id(), 1)),
              ERROR_FRIEND_APPLY_NOT_EXIST);
    EXPECT_EQ(error(FRIEND_APPLY_APPROVE, PROTO<Int64IDValue>(applicants.list(1).from_id(), 0)), 0);
    EXPECT_EQ(error(FRIEND_APPLY_APPROVE, PROTO<Int64IDValue>(applicants.list(2).from_id(), 1)), 0);
    // The mark goes out once the last of the three requests has been answered.
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).friend_red(), 0) << "no request waits";
    EXPECT_EQ(entry(applicants.list(1).from_id()).target_id(), 0) << "refused";

    const auto friend_id = applicants.list(0).from_id();
    EXPECT_EQ(ask<Int64ID>(FRIEND_DELETE, PROTO<Int64ID>(friend_id)).id(), friend_id);
    EXPECT_EQ(error(FRIEND_DELETE, PROTO<Int64ID>(friend_id)), ERROR_FRIEND_NOT_EXIST);
    // The deletion was sent by the veteran, but the entry on the former friend's side must be gone
    // too.
    sandbox.edit(kVeteran,
                 [&](Role& role) { EXPECT_FALSE(entryFor(role.world.role(friend_id), role.player().account_id())); });
}

TEST_F(SocialTest, AMemberInvitesAPlayerWithoutAGuildOnce) {
    sandbox.createLoner();
    logIn(kLoner);
    const auto guildless = botId(20);
    EXPECT_EQ(error(LEAGUE_INVITE, PROTO<Int64ID>(guildless)), ERROR_LEAGUE_NOT_IN);
    std::int64_t guild = 0;
    // Any guild will do, so the first of the world's list is taken.
    sandbox.edit(kLoner, [&](Role& role) { guild = guildsOf(role.world).list(0).league_id(); });
    // Applying makes the loner a member at once: the invitations below are no longer refused with
    // ERROR_LEAGUE_NOT_IN.
    ASSERT_EQ(error(LEAGUE_APPLY, PROTO<Int64ID>(guild)), 0);

    EXPECT_EQ(error(LEAGUE_INVITE, PROTO<Int64ID>(botId(2))), ERROR_LEAGUE_ALREADY_HAS) << "a head of another";
    EXPECT_EQ(error(LEAGUE_INVITE, PROTO<Int64ID>(987654321)), ERROR_PLAYER_NOT_EXIST);
    EXPECT_EQ(ask<Int64ID>(LEAGUE_INVITE, PROTO<Int64ID>(guildless)).id(), guildless);
    // The repeated invitation is answered without an error but must not be stored twice, which the
    // count of 1 below checks.
    EXPECT_EQ(error(LEAGUE_INVITE, PROTO<Int64ID>(guildless)), 0) << "asking again is no fault";
    sandbox.edit(kLoner, [&](Role& role) {
        const auto& invitations = guildsOf(role.world).invitations();
        ASSERT_EQ(invitations.size(), 1);
        EXPECT_EQ(invitations[0].league_id(), guild);
        EXPECT_EQ(invitations[0].account_id(), guildless);
        EXPECT_EQ(invitations[0].from_id(), role.player().account_id());
    });
}

TEST_F(SocialTest, ABlockTakesBackRequestsUntilItIsLifted) {
    logIn("ann");
    sandbox.createRole("bob");
    std::int64_t bob = 0;
    // Bob is never logged in; his role is named and examined through edit() while ann sends the
    // requests.
    sandbox.edit("bob", [&](Role& role) {
        giveName(role, "Bob");
        bob = role.player().account_id();
    });
    EXPECT_EQ(error(FRIEND_APPLY, named("Bob")), 0);
    sandbox.edit("bob", [&](Role& role) { EXPECT_EQ(role.flags().friend_red(), 1); });
    const auto blocked = ask<FriendInfo>(FRIEND_BLACKLIST_SET, named("Bob", bob, FRIEND_TYPE_BLACKLIST));
    // The unary plus turns the enumerator into a plain int for the tuple.
    EXPECT_EQ(std::tuple(blocked.type(), blocked.info().name()), std::tuple(+FRIEND_TYPE_BLACKLIST, "Bob"));
    EXPECT_EQ(error(FRIEND_BLACKLIST_SET, named("Bob", bob, FRIEND_TYPE_BLACKLIST)), ERROR_FRIEND_IN_BLACK);
    sandbox.edit("bob", [&](Role& role) { EXPECT_EQ(role.flags().friend_red(), 0) << "ann's request went with it"; });
    // Deleting is also how a block is lifted: the same command removes the entry, whatever its
    // type.
    EXPECT_EQ(ask<Int64ID>(FRIEND_DELETE, PROTO<Int64ID>(bob)).id(), bob);
    EXPECT_EQ(error(FRIEND_APPLY, named("Bob")), 0) << "unblocked";
}

TEST_F(SocialTest, EnergyIsGivenOnceADayAndTakenOnceItWaits) {
    logIn(kVeteran);
    // An id of -1 stands for all friends at once, both for giving and for taking.
    const auto give = [&](std::int64_t id) { return request(FRIEND_ENERGY_GIVE, PROTO<Int64ID>(id)); };
    const auto take = [&](std::int64_t id) { return request(FRIEND_ENERGY_RECEIVE, PROTO<Int64ID>(id)); };
    EXPECT_EQ(korvane::RESP<FriendInfoList>(give(botId(2)).body).list(0).energy_give(), 1);
    // One gift is kept on both sides, as given in the veteran's entry and as waiting in the bot's.
    sandbox.edit(kVeteran, [&](Role& role) {
        EXPECT_EQ(entryFor(bot(role.world, 2), role.player().account_id())->energy_receive(), 1)
            << "the bot may take it";
    });
    EXPECT_EQ(give(botId(2)).error, ERROR_FRIEND_ENERGY_GIVED);
    // The veteran has five friends and bot 2 already has its gift, so four are left; after that a
    // further -1 finds nobody and is refused.
    EXPECT_EQ(korvane::RESP<FriendInfoList>(give(-1).body).list_size(), 4);
    EXPECT_EQ(give(-1).error, ERROR_FRIEND_ENERGY_GIVED);
    EXPECT_EQ(give(botId(21)).error, ERROR_FRIEND_NOT_EXIST) << "blocked";

    int before_taking = 0;
    sandbox.edit(kVeteran, [&](Role& role) { before_taking = role.flags().energy(); });
    // This bot is a friend but has sent no energy, which is a different refusal from taking the
    // same gift twice.
    EXPECT_EQ(take(botId(16)).error, ERROR_FRIEND_ENERGY_CANNOT_RECEIVE) << "it gave nothing";
    EXPECT_EQ(take(botId(2)).error, 0);
    EXPECT_EQ(take(botId(2)).error, ERROR_FRIEND_ENERGY_RECEIVED);
    // Four gifts were waiting: one was taken alone and three are taken here, so the energy checked
    // below grows by 4 times kEnergyPerGift.
    EXPECT_EQ(korvane::RESP<FriendInfoList>(take(-1).body).list_size(), 3);
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).energy_receive_red(), 0);
    EXPECT_EQ(take(-1).error, ERROR_FRIEND_ENERGY_CANNOT_RECEIVE);
    sandbox.edit(kVeteran,
                 [&](Role& role) { EXPECT_EQ(role.flags().energy(), before_taking + 4 * korvane::kEnergyPerGift); });

    passDays(1);
    const auto next_day = entry(botId(2));
    // The new day clears the mark for giving and puts a gift from the bot up for taking again.
    EXPECT_EQ(std::tuple(next_day.energy_give(), next_day.energy_receive()), std::tuple(0, 1));
}

TEST_F(SocialTest, GiftsCostPaidDiamondsThreeToAFriendADayAndRankBothSides) {
    logIn(kVeteran);
    EXPECT_EQ(ask<TopTenMsg>(TOPTEN_GET_LIST, PROTO<Int32ID>(TopTenType_GiftSend)).my_index(), 0) << "unranked";
    const auto gifts = ask<FriendGiftInfoList>(FRIEND_GIFT_LIST);
    ASSERT_EQ(gifts.list_size(), 3);
    // The gift is a position in the list and not its id, and a receiver of 0 means bot 2.
    const auto send = [&](int gift, std::int64_t to = 0) {
        return request(FRIEND_GIFT_SEND, PROTO<Int64IDValue>(to ? to : botId(2), gifts.list(gift).id()));
    };
    // Gifts are paid from point_pay, so that balance is the one to compare.
    const int paid = sandbox.account(kVeteran).point_pay();
    EXPECT_EQ(korvane::RESP<MissionRewardList>(send(0).body).list(0).type_id(), gifts.list(0).self_item_id());
    EXPECT_THAT(before(FRIEND_GIFT_SEND), IsSupersetOf({FRIEND_LIST_CHANGE_NOTIFY, POINT_CHANGE_NOTIFY}));
    const auto ranked = ask<TopTenMsg>(TOPTEN_GET_LIST, PROTO<Int32ID>(TopTenType_GiftSend));
    // One gift brings the player into the ranking but below the places the long list covers, and
    // the reply still tells the player's own place and score.
    EXPECT_GT(ranked.my_index(), korvane::kLongRank);
    EXPECT_EQ(ranked.my_info().value_1(), gifts.list(0).send_score());

    EXPECT_EQ(send(2).error, 0);
    EXPECT_EQ(send(2).error, 0);
    // The limit counts gifts of every kind to one friend: gift 0 once and gift 2 twice make three,
    // so the fourth is refused even though it is another kind than the last.
    EXPECT_EQ(send(0).error, ERROR_FRIEND_GIFT_SEND_MAX);
    EXPECT_EQ(entry(botId(2)).gift_send_times(), korvane::kGiftSendsPerDay);
    EXPECT_EQ(sandbox.account(kVeteran).point_pay(), paid - gifts.list(0).point() - 2 * gifts.list(2).point());
    EXPECT_EQ(send(0, botId(21)).error, ERROR_FRIEND_NOT_EXIST);
    // Bot 3 has had nothing today, so the limit reached with bot 2 cannot hide the error about the
    // gift.
    EXPECT_EQ(request(FRIEND_GIFT_SEND, PROTO<Int64IDValue>(botId(3), 99)).error, ERROR_FRIEND_GIFT_NOT_EXIST);
    // One paid diamond is left, less than the gift's price, and bot 3 is again used to stay clear
    // of the daily limit.
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_point_pay(1); });
    EXPECT_EQ(send(0, botId(3)).error, ERROR_POINT_NOT_ENOUGH);

    const auto received = ask<TopTenMsg>(TOPTEN_GET_LIST, PROTO<Int32ID>(TopTenType_GiftRecv));
    const auto* top = findBy(received.list(), &TopTenSingleRcd::account_id, botId(2));
    ASSERT_TRUE(top);
    // The receiver's score adds up the same three gifts by recv_score: gift 0 once and gift 2
    // twice.
    EXPECT_EQ(top->value_1(), gifts.list(0).recv_score() + 2 * gifts.list(2).recv_score());
    passDays(1);
    // Yesterday this would have been ERROR_FRIEND_GIFT_SEND_MAX, so an error about diamonds shows
    // that the count has started anew.
    EXPECT_EQ(send(0).error, ERROR_POINT_NOT_ENOUGH) << "a new day, but still no diamonds";
    EXPECT_EQ(entry(botId(2)).gift_send_times(), 0);
}

class ChatTest : public SocialTest {
protected:
    Reply say(int channel, const std::string& text, const std::string& to = {}) {
        ChatSendMsg line;
        line.set_channel(static_cast<ChatChannels>(channel));
        line.set_msg(text);
        if (!to.empty()) line.set_target_name(to);
        return request(CHAT_SEND_MSG, line);
    }

    // The messages heard start afresh with each request, so this gives the lines since the last
    // one sent, those that arrived during a wait included.
    std::vector<ChatReceiveMsg> lines() const {
        std::vector<ChatReceiveMsg> heard_lines;
        for (const auto& each : heard) {
            if (each.cmd == CHAT_RECEIVE_MSG) heard_lines.push_back(korvane::RESP<ChatReceiveMsg>(each.body));
        }
        return heard_lines;
    }
};

TEST_F(ChatTest, OwnLinesComeBackFirstAndTheWorldWaitsBetweenLines) {
    logIn(kVeteran);
    EXPECT_EQ(say(CHAT_CHANNEL_WORLD, "hi/12").error, 0);
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(heard.front().cmd, CHAT_RECEIVE_MSG) << "before the reply";
    EXPECT_EQ(std::tuple(lines()[0].msg(), lines()[0].from_name(), lines()[0].channel()),
              std::tuple("hi/12", "Veteran", CHAT_CHANNEL_WORLD));
    // No time has passed since the first line, so the world channel refuses the second.
    EXPECT_EQ(say(CHAT_CHANNEL_WORLD, "again").error, ERROR_CHAT_TIME);
    for (const auto& [channel, refusal] : std::vector<std::pair<int, int>>{
             {CHAT_CHANNEL_SYSTEM, ERROR_REQUEST_PARAM_ERROR},
             {CHAT_CHANNEL_SERVER, ERROR_REQUEST_PARAM_ERROR},
         }) {
        // Both channels are refused as wrong parameters even while the world's wait is running, so
        // that wait does not hide the reason.
        EXPECT_EQ(say(channel, "x").error, refusal) << channel;
    }
    EXPECT_EQ(say(CHAT_CHANNEL_PRIVATE, "psst", "Nobody At All").error, ERROR_CHAT_TARGET_NOT_EXIST);
    EXPECT_EQ(say(CHAT_CHANNEL_PRIVATE, "", botName(2)).error, ERROR_REQUEST_PARAM_ERROR) << "empty";

    ChatSendMsg shown;
    shown.set_channel(CHAT_CHANNEL_PRIVATE);
    shown.set_target_name(botName(2));
    // No stack has this id. The message has no words either, but a shown item is enough to make it
    // more than empty.
    shown.set_id_item(424242);
    EXPECT_EQ(request(CHAT_SEND_MSG, shown).error, ERROR_CHAT_ITEM_NOT_EXIST);
    sandbox.edit(kVeteran, [&](Role& role) { shown.set_id_item(role.items()[0].id()); });
    EXPECT_EQ(request(CHAT_SEND_MSG, shown).error, 0);
    // The words are empty, so the line is just the space and the link that the server adds.
    EXPECT_THAT(lines().at(0).msg(), testing::StartsWith(" [<")) << "the item's name in its colour";
    EXPECT_EQ(lines().at(0).target_name(), botName(2));
    // Without this pause the next world line would be refused with ERROR_CHAT_TIME.
    wait(korvane::kChatInterval);
    EXPECT_EQ(say(CHAT_CHANNEL_WORLD, "now").error, 0);
    sandbox.createLoner();
    logIn(kLoner);
    EXPECT_EQ(say(CHAT_CHANNEL_GUILD, "x").error, ERROR_LEAGUE_NOT_IN) << "outside every guild";
}

// Words past a line's length are cut, and the item link's name is the stack's own, whatever the sender wrote.
TEST_F(ChatTest, ALinesWordsAreCutAndItsItemIsNamedFromTheStack) {
    logIn(kVeteran);
    // A line that is too long is shortened to kChatLongestText and sent, not refused.
    EXPECT_EQ(say(CHAT_CHANNEL_WORLD, std::string(100'000, 'w')).error, 0);
    EXPECT_EQ(lines().at(0).msg(), std::string(korvane::kChatLongestText, 'w'));

    ChatSendMsg shown;
    shown.set_channel(CHAT_CHANNEL_WORLD);
    // The plain brackets are ordinary words and must survive; the coloured link at the end claims
    // a false name and must be replaced by that of the stack.
    shown.set_msg("look [my] [<r>Golden Gun of Doom<w>]");
    sandbox.edit(kVeteran, [&](Role& role) { shown.set_id_item(role.items()[0].id()); });
    wait(korvane::kChatInterval);
    EXPECT_EQ(request(CHAT_SEND_MSG, shown).error, 0);
    const auto line = lines().at(0).msg();
    EXPECT_THAT(line, testing::StartsWith("look [my] [<"));
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("Doom")));
    EXPECT_THAT(line, testing::EndsWith("<w>]"));
}

TEST_F(ChatTest, BotsAnswerWithFacesAnItemAVoiceAndEveryLink) {
    logIn(kVeteran);
    std::vector<ChatReceiveMsg> answers;
    // Each pass waits long enough for the world to accept the next line and for a bot to answer,
    // so ten lines bring ten answers.
    for (int i = 0; i < 10; ++i) {
        say(CHAT_CHANNEL_WORLD, "hello");
        wait(korvane::kChatInterval);
        for (const auto& line : lines()) {
            if (line.from_name() != "Veteran") answers.push_back(line);
        }
    }
    ASSERT_EQ(answers.size(), 10);
    std::vector<int> links;
    for (const auto& line : answers) links.push_back(line.link_type());
    // The answers come in a fixed order, which the rest of the test relies on: answers[1] shows an
    // item, answers[2] has a voice, and answers[4] to answers[6] invite to rooms.
    EXPECT_THAT(links, ElementsAre(0, 0, 0, 1, 2, 2, 2, 3, 5, 4));
    EXPECT_THAT(answers[0].msg(), testing::HasSubstr("/07"));
    EXPECT_EQ(answers[2].voice_msg().seconds(), 2500);
    EXPECT_THAT(answers[2].voice_msg().url(), testing::StartsWith(sandbox.webHost()));

    AccountIDInt64ID shown;
    // A shown item is looked up by its owner's account and the stack's id together; an id the
    // owner does not have is refused below.
    shown.set_account_id(answers[1].from_id());
    shown.set_id(answers[1].id_items().array(0).id());
    EXPECT_EQ(ask<ItemInfo>(GET_ITEM_INFO, shown).item_id(), 9000);
    shown.set_id(5);
    EXPECT_EQ(error(GET_ITEM_INFO, shown), ERROR_CHAT_ITEM_NOT_EXIST);

    // The line's link_value is the number of the room it invites to.
    const auto room = [&](const ChatReceiveMsg& line) {
        return ask<TableSimpleInfo>(TABLE_SIMPLE_INFO, PROTO<Int32ID>(static_cast<int>(line.link_value())));
    };
    EXPECT_TRUE(room(answers[4]).have_password());
    EXPECT_EQ(room(answers[5]).player_num(), room(answers[5]).max_players());
    const auto join = [&](const ChatReceiveMsg& line, const std::string& password) {
        TableJoin joining;
        joining.set_table_id(static_cast<int>(line.link_value()));
        joining.set_password(password);
        return error(TABLE_JOIN, joining);
    };
    // The three rooms cover the ways a join can end: one has a password, one is full and one is
    // open. A wrong password does not prevent a second try with the right one.
    EXPECT_EQ(join(answers[4], "0000"), ERROR_TABLE_WRONG_PASSWORD);
    EXPECT_EQ(join(answers[4], "1234"), 0);
    EXPECT_EQ(join(answers[5], ""), ERROR_TABLE_FULL);
    EXPECT_EQ(join(answers[6], ""), 0);

    EXPECT_EQ(say(CHAT_CHANNEL_PRIVATE, "hi", botName(2)).error, 0);
    wait(1.5);
    // The two lines are the veteran's own, which comes first, and the bot's private answer.
    ASSERT_EQ(lines().size(), 2);
    EXPECT_EQ(std::tuple(lines()[1].channel(), lines()[1].from_name(), lines()[1].target_name()),
              std::tuple(CHAT_CHANNEL_PRIVATE, botName(2), "Veteran"));

    // The bot is blocked by its id alone, with the name left empty.
    EXPECT_EQ(error(FRIEND_BLACKLIST_SET, named("", answers[0].from_id(), FRIEND_TYPE_BLACKLIST)), 0);
    say(CHAT_CHANNEL_WORLD, "anyone?");
    // The wait matters because a missing answer proves nothing until it has had time to arrive;
    // the one line left is the veteran's own.
    wait(1.5);
    EXPECT_EQ(lines().size(), 1) << "a blocked bot's answer never arrives";
}

}  // namespace
}  // namespace sandbox
