/*
 * Turns plain counts, flags and hours into small values that say how the sign-in entries, the draw
 * panel, the claim buttons and the energy cards look. The functions keep no state and touch no
 * widget. The sign-in look builds on the day's entry; the rest stand alone.
 */
#include "app/module/welfare/WelfareRules.h"

#include "app/comm/Bits.h"
#include "app/comm/FreeEnergy.h"

namespace korvane::welfare {

int todayEntry(const SignState& state) {
    return state.signed_today ? state.signed_days : state.signed_days + 1;
}

SignEntryLook signEntryLook(int entry, bool is_double, const SignState& state) {
    const int today = todayEntry(state);
    const bool is_today = entry == today;
    // Only a double entry has the rest of its reward to claim.
    const bool extra = state.extra && (!is_today || is_double);
    SignEntryLook look;
    // With 4 days signed and today among them, today is entry 4: entries 1 to 3 are claimed, and 4
    // too unless its extra is open. Before today's sign-in, today would be entry 5.
    look.claimed = entry < today || (is_today && state.signed_today && !extra);
    look.framed = is_today && (!state.signed_today || extra);
    look.double_badge = is_double && ((entry > state.signed_days && !is_today) || (is_today && !state.signed_today));
    look.tappable = !look.claimed;
    return look;
}

DrawPanel drawPanel(int next_treasure_day, int signed_days) {
    if (next_treasure_day <= 0) return {DrawPanel::Kind::Full};
    // A day of 0 or less has already returned Full; tested after this line, it would pass for
    // Open.
    if (next_treasure_day <= signed_days) return {DrawPanel::Kind::Open};
    return {DrawPanel::Kind::Waiting, next_treasure_day - signed_days};
}

ClaimState onlineState(bool has_got, int minutes_online, int minutes_needed) {
    if (has_got) return ClaimState::Claimed;
    return minutes_online < minutes_needed ? ClaimState::Locked : ClaimState::Claimable;
}

VipGiftLook vipGiftLook(bool open, bool claimed) {
    if (!open) return {false, "WELFARE_VIP5", "WELFARE_VIP4", true};
    if (claimed) return {false, "WELFARE_VIP2", "WELFARE_VIP3", false};
    return {true, "WELFARE_VIP1", "WELFARE_VIP4", true};
}

EnergyCard energyCard(int window, int hour, int energy_free_status) {
    // The taken bit is tested first, so a taken card stays Taken even during its own window.
    if (hasBit(energy_free_status, window)) return EnergyCard::Taken;
    const auto now = freeEnergyWindowAt(hour);
    return now && now->number == window ? EnergyCard::Open : EnergyCard::NotTime;
}

ListStart listStart(std::optional<int> first_claimable, std::optional<int> first_locked) {
    const auto first = first_claimable ? first_claimable : first_locked;
    if (!first) return {ListStart::Kind::Bottom};
    if (*first == 0) return {ListStart::Kind::Top};
    return {ListStart::Kind::Place, *first};
}

}  // namespace korvane::welfare
