#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/protobuf/logic/Promotion.pb.h"

namespace korvane {

using Promotion = LogicMsg_pb::Promotion;
using PromotionRow = LogicMsg_pb::PromotionParam;

/// The page that shows an event, chosen by its key.
enum class ActivityTemplate {
    RewardList = 1,
    Ranking,
    LoginGift,
    Wealth,
    LuckyWheel,
    Notice,
    TopUp,
    Exchange,
    Sale,
    MonthCard,
};

/// None for a key that the hub has no page for: its tab lights, and nothing shows.
std::optional<ActivityTemplate> templateOf(std::string_view key);

/// The keys of the before and after texts of a claim button, by the table's `name_id` (1 to 3); none otherwise.
struct ButtonTexts {
    std::string_view before;
    std::string_view after;
};
std::optional<ButtonTexts> buttonTexts(int name_id);
/// The `name_id` of an exchange's button, whose claim gives the exchanged item.
inline constexpr int kExchangeTexts = 3;

/// Pay-every-day events count the day's progress in `score`, and mark a claim with -1.
bool isPayEveryDay(std::string_view key);
/// The `score` of a row once it is claimed.
int claimedScore(std::string_view key);
bool isClaimedRow(std::string_view key, const PromotionRow& row);

/// What a row of a reward list is compared with: the player's VIP level and level, and for the counters the event's
/// total unless a purchase has counted further since.
struct RowTerms {
    int compare_num = 0;
    int vip = 0;
    int level = 0;
    std::optional<int> counted;
};

struct RowState {
    bool claimed = false;
    bool reached = false;
    int progress = 0;
    int total = 0;
};

RowState rowState(const Promotion& event, const PromotionRow& row, const RowTerms& terms);

/// Events whose rows are shown anew on a change push: item use and missions (1), exchanges (2).
int changeKind(std::string_view key);
/// The purchases made from the city that some events count.
enum class CityPurchase { None, Energy, Coins };
/// The city's purchase that an event counts, if any.
CityPurchase purchaseKind(std::string_view key);

inline constexpr int kWealthReels = 6;
/// The digits of a win on the reels, from the hundred-thousands down to the units.
std::array<int, kWealthReels> wealthDigits(int win);
/// What a play is said to pay at least: its price and a tenth.
int wealthLeastWin(int price);

/// The days of a card that are left, counting a begun day whole.
int daysLeft(std::int64_t end, std::int64_t now);

/// The free-energy button of the top-up page at an hour of the day, from the day's flag of windows taken.
struct FreeEnergyButton {
    bool enabled = false;
    bool taken = false;
};
FreeEnergyButton freeEnergyButton(int hour, int flag);

}  // namespace korvane
