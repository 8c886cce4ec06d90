/*
 * Decides from an event's key which page shows it, how a claim is marked and which changes or
 * purchases touch it. The key tests share one matcher for a stem with an optional digit, so the
 * numbered variants of an event behave alike. A row's state joins the claim mark in its `score`
 * with a comparison chosen by `compare_num`. The rest is arithmetic for the reels, the least win,
 * the days of a card and the free-energy hours. Nothing is kept between calls.
 */
#include "app/comm/PromotionRules.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/comm/Bits.h"
#include "app/comm/FreeEnergy.h"

namespace korvane {
namespace {

using Keys = std::initializer_list<std::string_view>;

/// A key alone, or followed by a number from 1 to `last`.
bool inFamily(std::string_view key, std::string_view stem, int last) {
    if (!key.starts_with(stem)) return false;
    const auto number = key.substr(stem.size());
    // Only one digit is read, so `last` may be 9 at most. With the stem "TEXT" and a `last` of 5,
    // "TEXT" and "TEXT5" match, while "TEXT0", "TEXT6", "TEXT12" and "TEXT_PASS" do not.
    return number.empty() || (number.size() == 1 && number[0] >= '1' && number[0] <= '0' + last);
}

bool inKeys(std::string_view key, Keys keys) {
    return std::ranges::find(keys, key) != keys.end();
}

struct Family {
    std::string_view stem;
    int last;
};

bool inFamilies(std::string_view key, std::initializer_list<Family> families) {
    return std::ranges::any_of(families, [&](const Family& family) { return inFamily(key, family.stem, family.last); });
}

bool isRewardList(std::string_view key) {
    return inFamilies(key, {{"BUY_ENERGY_TIMES", 2},
                            {"BUY_MONEY_TIMES", 2},
                            {"DAILY_PAY", 2},
                            {"DAYDAY_PAY", 2},
                            {"ITEM_COST", 6},
                            {"PASS_TIMES_HERO", 2},
                            {"PASS_TIMES_NORMAL", 2},
                            {"TOTAL_PAY", 6},
                            {"VARI_MISSION", 4},
                            {"VIP_BAG", 1}}) ||
           inKeys(key, {"ENERGY_COST", "EQUIP_ENHANCE_TIMES", "EQUIP_TREASURE_TIMES", "GUN_ENHANCE_TIMES",
                        "GUN_TREASURE_TIMES", "LEVEL_FUND", "MONEY_TREASURE_TIMES", "PLAYER_LEVEL_REWARD", "POINT_COST",
                        "POTENTIAL_TIMES", "SHARE_REWARD"});
}

}  // namespace

std::optional<ActivityTemplate> templateOf(std::string_view key) {
    using enum ActivityTemplate;
    // Keys are compared whole, not by prefix, so "POINT_COST" is a reward list here and
    // "POINT_COST_END" still gets to the notices below.
    if (isRewardList(key)) return RewardList;
    if (inKeys(key, {"PRO_TREASURE_TIMES_RANK", "TOP_TEN_LEVEL", "TOP_TEN_POWER", "TOP_TEN_RANK"})) return Ranking;
    if (inFamily(key, "LOGIN_REWARD", 6)) return LoginGift;
    if (key == "WEALTH") return Wealth;
    if (key == "PRO_TREASURE") return LuckyWheel;
    if (inFamily(key, "TEXT", 5) || inKeys(key, {"POINT_COST_END", "TEXT_PASS"})) return Notice;
    if (inKeys(key, {"ENERGY_FREE", "SINGLE_PAY"})) return TopUp;
    if (inFamily(key, "ITEM_EXCHANGE", 6)) return Exchange;
    if (key == "DAILY_SALE") return Sale;
    if (key == "MONTH_TICKET") return MonthCard;
    return std::nullopt;
}

std::optional<ButtonTexts> buttonTexts(int name_id) {
    switch (name_id) {
        case 1: return ButtonTexts{"ACTIVITY_RECEIVE", "ACTIVITY_ALREADY_RECEIVE"};
        case 2: return ButtonTexts{"ACTIVITY_BUY", "ACTIVITY_ALREADLY_BUY"};
        case 3: return ButtonTexts{"ACTIVITY_EXCHANGE", "ACTIVITY_ALREADLY_EXCHANGE"};
        default: return std::nullopt;
    }
}

bool isPayEveryDay(std::string_view key) {
    return inFamily(key, "DAYDAY_PAY", 2);
}

int claimedScore(std::string_view key) {
    return isPayEveryDay(key) ? -1 : 1;
}

bool isClaimedRow(std::string_view key, const PromotionRow& row) {
    // A positive score means a claim for most keys, but for a pay-every-day event it is mere
    // progress, so there only the exact mark counts.
    return isPayEveryDay(key) ? row.score() == claimedScore(key) : row.score() > 0;
}

RowState rowState(const Promotion& event, const PromotionRow& row, const RowTerms& terms) {
    RowState state{.claimed = isClaimedRow(event.k(), row)};
    // Stops the shown progress at the target: a count of 7 for a target of 5 reads 5 of 5.
    const auto capped = [&](int count, int target) {
        state.reached = count >= target;
        state.progress = state.reached ? target : count;
        state.total = target;
    };
    switch (terms.compare_num) {
        case 1: capped(terms.vip, row.param()); break;
        case 2: capped(terms.level, row.param()); break;
        case 3: capped(event.total_score(), row.value1()); break;
        // Unlike the capped cases, the progress is passed on as it stands, so 7 for a target of 5
        // reads 7 of 5.
        case 4:
            state.reached = row.value2() >= row.value1();
            state.progress = row.value2();
            state.total = row.value1();
            break;
        case 5: capped(terms.counted.value_or(event.total_score()), row.param()); break;
        case 6: {
            // `value1` is the target when it is positive; otherwise `value2` stands in for it.
            const int target = row.value1() > 0 ? row.value1() : row.value2();
            state.reached = row.score() >= target;
            // A score of -1 is a claim mark, not a count. For a target of 30, a score of 12 shows
            // 12, and -1 shows the full 30 while `reached` stays false, so `claimed` has to be
            // read as well.
            state.progress = state.reached || row.score() == -1 ? target : row.score();
            state.total = target;
            break;
        }
        // A row with no known comparison keeps 0 of 0 and is not reached; only `claimed` tells
        // anything of it.
        default: break;
    }
    return state;
}

int changeKind(std::string_view key) {
    if (inFamily(key, "ITEM_COST", 6) || inFamily(key, "VARI_MISSION", 4)) return 1;
    if (inFamily(key, "ITEM_EXCHANGE", 6)) return 2;
    return 0;
}

CityPurchase purchaseKind(std::string_view key) {
    if (inFamily(key, "BUY_ENERGY_TIMES", 2)) return CityPurchase::Energy;
    if (inFamily(key, "BUY_MONEY_TIMES", 2)) return CityPurchase::Coins;
    return CityPurchase::None;
}

std::array<int, kWealthReels> wealthDigits(int win) {
    std::array<int, kWealthReels> digits{};
    // Filled from the units backwards, with leading zeros: 1234 gives 0, 0, 1, 2, 3, 4. Digits
    // above the sixth are dropped, so 1234567 shows as 234567.
    for (int reel = kWealthReels - 1; reel >= 0; --reel, win /= 10) digits[reel] = win % 10;
    return digits;
}

int wealthLeastWin(int price) {
    // The tenth is rounded down: a price of 25 gives 27.
    return price + price / 10;
}

int daysLeft(std::int64_t end, std::int64_t now) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    const auto left = end - now;
    if (left <= 0) return 0;
    // Adding a day less one second rounds the division up: 86400 seconds left make 1 day, and
    // 86401 make 2.
    return static_cast<int>((left + kDay - 1) / kDay);
}

FreeEnergyButton freeEnergyButton(int hour, int flag) {
    // Each window reads its own bit of the flag; other bits say nothing of it.
    for (const auto& window : kHubFreeEnergyWindows) {
        // The first window that holds the hour decides, and later ones are not looked at.
        if (!holds(window, hour)) continue;
        const bool taken = hasBit(flag, window.number);
        return {.enabled = !taken, .taken = taken};
    }
    // Outside the windows the button is disabled without being marked as taken, which tells "not
    // now" from "already had".
    return {};
}

}  // namespace korvane
