/*
 * Turns the server's flat tournament lists into what the screens show. Groups and pairings are cut
 * by place in the list, and each copied entry carries that place, counted from 1, so it can still
 * be told after the split. The quick challenge works on those groups; the clocks, figures and
 * ownership test stand alone.
 */
#include "app/module/arena/TournamentRules.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/global/PlayerManager.h"
#include "engine/base/Runtime.h"

namespace korvane::tournament {
namespace {

/// The figures that stand for the groups, in turn; the right-to-left edition has a fifth of its own.
constexpr int kGroupFigures[] = {1101, 1201, 1301, 1401, 1501, 1601, 1102, 1202};
constexpr int kFifthFigureRightToLeft = 1001;
constexpr std::size_t kFifth = 4;

std::string replaceColons(std::string text) {
    std::ranges::replace(text, ':', '/');
    return text;
}

}  // namespace

std::vector<Seats> groupSeats(const LogicMsg_pb::TourPlayerInfoList& list) {
    std::vector<Seats> groups;
    for (int k = 1; k <= list.list_size(); ++k) {
        // Places 1 to 4 give group 0 and place 5 gives group 1, so a new group is needed only when
        // its first seat turns up.
        const auto group = static_cast<std::size_t>((k - 1) / kSeatsPerGroup);
        if (groups.size() <= group) groups.emplace_back();
        auto seat = list.list(k - 1);
        seat.set_pos(k);
        groups[group].push_back(std::move(seat));
    }
    return groups;
}

std::vector<Seats> pairEntries(const LogicMsg_pb::TourPlayerInfoList& list) {
    std::vector<Seats> pairings;
    for (int k = 1; k <= list.list_size(); ++k) {
        const auto pairing = static_cast<std::size_t>((k - 1) / 2);
        if (pairings.size() <= pairing) pairings.emplace_back();
        auto entry = list.list(k - 1);
        entry.set_pos(k);
        pairings[pairing].push_back(std::move(entry));
    }
    return pairings;
}

std::optional<Seat> pickSeat(const std::vector<Seats>& groups) {
    std::vector<Seat> all;
    for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
    if (all.empty()) return {};
    // With the weakest first and ties settled by place, the first seat without an account is also
    // the weakest empty one.
    std::ranges::stable_sort(all, [](const Seat& a, const Seat& b) {
        return a.power() != b.power() ? a.power() < b.power() : a.pos() < b.pos();
    });
    const auto empty = std::ranges::find(all, 0, &Seat::account_id);
    if (empty != all.end()) return *empty;
    return all[runtime().random.between(0, static_cast<int>(all.size()) - 1)];
}

std::string longClock(std::int64_t seconds) {
    const auto hours = seconds / 3600;
    // Hours are not wrapped at a day: 90000 seconds read 25/00/00.
    const auto minutes = (seconds - hours * 3600) / 60;
    return replaceColons(fmt::format("{:02d}:{:02d}:{:02d}", hours, minutes, seconds % 60));
}

std::string shortClock(std::int64_t seconds) {
    return replaceColons(fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60));
}

int groupFigure(int group) {
    // The number is used without taking one off: group 1 gets 1201, group 4 the fifth figure, and
    // group 8 wraps round to 1101.
    const auto place = static_cast<std::size_t>(group) % std::size(kGroupFigures);
    return place == kFifth && !ISLEFT() ? kFifthFigureRightToLeft : kGroupFigures[place];
}

bool isOwn(const Seat& seat) {
    // An empty seat has account 0, which would match a player whose own id is 0.
    return seat.account_id() != 0 && seat.account_id() == state::player().account_id();
}

}  // namespace korvane::tournament
