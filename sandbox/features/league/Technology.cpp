// The guild's technologies: a member's donations give them experience, and the first one is the guild's level.

#include "app/csv/rows/LeagueTechRow.h"
#include "sandbox/features/league/GuildRules.h"

namespace sandbox::guild_rules {
namespace {

constexpr int kDonationsPerDay = 5;

/// The donation kinds: what each costs, and the experience and contribution it brings.
struct Donation {
    int item_id;
    int cost;
    int exp;
    int contribution;
};

// A request's value, 1 to 4, picks its row by value minus one, so the order of the rows is part of
// what the client sends. A new row also needs the upper limit in techUp raised.
const Donation kDonations[] = {
    {REWARD_TYPE_MONEY, 5000, 1, 20},
    {REWARD_TYPE_MONEY, 25000, 7, 140},
    {REWARD_TYPE_POINT, 40, 35, 800},
    {REWARD_TYPE_POINT, 100, 35, 800},
};

LeagueTechList techList(Role& role) {
    LeagueTechList list;
    *list.mutable_list() = guildState(role.world, ownGuild(role).league_id()).techs();
    return list;
}

/// A donation: the money goes, the technology gains experience and may rise, the donor gains contribution.
LeagueTech techUp(Role& role, const Int32IDValue& request) {
    // Both are references to stored state, so the writes below change the guild itself.
    auto& info = ownGuild(role);
    auto& guild = guildState(role.world, info.league_id());
    require(request.value() >= 1 && request.value() <= 4, ERROR_REQUEST_PARAM_ERROR);
    auto* tech = require(findBy(*guild.mutable_techs(), &LeagueTech::tech_id, request.id()), ERROR_REQUEST_PARAM_ERROR);
    auto& flags = role.flags();
    // An unset tech_up_type of 0 counts as 1. Kinds 2 and 3 need a value at least as high as their
    // own number, while kinds 1 and 4 are open to everyone.
    const int open = std::max(flags.tech_up_type(), 1);
    require(request.value() != 2 || open >= 2, ERROR_REQUEST_PARAM_ERROR);
    require(request.value() != 3 || open >= 3, ERROR_REQUEST_PARAM_ERROR);
    require(flags.tech_up_times() < flags.tech_up_times_max(), ERROR_LEAGUE_ACTIVE_TIMES);
    // Each level's needs stand in the row of the level to be reached, so no row for level + 1
    // means that the technology is at its top.
    const auto next = csv<LeagueTechRow>(tech->tech_id(), tech->tech_lv() + 1);
    require(next, ERROR_LEAGUE_TECH_FULL);
    // Technology 1 is exempt, as its own level is the measure for the others.
    require(tech->tech_id() == 1 || techLevel(guild, 1) >= next->need_lv(), ERROR_LEAGUE_TECH_NOT_OPEN);
    const auto& kind = kDonations[request.value() - 1];
    // The checks above come before the payment, so that a donation they refuse costs nothing.
    pay(role, kind.item_id, kind.cost);
    flags.set_tech_up_times(flags.tech_up_times() + 1);
    auto& membership = role.get(kMembership);
    membership.set_contribution(membership.contribution() + kind.contribution);
    membership.set_donation_week(membership.donation_week() + kind.contribution);
    membership.set_donation_today(membership.donation_today() + kind.contribution);
    tech->set_exp(tech->exp() + kind.exp);
    // The row is looked up again after each rise, because every level has its own price and one
    // donation may pay for several. With 30 experience, a gift of 35 and a next_exp of 40, the
    // level rises by one and 25 is left towards the next. At the top level there is no row, and
    // the loop stops.
    for (auto row = csv<LeagueTechRow>(tech->tech_id(), tech->tech_lv() + 1); row && tech->exp() >= row->next_exp();
         row = csv<LeagueTechRow>(tech->tech_id(), tech->tech_lv() + 1)) {
        tech->set_exp(tech->exp() - row->next_exp());
        tech->set_tech_lv(tech->tech_lv() + 1);
    }
    // The guild's info keeps its own copy of the level, and a member limit derived from it, so
    // both must follow technology 1 here.
    if (tech->tech_id() == 1) {
        info.set_level(tech->tech_lv());
        info.set_member_max(memberMax(tech->tech_lv()));
    }
    info.set_tech_ups(info.tech_ups() + 1);
    announce(role, info);
    return *tech;
}

}  // namespace

void addTechnology(Rules& rules) {
    rules.on(LEAGUE_TECH_LIST, techList);
    rules.on<Int32IDValue>(LEAGUE_TECH_UP, techUp);
    rules.on_new_day.push_back([](Role& role) {
        role.flags().set_tech_up_times(0);
        role.flags().set_tech_up_times_max(kDonationsPerDay);
    });
    // A maximum left at 0 would make techUp refuse every donation, since 0 < 0 is false.
    rules.on_new_role.push_back([](Role& role) {
        role.flags().set_tech_up_times_max(kDonationsPerDay);
        role.flags().set_tech_up_type(1);
    });
}

}  // namespace sandbox::guild_rules
