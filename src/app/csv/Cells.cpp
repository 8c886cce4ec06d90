/*
 * Turns the text of a table cell into typed values and throws when the text does not have the
 * expected form. The list readers cut the text at separators, convert the pieces with the strict
 * number helper and then build entries from them, mostly in groups of fixed size. check() runs the
 * same readers by column kind and drops their results, so a text that passes it can be read later
 * by the matching reader.
 */
#include "app/csv/Cells.h"

#include <algorithm>

#include "app/config/GameConfig.h"
#include "engine/base/Strings.h"

namespace korvane::cells {
namespace {

/// A list's elements; the empty one behind a closing separator is none.
std::vector<std::string_view> elements(std::string_view text, char separator) {
    // "1;2;" gives two elements. Only one empty piece is dropped, and only at the end; one in the
    // middle keeps its place, which drops() relies on.
    auto pieces = split(text, separator);
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

// Unlike integer(), this has no default for an empty text.
int element(std::string_view text) {
    const auto value = parseNumber<int>(text);
    if (!value) fail("\"{}\" is not a whole number", text);
    return *value;
}

// Both ends are allowed.
int within(int value, int low, int high) {
    if (value < low || value > high) fail("{} is not from {} to {}", value, low, high);
    return value;
}

/// Reads a flat list of numbers in groups of `size`, each turned into an entry by `make`.
template <class Make>
auto groups(std::string_view text, char separator, std::size_t size, Make make) {
    const auto numbers = ints(text, separator);
    // With groups of 2, "101,5,102,3" gives (101, 5) and (102, 3), while three numbers throw.
    // `make` gets a pointer to the first number of its group and may read `size` numbers from
    // there.
    if (numbers.size() % size != 0) fail("\"{}\" does not hold groups of {} numbers", text, size);
    std::vector<decltype(make(numbers.data()))> entries;
    for (std::size_t first = 0; first < numbers.size(); first += size) entries.push_back(make(&numbers[first]));
    return entries;
}

std::pair<std::string_view, std::string_view> halves(std::string_view text, std::string_view separators) {
    // `separators` is a set of characters, and the first one found splits the text. Later ones
    // stay in the second half: "a=b=c" gives "a" and "b=c".
    const auto middle = text.find_first_of(separators);
    if (middle == text.npos) fail("\"{}\" lacks its \"{}\"", text, separators.front());
    return {text.substr(0, middle), text.substr(middle + 1)};
}

}  // namespace

int integer(std::string_view text) {
    return text.empty() ? 0 : element(text);
}

double number(std::string_view text) {
    // An empty text counts as 0 and so passes the check below.
    const auto value = text.empty() ? 0.0 : parseNumber<double>(text);
    if (!value) fail("\"{}\" is not a number", text);
    return *value;
}

std::optional<int> optionalInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return element(text);
}

int quality(std::string_view text) {
    const int code = integer(text);
    // The binary search needs `QUALITY_INDEX` in ascending order. An empty text is looked up as
    // code 0.
    if (!std::ranges::binary_search(GameConfig::QUALITY_INDEX, code)) fail("{} is not a quality code", code);
    return code;
}

std::vector<int> ints(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const auto piece : elements(text, separator)) numbers.push_back(element(piece));
    return numbers;
}

std::vector<Reward> rewards(std::string_view text, char separator) {
    return groups(text, separator, 2, [](const int* at) { return Reward{at[0], at[1]}; });
}

// Parts may be left out, so groups() does not fit here. "501,2,,502" gives item 501 twice with
// chance 10000, then item 502 with count 1 and chance 10000.
std::vector<Drop> drops(std::string_view text) {
    const auto pieces = elements(text, ',');
    const auto at = [&](std::size_t index) {
        return index < pieces.size() ? optionalInt(pieces[index]) : std::nullopt;
    };
    std::vector<Drop> list;
    for (std::size_t first = 0; first < pieces.size(); first += 3) {
        list.push_back({at(first).value_or(0), at(first + 1).value_or(1), at(first + 2).value_or(kCertain)});
    }
    return list;
}

std::vector<Prize> prizes(std::string_view text) {
    // The last number of a group is a flag, and anything but 0 or 1 throws.
    return groups(text, ',', 4, [](const int* at) { return Prize{at[0], at[1], at[2], within(at[3], 0, 1) == 1}; });
}

std::vector<Abundance> abundance(std::string_view text) {
    return groups(text, ',', 2, [](const int* at) {
        // The range is checked before the cast, so `size` holds one of the named values.
        return Abundance{at[0], static_cast<Abundance::Size>(within(at[1], Abundance::Small, Abundance::Large))};
    });
}

