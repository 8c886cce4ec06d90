/*
 * Pins down the welfare rules as plain functions: counts, flags and hours go in, and a look, a
 * state or a number of steps comes out, with no screen built. Many cases sit right at a boundary,
 * such as the sign-in count that opens a draw or the hour that ends a window. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include "app/component/TurnTableLayer.h"
#include "app/module/welfare/WelfareRules.h"

namespace korvane::welfare {
namespace {

// Flattens the look into a tuple that compares in one step, in the order claimed, framed, double
// badge, tappable.
std::tuple<bool, bool, bool, bool> look(int entry, bool is_double, SignState state) {
    const auto shown = signEntryLook(entry, is_double, state);
    return {shown.claimed, shown.framed, shown.double_badge, shown.tappable};
}

TEST(WelfareRules, ASignInEntryIsClaimedTodaysOrLaterAndTodaysDoubleStaysOpenForItsExtraClaim) {
    const SignState four_before{4, false, false};
    // Four days are signed and today is not, so today's entry is 4 + 1 = 5. Once today is signed,
    // the count of 5 already includes it.
    EXPECT_EQ(todayEntry(four_before), 5);
    EXPECT_EQ(look(4, false, four_before), std::tuple(true, false, false, false));
    EXPECT_EQ(look(5, false, four_before), std::tuple(false, true, false, true));
    EXPECT_EQ(look(5, true, four_before), std::tuple(false, true, true, true));
    EXPECT_EQ(look(7, true, four_before), std::tuple(false, false, true, true));

    // Signed today with the extra claim open: only a double entry has it.
    const SignState signed_extra{5, true, true};
    EXPECT_EQ(todayEntry(signed_extra), 5);
    // The badge goes with the first claim, while the frame and the tap stay until the extra one is
    // taken.
    EXPECT_EQ(look(5, true, signed_extra), std::tuple(false, true, false, true));
    EXPECT_EQ(look(5, false, signed_extra), std::tuple(true, false, false, false));
    EXPECT_EQ(look(6, true, signed_extra), std::tuple(false, false, true, true));
    EXPECT_EQ(look(5, true, SignState{5, true, false}), std::tuple(true, false, false, false));
}

TEST(WelfareRules, TheDrawOpensAtItsSignInCountAndEndsWithTheMonthsDraws) {
    EXPECT_EQ(drawPanel(10, 7).kind, DrawPanel::Kind::Waiting);
    EXPECT_EQ(drawPanel(10, 7).left, 3);
    EXPECT_EQ(drawPanel(10, 10).kind, DrawPanel::Kind::Open);
    EXPECT_EQ(drawPanel(10, 12).kind, DrawPanel::Kind::Open);
    // Zero or less means full whatever the count. This has to be decided before the counts are
    // compared, since 12 against 0 would otherwise look open.
    EXPECT_EQ(drawPanel(0, 12).kind, DrawPanel::Kind::Full);
    EXPECT_EQ(drawPanel(-1, 0).kind, DrawPanel::Kind::Full);
}

TEST(WelfareRules, TheWheelTurnsOnByWholeSlotsFromTheOneUnderThePointer) {
    // The steps are (now - won + 12) % 12, so 9 to 11 takes 10 and not 2. The slot already under
    // the pointer takes 0, not a full turn.
    const std::tuple<int, int, int> spins[] = {{9, 3, 6}, {9, 11, 10}, {9, 9, 0}, {9, 1, 8}, {9, 10, 11}, {1, 12, 1}};
    for (const auto& [now, won, steps] : spins) EXPECT_EQ(turnSteps(now, won), steps) << now << "->" << won;
}

TEST(WelfareRules, ClaimRowsAndCardsFollowTheirRecordsAndTheHour) {
    EXPECT_EQ(onlineState(true, 0, 10), ClaimState::Claimed);
    EXPECT_EQ(onlineState(false, 25, 30), ClaimState::Locked);
    EXPECT_EQ(onlineState(false, 30, 30), ClaimState::Claimable);

    EXPECT_EQ(vipGiftLook(true, false).button_text, "WELFARE_VIP1");
    EXPECT_TRUE(vipGiftLook(true, false).enabled);
    const auto claimed = vipGiftLook(true, true);
    EXPECT_EQ(std::tuple(claimed.enabled, claimed.button_text, claimed.can_text, claimed.can_text_1),
              std::tuple(false, std::string_view("WELFARE_VIP2"), std::string_view("WELFARE_VIP3"), false));
    EXPECT_EQ(vipGiftLook(false, true).button_text, "WELFARE_VIP5");

    // 12:30 with the first window's bit clear, then 13:00; the bit of the first window is 2.
    EXPECT_EQ(energyCard(1, 12, 0), EnergyCard::Open);
    EXPECT_EQ(energyCard(2, 12, 0), EnergyCard::NotTime);
    EXPECT_EQ(energyCard(1, 13, 0), EnergyCard::NotTime);
    EXPECT_EQ(energyCard(1, 12, 2), EnergyCard::Taken);
    // Bits 2 and 4 are set, yet the third window stays open, because a window looks only at its
    // own bit.
    EXPECT_EQ(energyCard(3, 22, 2 | 4), EnergyCard::Open);

    // The first argument wins when both are given, and the second is used only without it. A first
    // argument of 0 means the top.
    EXPECT_EQ(listStart(2, 3).kind, ListStart::Kind::Place);
    EXPECT_EQ(listStart(2, 3).place, 2);
    EXPECT_EQ(listStart(std::nullopt, 1).place, 1);
    EXPECT_EQ(listStart(0, 3).kind, ListStart::Kind::Top);
    EXPECT_EQ(listStart(std::nullopt, std::nullopt).kind, ListStart::Kind::Bottom);
}

}  // namespace
}  // namespace korvane::welfare
