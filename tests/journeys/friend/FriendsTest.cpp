// The friends screen: found, asked, approved, given energy and deleted, against the sandbox's bots.

#include <set>

#include "app/comm/SocialRules.h"
#include "app/config/Config.h"
#include "app/global/FriendManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/module/friend/FriendScene.h"
#include "engine/widget/Button.h"
#include "sandbox/Faults.h"
#include "sandbox/Feature.h"
#include "sandbox/features/friend/Friends.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

/// Asks the veteran; the sandbox's own bots are numbered from 1.
constexpr int kFoundBot = 20;

// The tests compare two sides: what the server holds, read through sandbox.edit, and what the
// scene shows, read from the widgets that the player finds. A check on one side says nothing about
// the other, so the important steps look at both.
class FriendPictures : public BilingualJourney {
protected:
    FriendPictures() : BilingualJourney({.check_layouts = true}) {}

    std::int64_t botId(int number) {
        std::int64_t id = 0;
        sandbox.edit(kVeteran, [&](Role& role) { id = sandbox::bot(role.world, number).player().account_id(); });
        return id;
    }
    std::string botName(int number) {
        std::string name;
        sandbox.edit(kVeteran, [&](Role& role) { name = sandbox::bot(role.world, number).player().name(); });
        return name;
    }
    /// The veteran's entry for that player as the server keeps it; type 0 when there is none.
    LogicMsg_pb::FriendInfo entry(std::int64_t id) {
        // What leaves the callback is a copy that does not follow later changes: call again after
        // a tap to see what the tap did.
        LogicMsg_pb::FriendInfo found;
        sandbox.edit(kVeteran, [&](Role& role) {
            if (const auto* kept = sandbox::entryFor(role, id)) found = *kept;
        });
        return found;
    }
    int energy() {
        int now = 0;
        sandbox.edit(kVeteran, [&](Role& role) { now = role.flags().energy(); });
        return now;
    }
    // The caller names the list's type and must match it to the page: Friends for page_friends and
    // page_power, Applicants for page_apply, Players for page_recommend.
    template <class List>
    Ref<List> list(std::string_view page) {
        return player.find<List>(fmt::format("{}/list", page));
    }
    std::size_t rows(std::string_view page) { return list<FriendScene::Friends>(page)->records().size(); }
};
INSTANTIATE_TEST_SUITE_P(, FriendPictures, support::kBothLanguages, support::languageName);

