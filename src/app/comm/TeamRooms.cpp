/*
 * Answers questions about a room's members and opening hours, and turns typed text into a number
 * or a request. Nothing is stored between calls. The hour tests read the fields of the std::tm as
 * given, so the caller settles the time zone.
 */
#include "app/comm/TeamRooms.h"

#include <charconv>
#include <limits>

namespace korvane::team_rooms {
namespace {

constexpr int kSunday = 0;

}  // namespace

std::optional<int> placeOf(const LogicMsg_pb::TableTeamInfo& room, std::int64_t account_id) {
    const auto& members = room.players().list();
    for (int place = 0; place < members.size(); ++place) {
        if (members.Get(place).info().account_id() == account_id) return place;
    }
    return {};
}

bool isLeader(const LogicMsg_pb::TableTeamInfo& room, std::int64_t account_id) {
    // An absent place is unequal to 0, so a player outside the room is never the leader.
    return placeOf(room, account_id) == 0;
}

int memberCount(const LogicMsg_pb::TableTeamInfo& room) {
    return room.players().list_size();
}

bool isDoubleRewardHour(const std::tm& time) {
    return (time.tm_hour >= 12 && time.tm_hour < 14) || (time.tm_hour >= 21 && time.tm_hour < 23);
}

bool isApartTeamOpen(const std::tm& time) {
    return (time.tm_hour == 21 && time.tm_min >= 30) || (time.tm_hour == 22 && time.tm_min <= 30);
}

bool isApartSoloClosed(const std::tm& time) {
    return time.tm_wday == kSunday && time.tm_hour == 23;
}

std::optional<std::int32_t> parseMinPower(std::string_view text) {
    if (text.empty()) return 0;
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    // from_chars accepts neither leading spaces nor a plus sign, and stops at the first character
    // that does not fit: "12a" yields 12 but leaves `stop` short of `end`, so it is refused. A
    // number too large for 64 bits comes back as an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 0 || value > std::numeric_limits<std::int32_t>::max()) {
        return {};
    }
    return static_cast<std::int32_t>(value);
}

LogicMsg_pb::TableJoin joinRequest(int table_id, std::string_view password) {
    LogicMsg_pb::TableJoin request;
    request.set_table_id(table_id);
    if (!password.empty()) request.set_password(std::string(password));
    return request;
}

}  // namespace korvane::team_rooms
