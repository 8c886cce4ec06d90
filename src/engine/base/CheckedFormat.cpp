/*
 * Fills printf-style slots from a list of typed values and throws where plain printf would have
 * undefined behaviour. `formatCheckedList` copies the text between slots, `leadingSlot` cuts out
 * each slot and `fill` matches its letter with the next value.
 */
#include "engine/base/CheckedFormat.h"

#include <algorithm>
#include <cmath>

#include <fmt/printf.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr std::size_t kMaxDigits = 2;
constexpr double kInt64Limit = 0x1p63;

/// The slot at the start of `text`, from its "%" to the character that should be its letter.
std::string_view leadingSlot(std::string_view text) {
    // Steps over at most `most` of the given characters and stops at the end of the text.
    const auto skip = [&](std::size_t from, std::string_view characters, std::size_t most) {
        return std::min({text.find_first_not_of(characters, from), from + most, text.size()});
    };
    constexpr std::string_view kFlags = "-+ 0";
    constexpr std::string_view kDigits = "0123456789";
    auto end = skip(skip(1, kFlags, kFlags.size()), kDigits, kMaxDigits);
    if (text.substr(end).starts_with('.')) end = skip(end + 1, kDigits, kMaxDigits);
    // In "%-5.2f!" this is "%-5.2f". In "%123d" the width stops after two digits, so the slot ends
    // in "3" and is refused by the caller.
    return text.substr(0, end + 1);
}

std::string fill(std::string_view format, std::string_view slot, const FormatValue& argument) {
    if (slot.back() == 's') return fmt::sprintf(slot, argument.text());
    const auto* whole = std::get_if<std::int64_t>(&argument.value);
    const auto* real = std::get_if<double>(&argument.value);
    if (!whole && !real) fail("format \"{}\": {} needs a number, not \"{}\"", format, slot, argument.text());
    if (slot.back() != 'd') return fmt::sprintf(slot, whole ? static_cast<double>(*whole) : *real);
    // The negation also refuses a value that is not a number; casting either would be undefined.
    if (real && !(std::abs(*real) < kInt64Limit)) fail("format \"{}\": {} cannot hold {}", format, slot, *real);
    // The value has 64 bits, so "%5d" becomes "%5lld".
    const auto wide_slot = fmt::format("{}lld", slot.substr(0, slot.size() - 1));
    // A fraction is cut off: 3.7 gives 3.
    return fmt::sprintf(wide_slot, whole ? *whole : static_cast<std::int64_t>(*real));
}

}  // namespace

std::string numberText(double number) {
    // Fourteen significant digits hide rounding noise: 0.1 + 0.2 gives "0.3", and 3.0 gives "3".
    return fmt::format("{:.14g}", number);
}

std::string FormatValue::text() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return numberText(*real);
    return std::string(std::get<std::string_view>(value));
}

std::string formatCheckedList(std::string_view format, std::initializer_list<FormatValue> values) {
    std::string result;
    const auto* value = values.begin();
    auto rest = format;
    for (auto mark = rest.find('%'); mark != rest.npos; mark = rest.find('%')) {
        const auto slot = leadingSlot(rest.substr(mark));
        result += rest.substr(0, mark);
        rest.remove_prefix(mark + slot.size());
        // Takes no value from the list.
        if (slot == "%%") {
            result += '%';
            continue;
        }
        if (std::string_view("dfgs").find(slot.back()) == slot.npos) {
            fail("format \"{}\": the % at byte {} begins no slot", format, slot.data() - format.data() + 1);
        }
        if (value == values.end()) fail("format \"{}\": {} has no value", format, slot);
        result += fill(format, slot, *value++);
    }
    // Values left over are ignored.
    return result += rest;
}

}  // namespace engine