TEST_P(FriendPictures, AFriendIsFoundAskedApprovedGivenEnergyAndDeleted) {
    // A veteran without friends, who still has his requests and his foe.
    sandbox.edit(kVeteran, [](Role& role) {
        // The other types in the same list stay. The edit comes before the login, so the session
        // starts without friends.
        auto& kept = *role.get(sandbox::kFriends).mutable_list();
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [](const auto& each) { return each.type() == ConfigMsg_pb::FRIEND_TYPE_FRIEND; }),
                   kept.end());
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_friend");
    player.expectScene("FriendScene").wait(2);
    // No tab is tapped for this: with no friends to show, the scene opens on the recommended
    // players.
    player.expectShown("page_recommend/list");
    EXPECT_FALSE(list<FriendScene::Players>("page_recommend")->records().empty());
    snapshot("friends-recommended");

    const auto found_name = botName(kFoundBot);
    player.accept(found_name);
    player.type("search", found_name).tap("btn_search").expectShown("search_row/#0");
    int level = 0;
    sandbox.edit(kVeteran, [&](Role& role) { level = sandbox::bot(role.world, kFoundBot).player().level(); });
    player.expectText("search_row/#0/txt_name", fmt::format("{} Lv.{}", found_name, level))
        .expectGone("page_recommend/list");
    snapshot("friends-search");
    // The count is taken before the tap and compared as a difference, so requests made earlier in
    // the journey do not matter.
    const auto applied = sandbox.requests(FRIEND_APPLY).size();
    player.tap("search_row/#0/btn").expectShown("page_recommend/list").expectGone("search_row/#0");
    ASSERT_EQ(sandbox.requests(FRIEND_APPLY).size(), applied + 1);

    // The first of the three bots asking.
    player.tap("btn2").wait(1);
    // A copy from before the approval: the first row leaves the list with the tap on btn_ok, while
    // its asker's id is needed to the end of the test.
    const auto applicants = list<FriendScene::Applicants>("page_apply")->records();
    ASSERT_EQ(applicants.size(), 3u);
    snapshot("friends-requests");
    const auto bot = applicants.front().from_id();
    player.tap("page_apply/list/#0/btn_ok").wait(1);
    EXPECT_EQ(list<FriendScene::Applicants>("page_apply")->records().size(), 2u);
    EXPECT_EQ(entry(bot).type(), ConfigMsg_pb::FRIEND_TYPE_FRIEND);

    player.tap("btn1").wait(1);
    ASSERT_EQ(rows("page_friends"), 1u);
    EXPECT_EQ(list<FriendScene::Friends>("page_friends")->records().front().target_id(), bot);
    player.expectTextContaining("page_friends/txt", "1/50");
    snapshot("friends-list");

    // The new friend gives his energy the next morning.
    sandbox.edit(kVeteran, [&](Role& role) {
        sandbox::entryFor(role, bot)->set_energy_receive(static_cast<int>(EnergyWaiting::Waiting));
    });
    player.tap("btn4").wait(1);
    // This Ref is read again after the claim and after the deletion, so the list has to stay the
    // same object and take its new records in place.
    const auto energy_list = list<FriendScene::Friends>("page_power");
    ASSERT_EQ(energy_list->records().size(), 1u);
    // Giving and receiving are two fields of one entry: this button sets energy_give and leaves
    // the waiting gift alone, so btn_get must still show.
    player.tap("page_power/btn_1").wait(1);
    EXPECT_EQ(entry(bot).energy_give(), 1);
    player.expectShown("page_power/list/#0/btn_get").wait(2);
    snapshot("friends-energy");
    const auto energy = this->energy();
    player.tap("page_power/list/#0/btn_get").wait(1);
    EXPECT_EQ(entry(bot).energy_receive(), static_cast<int>(EnergyWaiting::Taken));
    // The local energy hides the method of that name, hence this->. It was read before the tap, so
    // the check is on the gain: from 40 it would expect 40 + kEnergyPerGift.
    EXPECT_EQ(this->energy(), energy + kEnergyPerGift);
    EXPECT_EQ(energy_list->records().front().energy_receive(), static_cast<int>(EnergyWaiting::Taken));

    player.tap("btn1").tap("page_friends/list/#0").expectShown("FriendDetail");
    // Viewing the friend leaves the scene: the player's view has journeys of its own.
    snapshot("friends-detail");
    // The detail waits under the question: a cancel leaves the friend and his detail, a yes takes both away.
    player.tap("btn_delete").tap("Alert/btn_2").wait(0.5).expectShown("FriendDetail");
    EXPECT_EQ(rows("page_friends"), 1u);
    player.tap("btn_delete").tap("Alert/btn_1").wait(1).expectGone("FriendDetail");
    // The friend must be gone from the open tab, from the energy tab's list behind it and from the
    // server, where type 0 means that no entry is left.
    EXPECT_EQ(rows("page_friends"), 0u);
    EXPECT_TRUE(energy_list->records().empty());
    EXPECT_EQ(entry(bot).type(), 0);
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(FriendPictures, TheRightToLeftEditionsLaterTabsTakeSmallerTitles) {
    config().game.STRING_ORDER = "right";
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_friend");
    player.expectScene("FriendScene").wait(1);
    // Indexed by tab - 1: tab 2 takes 20, tab 3 takes 18 and tab 4 takes 16. The leading 0 fills
    // the place of the first tab, whose size is checked apart.
    const double sizes[] = {0, 20, 18, 16};
    const auto first = player.find<Button>("btn1")->titleStyle().size;
    for (int tab = 2; tab <= 4; ++tab) {
        const auto button = player.find<Button>(fmt::format("btn{}", tab));
        EXPECT_EQ(button->titleStyle().size, sizes[tab - 1]) << tab;
        EXPECT_LE(button->titleFontSize(), sizes[tab - 1]) << tab;
    }
    EXPECT_GT(first, 20) << "the first keeps the tabs' own size";
    // The energy tab's title keeps to a box of 122 points in the middle of its button.
    const auto power = player.find<Button>("btn4");
    EXPECT_LE(power->titleBox().width, 122.5);
    EXPECT_NEAR(power->titleBox().center().x, power->size().width / 2, 1);
    snapshot("friends-right-to-left");
}

TEST_P(FriendPictures, ApprovingAllAnswersEveryRequestAtOnce) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_friend");
    player.expectScene("FriendScene").wait(2);
    player.tap("btn2").wait(1);
    const auto applicants = list<FriendScene::Applicants>("page_apply")->records();
    ASSERT_EQ(applicants.size(), 3u);
    // Each answer lies a second at the server: one after the other, they would take three.
    sandbox.disturb(FRIEND_APPLY_APPROVE, {.delay = 1, .times = sandbox::kAlways});
    // The wait lies between the one second that answers sent together need and the two seconds
    // that even two answers in a row would take.
    player.tap("page_apply/btn_2").wait(1.5);
    EXPECT_TRUE(list<FriendScene::Applicants>("page_apply")->records().empty());
    for (const auto& applicant : applicants) {
        EXPECT_EQ(entry(applicant.from_id()).type(), ConfigMsg_pb::FRIEND_TYPE_FRIEND) << applicant.from_id();
    }
    // The emptied list says so; the friends' tab, which has rows, does not.
    player.expectText("page_apply/txt_empty", LANG("FRIEND_NO_APPLY"));
    snapshot("friends-all-approved");
    player.tap("btn1").wait(1).expectGone("page_friends/txt_empty");
}

