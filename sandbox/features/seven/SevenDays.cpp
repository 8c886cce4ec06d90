// The first seven days of a role: a login and a top-up reward, a sale and the target and challenge missions of each
// day, then a gun of the role's choice. A role's day counts from the midnight before its making, so that one made
// late at night has its second day at the next midnight. The lists come in a shuffled order, as a client must not
// rely on one.

#include "sandbox/features/seven/SevenDays.h"

#include "app/csv/rows/MissionRow.h"
#include "app/csv/rows/SevenDayRewardRow.h"
#include "app/csv/rows/SevenDaySaleRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

using namespace korvane;

constexpr int kLoginClaim = 1;
constexpr int kPayClaim = 2;
/// The gift's claims are this plus the position of the choice, from 1.
constexpr int kGiftChoice = 10;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kTargetMissions = 7;
constexpr int kChallengeMissions = 8;

/// How many of each day's sale all roles have bought: `id` the day, `value` the count.
const Record<Int32IDValueArray> kSaleSold{"seven_day_sale_sold"};

bool hasBit(int flags, int bit) {
    return (flags >> bit) & 1;
}

std::string pairsText(const std::vector<cells::Reward>& rewards) {
    std::string text;
    for (const auto& [item_id, count] : rewards)
        text += fmt::format("{}{},{}", text.empty() ? "" : ",", item_id, count);
    return text;
}

SevenDayRewardRow rewardRow(int day) {
    for (const auto& row : csvList<SevenDayRewardRow>()) {
        if (row->day() == day) return row;
    }
    refuse(ERROR_REQUEST_PARAM_ERROR);
}

template <class List>
void shuffled(Role& role, List& list) {
    std::vector<typename List::value_type> entries(list.begin(), list.end());
    role.world.random().shuffle(entries);
    list.Clear();
    for (auto& entry : entries) *list.Add() = std::move(entry);
}

Config7DayRewardList dayRewards(Role& role) {
    Config7DayRewardList days;
    for (const auto& row : csvList<SevenDayRewardRow>()) {
        auto& day = *days.add_list();
        day.set_day(row->day());
        day.set_login_reward_text(pairsText(row->login_reward_text()));
        day.set_pay_reward_text(pairsText(row->pay_reward_text()));
        day.set_pay_point(row->pay_point());
        *day.mutable_login_rewards() = rewardList(Goods(row->login_reward_text()));
        *day.mutable_pay_rewards() = rewardList(Goods(row->pay_reward_text()));
    }
    shuffled(role, *days.mutable_list());
    return days;
}

int soldOf(Role& role, int day) {
    const auto& sold = role.world.get(kSaleSold).array();
    const auto found = std::ranges::find(sold, day, &Int32IDValue::id);
    return found == sold.end() ? 0 : found->value();
}

Config7DaySaleList saleList(Role& role) {
    Config7DaySaleList sales;
    for (const auto& row : csvList<SevenDaySaleRow>()) {
        auto& sale = *sales.add_list();
        sale.set_day(row->day());
        sale.set_item_id(row->item_id());
        sale.set_max_buy(row->max_buy());
        sale.set_cur_max_buy(std::max(0, row->max_buy() - soldOf(role, row->day())));
        sale.set_price(row->price());
        sale.set_price_old(row->price_old());
    }
    shuffled(role, *sales.mutable_list());
    return sales;
}

ConfigMissionList missionList(Role& role) {
    ConfigMissionList missions;
    for (const auto& row : csvAll<MissionRow>()) {
        if (row->mission_type() != kTargetMissions && row->mission_type() != kChallengeMissions) continue;
        auto& mission = *missions.add_list();
        mission.set_mission_id(row->mission_id());
        mission.set_mission_type(row->mission_type());
        mission.set_name(row->name());
        mission.set_notice(row->notice());
        mission.set_money(row->money());
        mission.set_exp(row->exp());
        auto& condition = *mission.mutable_complete_list()->add_list();
        condition.set_type(row->co_type_1());
        condition.set_type_id(row->co_type_id_1());
        condition.set_num(row->co_num_1());
        Goods goods;
        if (row->money() > 0) goods.push_back({REWARD_TYPE_MONEY, row->money()});
        for (const auto& [item_id, count] : row->reward_list()) goods.push_back({item_id, count});
        *mission.mutable_reward_list() = rewardList(goods);
    }
    shuffled(role, *missions.mutable_list());
    return missions;
}

