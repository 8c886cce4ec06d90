// The level rewards, the weekly gifts of the VIP levels reached, and the gift codes, whose goods come by mail.

#include "app/comm/Bits.h"
#include "app/csv/rows/LevelRewardsRow.h"
#include "app/csv/rows/VipRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/mail/Mail.h"
#include "sandbox/features/welfare/Welfare.h"

namespace sandbox {
namespace {

// Checks a claim against what the role has already taken, marks it as taken and only then hands
// out the goods. Level rewards and VIP gifts are kept as bits in the role's flags, used gift codes
// as a list in kWelfareGifts. openVipGifts renews the bits of the open VIP gifts at a refresh,
// claimVipGift reads them, and startWeek clears the bits of those taken.
constexpr int kDay = 24 * 60 * 60;
constexpr int kVeteransLevelRewards = 2;
constexpr std::size_t kLongestCode = 32;

const Words kUnknownCode{"兑换码不存在", "There is no such gift code"};
const Words kSpentCode{"该兑换码已被使用", "This gift code has been used up"};
const Words kCodeUsed{"你已经使用过该兑换码", "You have used this gift code already"};

MissionRewardList claimLevelReward(Role& role, const Int32ID& request) {
    const auto rows = csvAll<LevelRewardsRow>();
    const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each->level() == request.id(); });
    require(row != rows.end(), ERROR_TARGET_NOT_EXIST);
    require(role.player().level() >= (*row)->level(), ERROR_PLAYER_LEVEL_LESS);
    auto& flags = role.flags();
    // The bit comes from the row's id, not its level: id 3 takes bit 2.
    const int bit = (*row)->id() - 1;
    require(!hasBit(flags.level_rewards(), bit), ERROR_REWARD_GOT);
    flags.set_level_rewards(flags.level_rewards() | 1 << bit);
    return grant(role, (*row)->reward_text());
}

MissionRewardList claimVipGift(Role& role, const Int32ID& request) {
    const int level = request.id();
    const auto row = require(csv<VipRow>(level), ERROR_TARGET_NOT_EXIST);
    auto& flags = role.flags();
    require(hasBit(flags.vip_reward_flag_1(), level), ERROR_VIP_NOT_ENOUGH);
    require(!hasBit(flags.vip_reward_flag_2(), level), ERROR_REWARD_GOT);
    flags.set_vip_reward_flag_2(flags.vip_reward_flag_2() | 1 << level);
    return grant(role, row->vip_week_reward());
}

/// Each VIP level reached opens its gift.
void openVipGifts(Role& role) {
    int open = 0;
    // VIP 3 opens levels 0 to 3, which is 1 + 2 + 4 + 8 = 15. The loop ends at the first level
    // without a row, and the bound of 31 keeps the shift out of the int's sign bit.
    for (int level = 0; level <= role.player().vip() && level < 31 && csv<VipRow>(level); ++level) open |= 1 << level;
    role.flags().set_vip_reward_flag_1(open);
}

void startWeek(Role& role) {
    const auto today = role.world.calendar();
    // tm_wday counts from Sunday as 0, so a Wednesday (3) goes back (3 + 6) % 7 = 2 days and a
    // Sunday goes back 6.
    const int monday = role.world.dayStart() - (today.tm_wday + 6) % 7 * kDay;
    // Comparing the stored Monday, not the weekday, renews the gifts even for a role whose first
    // new day of the week comes after Monday.
    if (auto& gifts = role.get(kWelfareGifts); gifts.vip_week() != monday) {
        gifts.set_vip_week(monday);
        role.flags().set_vip_reward_flag_2(0);
    }
}

Int32ID useGiftCode(Role& role, const StringKey& request) {
    const auto& code = request.key();
    require(code.size() <= kLongestCode, ERROR_REWARD_CARD_NO);
    if (code == kSpentGiftCode) refuse(ERROR_REWARD_CARD_STATUS, kSpentCode);
    if (code != kGiftCode) refuse(ERROR_REWARD_CARD_NO, kUnknownCode);
    auto& used = *role.get(kWelfareGifts).mutable_codes_used();
    // startWeek leaves this list alone, so a code stays used in later weeks.
    if (std::ranges::count(used, code) > 0) refuse(ERROR_REWARD_CARD_ONCE, kCodeUsed);
    *used.Add() = code;
    postMail(role, {{"运营团队", "Game Team"},
                    {"兑换码礼包", "Gift Code"},
                    {"指挥官，这是您兑换的礼包，请查收。", "Commander, here is the gift of your code."},
                    {{REWARD_TYPE_POINT, 100}, {REWARD_TYPE_MONEY, 20000}, {1001, 5}}});
    return PROTO<Int32ID>(1);
}

}  // namespace

void addWelfareGifts(Rules& rules) {
    rules.on<Int32ID>(LEVEL_REWARD_GET, claimLevelReward);
    rules.on<Int32ID>(VIP_DAILY_REWARD_GET, claimVipGift);
    rules.on<StringKey>(CARD_REARD_GET, useGiftCode);
    rules.on_refresh.push_back(openVipGifts);
    rules.on_new_day.push_back(startWeek);
    rules.on_veteran.push_back([](Role& role) {
        // The first rewards have been claimed, and the rest wait.
        role.flags().set_level_rewards((1 << kVeteransLevelRewards) - 1);
    });
}

}  // namespace sandbox
