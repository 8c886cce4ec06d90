// Gifts that friends buy each other with paid diamonds, each counted into the rankings of gifts sent and received.

#include "sandbox/features/gift/Gifts.h"

#include "app/comm/SocialRules.h"
#include "app/csv/rows/FriendGiftRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/friend/Friends.h"

namespace sandbox {
namespace {

/// Enough that a small giver ranks past 99.
constexpr int kCrowd = 120;
constexpr int kBestCrowdScore = 60'000;
/// Paid diamonds, which gifts cost.
constexpr int kVeteransPaidDiamonds = 100'000;
/// Of the heroes that a crowd's entry shows.
constexpr int kCrowdHero = 1101;

FriendGiftRow giftRow(int id) {
    for (const auto& row : csvAll<FriendGiftRow>()) {
        if (row->id() == id) return row;
    }
    refuse(ERROR_FRIEND_GIFT_NOT_EXIST);
}

FriendGiftInfoList giftList() {
    FriendGiftInfoList gifts;
    for (const auto& row : csvAll<FriendGiftRow>()) {
        auto& gift = *gifts.add_list();
        gift.set_id(row->id());
        gift.set_item_id(row->item_id());
        gift.set_self_item_id(row->self_item_id());
        gift.set_point(row->point());
        gift.set_send_score(row->send_score());
        gift.set_recv_score(row->recv_score());
    }
    return gifts;
}

/// `id` is the friend, `value` the gift; the reply is what the sender receives in turn.
MissionRewardList sendGift(Role& role, const Int64IDValue& request) {
    auto& entry = friendOf(role, request.id());
    const auto gift = giftRow(static_cast<int>(request.value()));
    require(korvane::canSendGift(entry.gift_send_times()), ERROR_FRIEND_GIFT_SEND_MAX);
    auto& sender = role.player();
    require(sender.point_pay() >= gift->point(), ERROR_POINT_NOT_ENOUGH);
    sender.set_point_pay(sender.point_pay() - gift->point());
    entry.set_gift_send_times(entry.gift_send_times() + 1);
    sender.set_gift_send_score(sender.gift_send_score() + gift->send_score());
    sender.set_last_gift_send_time(role.world.now());

    auto& other = role.world.role(request.id());
    auto& receiver = other.player();
    receiver.set_gift_recv_score(receiver.gift_recv_score() + gift->recv_score());
    receiver.set_last_gift_recv_time(role.world.now());
    grant(other, gift->item_id(), 1);
    return grant(role, gift->self_item_id(), 1);
}

}  // namespace

std::vector<TopTenSingleRcd> giftCrowd(const World& world, TopTenTypes type) {
    if (type != TopTenType_GiftSend && type != TopTenType_GiftRecv) return {};
    std::vector<TopTenSingleRcd> crowd;
    for (int place = 1; place <= kCrowd; ++place) {
        auto& entry = crowd.emplace_back();
        entry.set_player_name(world.say({fmt::format("礼友{}", place), fmt::format("Well-wisher {}", place)}));
        entry.set_level(kCrowd - place / 2);
        entry.set_hero_id(kCrowdHero);
        entry.set_value_1(kBestCrowdScore / place);
    }
    return crowd;
}

void addGifts(Rules& rules) {
    rules.on(FRIEND_GIFT_LIST, [](Role&) { return giftList(); });
    rules.on<Int64IDValue>(FRIEND_GIFT_SEND, sendGift);
    rules.on_veteran.push_back([](Role& role) { role.player().set_point_pay(kVeteransPaidDiamonds); });
}

}  // namespace sandbox