/// `id` is the day and `value` the kind: the login reward, the top-up reward, or on the eighth day a choice.
MissionRewardList claimReward(Role& role, const Int32IDValue& request) {
    const int day = request.id();
    const int kind = request.value();
    auto& flags = role.flags();
    Goods goods;
    if (day == kSevenGiftDay) {
        const auto gift = rewardRow(kSevenGiftDay);
        const auto& choices = gift->login_reward_text();
        const int choice = kind - kGiftChoice;
        require(choice >= 1 && choice <= static_cast<int>(choices.size()), ERROR_REQUEST_PARAM_ERROR);
        // The gift's pop-up leaves the day to the server, which says why it is too soon.
        require(sevenDayOf(role) >= kSevenGiftDay, ERROR_REWARD_CANNOT_GET);
        require(!hasBit(flags.seven_day_reward_login(), kSevenGiftDay), ERROR_REWARD_GOT);
        flags.set_seven_day_reward_login(flags.seven_day_reward_login() | 1 << kSevenGiftDay);
        goods.push_back(choices[choice - 1]);
    } else {
        require(day >= 1 && day <= kSevenDays, ERROR_REQUEST_PARAM_ERROR);
        require(day <= sevenDayOf(role), ERROR_REWARD_CANNOT_GET);
        const auto row = rewardRow(day);
        if (kind == kLoginClaim) {
            require(!hasBit(flags.seven_day_reward_login(), day), ERROR_REWARD_GOT);
            flags.set_seven_day_reward_login(flags.seven_day_reward_login() | 1 << day);
            goods = row->login_reward_text();
        } else {
            require(kind == kPayClaim, ERROR_REQUEST_PARAM_ERROR);
            require(!hasBit(flags.seven_day_reward_pay(), day), ERROR_REWARD_GOT);
            require(role.player().vip_score() >= row->pay_point(), ERROR_VIP_NOT_ENOUGH);
            flags.set_seven_day_reward_pay(flags.seven_day_reward_pay() | 1 << day);
            goods = row->pay_reward_text();
        }
    }
    auto rewards = grant(role, goods);
    rewards.set_id(day);
    rewards.set_type(kind);
    return rewards;
}

/// Past days keep their sale; each role buys each once, while the quota that all share lasts.
Int32ID buySale(Role& role, const Int32ID& request) {
    const int day = request.id();
    require(day >= 1 && day <= std::min(kSevenDays, sevenDayOf(role)), ERROR_REQUEST_PARAM_ERROR);
    std::optional<SevenDaySaleRow> sale;
    for (const auto& row : csvList<SevenDaySaleRow>()) {
        if (row->day() == day) sale = row;
    }
    require(sale.has_value(), ERROR_REQUEST_PARAM_ERROR);
    auto& flags = role.flags();
    require(!hasBit(flags.seven_day_sale(), day), ERROR_SHOP_MAX_BUY);
    require(soldOf(role, day) < (*sale)->max_buy(), ERROR_SHOP_MAX_BUY);
    pay(role, REWARD_TYPE_POINT, (*sale)->price());
    grant(role, (*sale)->item_id(), 1);
    flags.set_seven_day_sale(flags.seven_day_sale() | 1 << day);
    auto& sold = *role.world.get(kSaleSold).mutable_array();
    auto* entry = findBy(sold, &Int32IDValue::id, day);
    if (!entry) {
        entry = sold.Add();
        entry->set_id(day);
    }
    entry->set_value(entry->value() + 1);
    return request;
}

}  // namespace

int sevenDayOf(Role& role) {
    const int age = role.world.now() - role.world.dayStart(static_cast<int>(role.player().create_time()));
    return 1 + std::max(0, age) / kSecondsPerDay;
}

void addSevenDays(Rules& rules) {
    rules.on(PLAYER_7_DAY_REWARD, dayRewards);
    rules.on(PLAYER_7_DAY_SALE, saleList);
    rules.on(PLAYER_7_DAY_MISSION, missionList);
    rules.on<Int32IDValue>(PLAYER_7_DAY_REWARD_GET, claimReward);
    rules.on<Int32ID>(PLAYER_7_DAY_SALE_BUY, buySale);
}

}  // namespace sandbox