TEST_P(FriendPictures, BothFriendsTabsFollowWhatTheSessionsFriendsTake) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_friend");
    player.expectScene("FriendScene").wait(2);
    player.tap("btn4").wait(1);
    // Both tabs are opened and their lists held before the first write, so the writes have to
    // reach lists already built.
    const auto power = list<FriendScene::Friends>("page_power");
    player.tap("btn1").wait(1);
    const auto mine = list<FriendScene::Friends>("page_friends");
    const auto before = mine->records().size();
    ASSERT_EQ(power->records().size(), before);
    // Despite the name, this is a friend the veteran already has. His record is the pattern for
    // the bot's, and the last write takes him off by his own id.
    const auto newcomer = state::friends().friends().front();
    LogicMsg_pb::FriendInfo entry = *newcomer;
    // With the old target_id the write would change the existing friend instead of adding another.
    entry.set_target_id(botId(kFoundBot));
    entry.mutable_info()->set_account_id(entry.target_id());
    auto blocked = entry;
    blocked.set_type(ConfigMsg_pb::FRIEND_TYPE_BLACKLIST);
    // A friend added and then blocked, and one taken off: each write of the session's friends redraws both tabs.
    const std::pair<std::function<void()>, std::size_t> writes[] = {
        {[&] { state::friends().change(entry); }, before + 1},
        {[&] { state::friends().change(blocked); }, before},
        {[&] { state::friends().remove(newcomer->target_id()); }, before - 1},
    };
    // The writes build on one another and must keep their order: from 5 friends the tabs go to 6,
    // back to 5 and then to 4.
    for (const auto& [write, shown] : writes) {
        write();
        player.wait(0.5);
        EXPECT_EQ(std::pair(mine->records().size(), power->records().size()), std::pair(shown, shown));
        player.expectTextContaining("page_friends/txt", fmt::format("{}/", shown));
    }
}

