#pragma once

#include <optional>
#include <string_view>

namespace korvane::welfare {

/// How an entry of the month's sign-in list looks. Entries count from 1.
struct SignEntryLook {
    bool claimed = false;
    /// Today's, and open: the pulsing frame.
    bool framed = false;
    bool double_badge = false;
    bool tappable = true;
};

struct SignState {
    /// Sign-ins this month.
    int signed_days = 0;
    bool signed_today = false;
    /// An extra claim of today's entry is open.
    bool extra = false;
};

/// Today's entry: the one signed today, or the next one.
int todayEntry(const SignState& state);
SignEntryLook signEntryLook(int entry, bool is_double, const SignState& state);

/// The draw panel under the list.
struct DrawPanel {
    enum class Kind { Open, Waiting, Full };
    Kind kind = Kind::Full;
    /// Sign-ins still needed while it waits.
    int left = 0;
};

DrawPanel drawPanel(int next_treasure_day, int signed_days);

/// A row that claims something once, when a condition is met.
enum class ClaimState { Claimed, Locked, Claimable };

/// An online reward's button: claimed, still locked (grey, yet the server may be asked), or ready.
ClaimState onlineState(bool has_got, int minutes_online, int minutes_needed);

/// The VIP gift of one level.
struct VipGiftLook {
    bool enabled = false;
    std::string_view button_text;
    std::string_view can_text;
    bool can_text_1 = true;
};

VipGiftLook vipGiftLook(bool open, bool claimed);

/// A card of the free energy: taken, in its window, or out of it.
enum class EnergyCard { Taken, Open, NotTime };

EnergyCard energyCard(int window, int hour, int energy_free_status);

/// Where a list of claims stands first: its first claimable row, else its first locked one; with neither, its end.
struct ListStart {
    enum class Kind { Place, Top, Bottom };
    Kind kind = Kind::Bottom;
    /// From 0.
    int place = 0;
};

ListStart listStart(std::optional<int> first_claimable, std::optional<int> first_locked);

}  // namespace korvane::welfare
