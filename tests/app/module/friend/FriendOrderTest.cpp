/*
 * Checks the order in which friends are listed and that it stays right when entries are replaced.
 * Short `Card` values are turned into full messages, put into a list, sorted, and compared by id
 * alone.
 */
#include <gmock/gmock.h>

#include "app/global/RecordList.h"
#include "app/module/friend/FriendOrder.h"

namespace korvane {
namespace {

using testing::ElementsAre;

// The defaults let a test name only the fields that decide its case. The entries with type 2 are
// the ones left out of the sorted list.
struct Card {
    std::int64_t id;
    bool online;
    int vip;
    int power = 0;
    int level = 0;
    int type = 1;
};

Friend entry(const Card& card) {
    Friend made;
    made.set_target_id(card.id);
    made.set_type(card.type);
    auto& info = *made.mutable_info();
    info.set_account_id(card.id);
    info.set_is_online(card.online ? 1 : 0);
    info.set_vip(card.vip);
    info.set_power(card.power);
    info.set_level(card.level);
    return made;
}

Records<Friend> listOf(const std::vector<Card>& cards) {
    Records<Friend> list;
    for (const auto& card : cards) list.emplace_back(entry(card));
    return list;
}

std::vector<std::int64_t> ids(const std::vector<Friend>& friends) {
    std::vector<std::int64_t> found;
    for (const auto& each : friends) found.push_back(each.target_id());
    return found;
}

TEST(FriendOrderTest, OnlineFirstThenVipPowerAndLevelWithoutTheBlocked) {
    const auto friends = sortedFriends(listOf({
        {1, false, 10},
        {2, true, 0},
        {3, true, 7, 500},
        {4, true, 7, 900},
        {5, true, 7, 500, 60},
        {6, true, 12, 0, 0, 2},
    }));
    // 4 leads by power; 5 and 3 tie on it and 5 has the higher level. 1 has more VIP than all of
    // these but is offline, and 6 is left out.
    EXPECT_THAT(ids(friends), ElementsAre(4, 5, 3, 2, 1));
}

TEST(FriendOrderTest, AFriendWhoseEntryChangesInPlaceTakesHisNewPlaceOnce) {
    RecordList<Friend, &Friend::target_id> held;
    for (const auto& card : listOf({{1, true, 5}, {2, true, 3}, {3, false, 9}, {4, false, 1}, {8, true, 9, 0, 0, 2}})) {
        held.put(*card);
    }
    // One comes online and moves up, one goes offline and moves down, a new one comes in.
    for (const Card& card : std::vector<Card>{{4, true, 4}, {1, false, 2}, {7, true, 9}}) held.put(entry(card));
    // Ids 4 and 1 were put in twice and appear once, since an entry replaces the one with the same
    // target id.
    EXPECT_THAT(ids(sortedFriends(held.filter([](const Friend&) { return true; }))), ElementsAre(7, 4, 2, 3, 1));
}

}  // namespace
}  // namespace korvane
