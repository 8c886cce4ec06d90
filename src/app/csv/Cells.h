#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/csv/Column.h"

/// The encodings of table cells. Every reader throws on a text that is not of its form.
namespace korvane::cells {

/// Chances and weights are counted in parts of this.
inline constexpr int kCertain = 10'000;

struct Reward {
    int item_id = 0;
    int count = 0;
    bool operator==(const Reward&) const = default;
};

struct Drop {
    /// An item, or a treasure pool that stands for its rows.
    int id = 0;
    int count = 1;
    int chance = kCertain;
    bool operator==(const Drop&) const = default;
};

struct Prize {
    int item_id = 0;
    int count = 0;
    int weight = 0;
    bool marked = false;
    bool operator==(const Prize&) const = default;
};

struct Abundance {
    enum Size { Small = 1, Medium, Large };
    int item_id = 0;
    Size size = Small;
    bool operator==(const Abundance&) const = default;
};

struct Chance {
    int id = 0;
    int chance = 0;
    bool operator==(const Chance&) const = default;
};

struct IdPair {
    int first = 0;
    int second = 0;
    bool operator==(const IdPair&) const = default;
};

/// Binds the placeholder `$name` of a sibling text to a value slot.
struct Slot {
    std::string name;
    int slot = 0;
    bool operator==(const Slot&) const = default;
};

struct Speech {
    int speaker_id = 0;
    std::string words;
    bool operator==(const Speech&) const = default;
};

/// In design-screen units.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    bool operator==(const TimeOfDay&) const = default;
};

int integer(std::string_view text);
double number(std::string_view text);
std::optional<int> optionalInt(std::string_view text);
int quality(std::string_view text);
std::vector<int> ints(std::string_view text, char separator = ';');
std::vector<Reward> rewards(std::string_view text, char separator = ',');
std::vector<Drop> drops(std::string_view text);
std::vector<Prize> prizes(std::string_view text);
std::vector<Abundance> abundance(std::string_view text);
std::vector<Chance> chances(std::string_view text);
std::vector<IdPair> idPairs(std::string_view text);
/// 1 is Monday. An empty text gives all seven.
std::vector<int> weekdays(std::string_view text);
std::vector<Slot> slots(std::string_view text);
std::vector<Speech> dialogue(std::string_view text);
std::optional<Point> point(std::string_view text);
TimeOfDay timeOfDay(std::string_view text);

/// Throws unless the text is of that kind.
void check(ColumnKind kind, std::string_view text);

/// The colour of a quality code, from 0 (white) to 5 (red). A grade answers for itself.
constexpr int qualityGrade(int code) {
    return code >= 10 ? code / 10 : code;
}

/// Whether `now` lies in the daily window, both ends included. A window does not reach past midnight.
bool isWindowOpen(TimeOfDay start, int minutes, TimeOfDay now);

}  // namespace korvane::cells
