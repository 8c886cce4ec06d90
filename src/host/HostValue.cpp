/*
 * Turns a host value into text by trying each kind that it can hold, and reads a named entry of a
 * table as such a text.
 */
#include "host/HostValue.h"

#include <fmt/format.h>

namespace korvane {

std::string toText(const HostValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    // Only a value that holds nothing gets this far.
    return "";
}

std::string textOf(const HostTable& table, std::string_view name) {
    const auto entry = table.find(name);
    return entry == table.end() ? "" : toText(entry->second);
}

}  // namespace korvane
