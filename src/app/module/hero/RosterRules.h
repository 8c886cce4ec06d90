#pragma once

#include <optional>
#include <string>
#include <vector>

/// The arithmetic of the roster carousel, and what the roster remembers between visits.
namespace korvane::roster {

/// The shortest scroll, which also serves a carousel that has no width to scroll over.
inline constexpr double kMinScrollSeconds = 0.15;

/// How long a scroll over `distance` takes, of a carousel that can scroll `scrollable` points in all, plus `extra`.
double scrollSeconds(double distance, double scrollable, double extra = 0);

/// The size of an item `distance` points from the middle of a carousel `width` points wide: 1 in the middle, less
/// further out, and never below 0.
double itemScale(double distance, double width);

/// The place of the entry nearest the middle: the carousel holds `lead` blanks, `entries` entries and as many blanks
/// again, each `cell` points wide, and is scrolled `offset` points. 0 without entries.
int focusPlace(double offset, double width, double cell, int entries, int lead = 1);

/// The line-up slot marks, "1", "2", ... for the first team and "21", "22", ... for the second. 0 ids are empty
/// places and get none.
std::vector<std::pair<long long, std::string>> slotLabels(const std::vector<long long>& team, int team_number);

/// What the roster remembers until the next login: where it stood, and where a hero with a badge stood.
struct HeroListMemory {
    std::optional<int> last_list_index;
    std::optional<int> last_red_index;
};

/// The place to open at: `last_red` while it still has a badge, else the first place with one; without any,
/// `last` unchanged. `badged` tells the places in order, from 1. The remembered badge place is cleared where no
/// longer used.
void choosePlaceToOpen(HeroListMemory& memory, const std::vector<bool>& badged);

}  // namespace korvane::roster
