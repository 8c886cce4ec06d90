// The monthly sign-in: one entry of the month's list a day, an entry marked double paid twice once the VIP level that
// it names is reached (later in the day too, as an extra claim), and a draw at each sign-in count of `sign_treasure`.

#include "app/csv/rows/LoginRewardsRow.h"
#include "app/csv/rows/SignTreasureRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/welfare/Welfare.h"

namespace sandbox {
namespace {

// Pays by the month's count of sign-ins, which picks the entry and opens the draws, and keeps
// beside it the day's state: signed in or not, double paid in full or not. startDay resets these
// as days and months turn, signIn moves them on, and openExtraClaim works out from them at a
// refresh whether a second claim on the same day may pass.
constexpr int kVeteransSignIns = 4;
const Words kNoDrawLeft{"本月的签到抽奖已经抽完", "This month's sign-in draws have all been made"};
const Words kDrawNotYet{"签到天数不足，还不能抽奖", "Sign in on more days to open the draw"};

// The year is part of the number: March 2026 gives 202603, so the same month a year later counts
// as a new one.
int monthOf(const std::tm& date) {
    return (date.tm_year + 1900) * 100 + date.tm_mon + 1;
}

int daysIn(const std::tm& date) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = date.tm_year + 1900;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[date.tm_mon] + (date.tm_mon == 1 && leap ? 1 : 0);
}

/// The entries of this month, by day.
std::vector<LoginRewardsRow> monthEntries(const World& world) {
    const auto today = world.calendar();
    std::vector<LoginRewardsRow> entries;
    for (const auto& row : csvList<LoginRewardsRow>()) {
        if (row->mon() == today.tm_mon + 1 && row->day() <= daysIn(today)) entries.push_back(row);
    }
    // Callers take an entry by its place in the list, so the order must follow the day whatever
    // the table's order.
    std::ranges::stable_sort(entries, {}, [](const auto& row) { return row->day(); });
    return entries;
}

bool isDouble(const LoginRewardsRow& entry) {
    return entry->is_double() > 0;
}

/// Today's entry once signed in, from 0.
std::optional<LoginRewardsRow> signedEntry(Role& role) {
    const int signed_days = role.player().sign_days_of_month();
    const auto entries = monthEntries(role.world);
    // signIn has already raised the count, so today's entry is at count - 1; a count of 0 or past
    // the list would point outside it.
    if (role.player().is_sign_today() != 1 || signed_days < 1 || signed_days > std::ssize(entries)) return {};
    return entries[signed_days - 1];
}

/// The next draw of the month, which opens at its sign-in count; none once all are drawn.
std::optional<SignTreasureRow> nextDraw(Role& role) {
    const auto& drawn = role.get(kSignIn).drawn_days();
    for (const auto& row : csvList<SignTreasureRow>()) {
        if (std::ranges::find(drawn, row->day()) == drawn.end()) return row;
    }
    return {};
}

void payEntry(Role& role, const LoginRewardsRow& entry) {
    grant(role, entry->id(), entry->num());
}

Int32ID signIn(Role& role) {
    auto& player = role.player();
    auto& month = role.get(kSignIn);
    if (player.is_sign_today() == 1) {
        // A second request on the same day is the extra claim. It needs the flag from
        // openExtraClaim, which is raised only when signedEntry gave an entry; double_paid then
        // makes the next refresh lower it.
        require(role.flags().extra_login_reward() > 0, ERROR_REWARD_GOT);
        payEntry(role, *signedEntry(role));
        month.set_double_paid(1);
        return PROTO<Int32ID>(player.sign_days_of_month());
    }
    const auto entries = monthEntries(role.world);
    require(player.sign_days_of_month() < std::ssize(entries), ERROR_REWARD_GOT);
    // The count picks the entry, not the date: a role that first signs in on the 10th gets the
    // list's first entry.
    const auto& entry = entries[player.sign_days_of_month()];
    player.set_sign_days_of_month(player.sign_days_of_month() + 1);
    player.set_is_sign_today(1);
    payEntry(role, entry);
    // is_double holds the VIP level needed. With 2, a role at VIP 1 is paid once and double_paid
    // stays 0, so rising to VIP 2 the same day opens the extra claim.
    if (isDouble(entry) && player.vip() >= entry->is_double()) {
        payEntry(role, entry);
        month.set_double_paid(1);
    }
    return PROTO<Int32ID>(player.sign_days_of_month());
}

SignRewardList signList(Role& role) {
    SignRewardList list;
    for (const auto& entry : monthEntries(role.world)) {
        auto& shown = *list.add_list();
        shown.set_type_id(entry->id());
        shown.set_num(entry->num());
        shown.set_is_double(isDouble(entry));
    }
    const auto next = nextDraw(role);
    // Once all draws are made, the wheel still shows the last row's prizes, while the day sent
    // below is 0.
    const auto wheel = next ? next : [] {
        const auto rows = csvList<SignTreasureRow>();
        return rows.empty() ? std::optional<SignTreasureRow>() : rows.back();
    }();
    if (wheel) {
        for (const auto& prize : (*wheel)->reward_text()) {
            auto& slot = *list.mutable_treasure()->add_list();
            slot.set_type_id(prize.item_id);
            slot.set_num(prize.count);
            slot.set_send(prize.marked ? 1 : 0);
        }
    }
    list.set_next_treasure_day(next ? (*next)->day() : 0);
    return list;
}

MissionReward drawPrize(Role& role) {
    const auto next = nextDraw(role);
    if (!next) refuse(ERROR_REWARD_GOT, kNoDrawLeft);
    if (role.player().sign_days_of_month() < (*next)->day()) refuse(ERROR_REWARD_CANNOT_GET, kDrawNotYet);
    const auto prizes = (*next)->reward_text();
    const auto* prize = pickByWeight(role.world.random(), prizes, [](const auto& each) { return each.weight; });
    // A failed pick stops here, before the draw is recorded, so the draw stays open.
    require(prize, ERROR_REWARD_CANNOT_GET);
    role.get(kSignIn).add_drawn_days((*next)->day());
    grant(role, prize->item_id, prize->count);
    MissionReward won;
    won.set_type_id(prize->item_id);
    won.set_num(prize->count);
    return won;
}

void startDay(Role& role) {
    auto& month = role.get(kSignIn);
    role.player().set_is_sign_today(0);
    month.set_double_paid(0);
    // Comparing with the stored month restarts the count and the draws even when the role's first
    // new day of the month is not the 1st.
    if (const int now = monthOf(role.world.calendar()); month.month() != now) {
        month.set_month(now);
        month.clear_drawn_days();
        role.player().set_sign_days_of_month(0);
    }
}

/// The rest of today's double opens when the VIP level rises to it.
void openExtraClaim(Role& role) {
    const auto entry = signedEntry(role);
    const bool open = entry && isDouble(*entry) && role.player().vip() >= (*entry)->is_double() &&
                      role.get(kSignIn).double_paid() == 0;
    role.flags().set_extra_login_reward(open ? 1 : 0);
}

}  // namespace

void addSignIn(Rules& rules) {
    rules.on(SIGN_REWARD_QUERY, signList);
    rules.on(SIGN_IN, signIn);
    rules.on(SIGN_IN_TREASURE_OPEN, drawPrize);
    rules.on_new_day.push_back(startDay);
    rules.on_refresh.push_back(openExtraClaim);
    rules.on_veteran.push_back([](Role& role) {
        // Today's sign-in opens the next draw.
        role.player().set_sign_days_of_month(kVeteransSignIns);
        // With the first draw marked as made, nextDraw gives the second row. The table must have a
        // row for front().
        role.get(kSignIn).add_drawn_days(csvList<SignTreasureRow>().front()->day());
    });
}

}  // namespace sandbox
