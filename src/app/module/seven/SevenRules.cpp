/*
 * Turns the event's reward texts, reward lists and mission ids into plain values, without keeping
 * any state.
 */
#include "app/module/seven/SevenRules.h"

#include <charconv>

namespace korvane {
namespace {

std::optional<int> numberAt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so "12x" is refused by the end check;
    // an overflow is refused by the error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<SevenReward> sevenRewardPairs(std::string_view text) {
    std::vector<std::optional<int>> numbers;
    while (!text.empty()) {
        const auto comma = text.find(',');
        numbers.push_back(numberAt(text.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    std::vector<SevenReward> rewards;
    // Steps by whole pairs: "5,2,7" gives {5, 2} and drops the lone 7.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        if (!numbers[i] || !numbers[i + 1]) break;
        rewards.push_back({*numbers[i], *numbers[i + 1]});
    }
    return rewards;
}

std::vector<SevenReward> sevenRewards(const ConfigMsg_pb::MissionRewardList& list) {
    std::vector<SevenReward> rewards;
    for (const auto& entry : list.list()) {
        if (entry.type_id() != 0) rewards.push_back({entry.type_id(), static_cast<int>(entry.num())});
    }
    return rewards;
}

// For example 12345 / 100 is 123, and 123 % 10 gives day 3.
int sevenMissionDay(int mission_id) {
    return mission_id / 100 % 10;
}

}  // namespace korvane
