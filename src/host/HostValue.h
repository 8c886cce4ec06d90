#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace korvane {

/// What crosses between the client and the phone's own code: nothing, a flag, a number or a text.
using HostValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using HostTable = std::map<std::string, HostValue, std::less<>>;
/// Absent when the call failed.
using HostResult = std::optional<HostValue>;

/// The host calls these later, on the main loop, and as often as it has an answer. Wrap them with `owned`.
using TextCallback = std::function<void(const std::string&)>;
using TableCallback = std::function<void(const HostTable&)>;

/// A whole number gives all its digits, and nothing gives "".
std::string toText(const HostValue& value);
/// "" when the table has no such value.
std::string textOf(const HostTable& table, std::string_view name);

}  // namespace korvane