std::vector<Chance> chances(std::string_view text) {
    // The separator also stands inside the brackets: "[11;500];[12;300]" falls into "[11", "500]",
    // "[12" and "300]". Each pair of pieces is then checked for its brackets and stripped of them.
    // An odd piece at the end gets an empty chance and fails that check.
    const auto pieces = elements(text, ';');
    std::vector<Chance> list;
    for (std::size_t first = 0; first < pieces.size(); first += 2) {
        const auto id = pieces[first];
        const auto chance = first + 1 < pieces.size() ? pieces[first + 1] : "";
        if (!id.starts_with('[') || !chance.ends_with(']')) fail("\"{}\" is not a list of [id;chance]", text);
        list.push_back({element(id.substr(1)), element(chance.substr(0, chance.size() - 1))});
    }
    return list;
}

std::vector<IdPair> idPairs(std::string_view text) {
    std::vector<IdPair> list;
    for (const auto piece : elements(text, ';')) {
        // "1:2;3:4" gives (1, 2) and (3, 4); a piece without its colon throws.
        const auto [first, second] = halves(piece, ":");
        list.push_back({element(first), element(second)});
    }
    return list;
}

std::vector<int> weekdays(std::string_view text) {
    if (text.empty()) return {1, 2, 3, 4, 5, 6, 7};
    // Groups of one serve to check the range of each day. Order and duplicates stay as written.
    return groups(text, ';', 1, [](const int* day) { return within(*day, 1, 7); });
}

std::vector<Slot> slots(std::string_view text) {
    std::vector<Slot> list;
    for (const auto piece : elements(text, ',')) {
        const auto [name, slot] = halves(piece, "=");
        if (name.empty()) fail("\"{}\" lacks its name", piece);
        list.push_back({std::string(name), element(slot)});
    }
    return list;
}

std::vector<Speech> dialogue(std::string_view text) {
    constexpr std::string_view kOpening = "<say:";
    constexpr std::string_view kClosing = "</say>";
    std::vector<Speech> list;
    while (!text.empty()) {
        // Without a closing tag the piece runs to the end of the text, so the last speech may lack
        // its tag. The second `min` keeps remove_prefix() within the text in that case.
        const auto length = std::min(text.find(kClosing), text.size());
        const auto piece = trim(text.substr(0, length));
        text.remove_prefix(std::min(length + kClosing.size(), text.size()));
        // Blanks between two speeches, or after the last one, are no speech.
        if (piece.empty()) continue;
        if (!piece.starts_with(kOpening)) fail("\"{}\" does not begin with {}", piece, kOpening);
        // The first ">" ends the speaker's id, so the words themselves may contain that character.
        const auto [speaker, words] = halves(piece.substr(kOpening.size()), ">");
        list.push_back({element(speaker), std::string(words)});
    }
    return list;
}

std::optional<Point> point(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Both "120,45" and "120;45" are read as x 120 and y 45.
    const auto [x, y] = halves(text, ",;");
    return Point{element(x), element(y)};
}

TimeOfDay timeOfDay(std::string_view text) {
    // An empty text means 0:00.
    if (text.empty()) return {};
    const auto [hour, minute] = halves(text, ",");
    return {within(element(hour), 0, 23), within(element(minute), 0, 59)};
}

void check(ColumnKind kind, std::string_view text) {
    switch (kind) {
        case ColumnKind::Text: break;
        case ColumnKind::Int:
        // An empty text is valid for both kinds, so integer() can check the optional one too.
        case ColumnKind::OptionalInt: integer(text); break;
        case ColumnKind::Quality: quality(text); break;
        case ColumnKind::Number: number(text); break;
        case ColumnKind::Ints: ints(text); break;
        case ColumnKind::Rewards: rewards(text); break;
        case ColumnKind::SemicolonRewards: rewards(text, ';'); break;
        case ColumnKind::Drops: drops(text); break;
        case ColumnKind::Prizes: prizes(text); break;
        case ColumnKind::Abundance: abundance(text); break;
        case ColumnKind::Chances: chances(text); break;
        case ColumnKind::IdPairs: idPairs(text); break;
        case ColumnKind::Weekdays: weekdays(text); break;
        case ColumnKind::Slots: slots(text); break;
        case ColumnKind::Dialogue: dialogue(text); break;
        case ColumnKind::Point: point(text); break;
        case ColumnKind::Time: timeOfDay(text); break;
    }
}

bool isWindowOpen(TimeOfDay start, int minutes, TimeOfDay now) {
    // In minutes: for a start at 20:30 and a length of 60, 21:30 gives 60 and is open, 21:31 gives
    // 61 and is closed, and 20:29 gives -1 and is closed.
    const int since_start = (now.hour - start.hour) * 60 + now.minute - start.minute;
    return since_start >= 0 && since_start <= minutes;
}

}  // namespace korvane::cells