TEST_P(FriendPictures, AWholeListsRowsComeOneAtATimeAndAMergeWhileTheyComeNeitherRestartsNorRepeatsThem) {
    constexpr double kRowInterval = 0.15;
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_friend");
    player.expectScene("FriendScene").wait(2);
    const auto mine = list<FriendScene::Friends>("page_friends");
    const auto all = mine->records().size();
    // With four friends, two rows are made and two still due when the merge comes. With fewer, the
    // fill could be over too soon to test.
    ASSERT_GE(all, 4u);
    ASSERT_EQ(mine->count(), static_cast<int>(all));

    // The badges' check asks for the whole list again, whose rows then come again from the first.
    state::player().editPlayerFlag([](LogicMsg_pb::PlayerFlag&) {});
    player.waitFor(
        "the rows to come again", [&] { return mine->count() == 1; }, 5);
    // A wait of 0.16 is past one interval of 0.15 and well short of two, so exactly one more row
    // is due.
    player.wait(kRowInterval + 0.01);
    EXPECT_EQ(mine->count(), 2) << "a second row after a pause";

    // While the rows come, a shown friend changes and a newcomer joins: a merge, as a push makes it.
    auto changed = mine->records().front();
    changed.mutable_info()->set_league_name("Falcons");
    auto newcomer = changed;
    newcomer.set_target_id(botId(kFoundBot));
    newcomer.mutable_info()->set_account_id(newcomer.target_id());
    state::friends().change(changed);
    state::friends().change(newcomer);
    // Two rows if the newcomer's place is behind those already made, three if it is among them. A
    // fill that started over would fall back to one.
    EXPECT_GE(mine->count(), 2) << "the rows that came stay";
    EXPECT_LE(mine->count(), 3) << "only a newcomer among them comes at once";
    player.expectTextContaining("page_friends/list/#0/txt_league", "Falcons");

    player.waitFor(
        "the last row", [&] { return !mine->isFilling(); }, 5);
    EXPECT_EQ(mine->count(), static_cast<int>(all + 1));
    // The number of rows alone could hide one friend shown twice and another left out; distinct
    // ids cannot. Five friends and the newcomer must give six.
    std::set<std::int64_t> ids;
    for (const auto& entry : mine->records()) ids.insert(entry.target_id());
    EXPECT_EQ(ids.size(), all + 1) << "each friend once";
}

using FriendJourney = FriendPictures;
// An alias of the same class, yet a suite of its own, because GoogleTest registers the cases under
// the name written in TEST_P. Those under FriendJourney run in English alone.
INSTANTIATE_TEST_SUITE_P(, FriendJourney, testing::Values("en"), support::languageName);

TEST_P(FriendJourney, TheEnergyTabFromTheGiftsLeavesTheFriendsTabFilled) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // The link opens the scene on the energy tab, so the friends tab is not the first one shown
    // and must still have its rows when its turn comes.
    helper::links::toGiveEnergy();
    player.expectScene("FriendScene").wait(2);
    EXPECT_EQ(rows("page_power"), 5u);
    snapshot("friends-veteran-energy");
    player.tap("btn1").wait(0.5);
    EXPECT_EQ(rows("page_friends"), 5u);
    snapshot("friends-veteran");
}

TEST_P(FriendJourney, OnlyTheFirstListWithoutFriendsLeadsToTheRecommendedPlayers) {
    sandbox.edit(kVeteran, [](Role& role) { role.get(sandbox::kFriends).clear_list(); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_friend");
    player.expectScene("FriendScene").wait(2).expectShown("page_recommend/list");
    // The refusal asks for the lists again, and the friends list is still empty.
    player.tap("btn2").tap("page_apply/list/#0/btn_cancel").wait(2);
    // Another empty friends list must not pull the player away from the requests he is working
    // through. Three askers less the refused one leaves two.
    player.expectShown("page_apply/list");
    EXPECT_EQ(list<FriendScene::Applicants>("page_apply")->records().size(), 2u);
}

}  // namespace
}  // namespace korvane
