/*
 * Computes the roster carousel's scroll times, item sizes, focused place and slot labels, and
 * picks the place to open at. The functions keep no state of their own; what is remembered sits in
 * the memory struct passed in. Places count from 1, vector indexes from 0.
 */
#include "app/module/hero/RosterRules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvane::roster {
namespace {

constexpr double kSecondsPerRange = 0.3;
constexpr double kScaleExponent = 2.5;
constexpr int kSecondTeamBase = 20;

}  // namespace

double scrollSeconds(double distance, double scrollable, double extra) {
    // A carousel of one hero has nothing to scroll over, and takes the shortest time.
    const double travel = scrollable > 0 ? kSecondsPerRange * std::abs(distance) / scrollable : 0;
    // The floor applies after the extra: 300 points of 600 take 0.15 s, 900 take 0.45 s.
    return std::max(travel + extra, kMinScrollSeconds);
}

double itemScale(double distance, double width) {
    if (width <= 0) return 1;
    // Half a width out gives about 0.82, a full width 0; beyond that the difference turns negative
    // and is held at 0.
    return std::max(0.0, 1 - std::pow(std::abs(distance) / width, kScaleExponent));
}

int focusPlace(double offset, double width, double cell, int entries, int lead) {
    if (entries <= 0 || cell <= 0) return 0;
    // With offset 0, width 600 and cells of 200 the middle lies at 300, in cell 1 counted from 0;
    // with one leading blank that is entry 1.
    const auto nearest = static_cast<int>(std::lround((offset + width / 2) / cell - 0.5));
    return std::clamp(nearest - lead + 1, 1, entries);
}

std::vector<std::pair<long long, std::string>> slotLabels(const std::vector<long long>& team, int team_number) {
    std::vector<std::pair<long long, std::string>> labels;
    const int base = team_number == 2 ? kSecondTeamBase : 0;
    for (std::size_t place = 0; place < team.size(); ++place) {
        if (team[place] != 0) labels.emplace_back(team[place], std::to_string(base + static_cast<int>(place) + 1));
    }
    return labels;
}

void choosePlaceToOpen(HeroListMemory& memory, const std::vector<bool>& badged) {
    const auto first = std::ranges::find(badged, true);
    if (first == badged.end()) {
        memory.last_red_index.reset();
        return;
    }
    const auto& red = memory.last_red_index;
    // The range is tested before indexing, since the roster may be shorter than when the place was
    // stored. With badges at 2 and 4, a remembered 4 is kept, while a remembered 3 is dropped and
    // 2 opens.
    const bool red_holds = red && *red >= 1 && *red <= static_cast<int>(badged.size()) && badged[*red - 1];
    if (!red_holds) memory.last_red_index.reset();
    memory.last_list_index = red_holds ? *red : static_cast<int>(first - badged.begin()) + 1;
}

}  // namespace korvane::roster
