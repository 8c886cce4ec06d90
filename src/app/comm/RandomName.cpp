/*
 * Builds names from a title, a first part and a last part, either drawn at random or worked out
 * from a seed. The last part comes from the men's or the women's list, chosen by chance, by the
 * given sex or by the hero.
 */
#include "app/comm/RandomName.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace korvane {
namespace {

constexpr int kMan = 1;
constexpr std::array kMaleHeroes{1001, 1301, 1401};

NameLists::Words lastParts(const NameLists& lists, bool man) {
    return man ? lists.random_name_last_man : lists.random_name_last_woman;
}

std::string_view draw(NameLists::Words words, engine::Random& random) {
    return random.pick(words);
}

}  // namespace

std::string RandomName_Client(const NameLists& lists, engine::Random& random) {
    const auto title = draw(lists.random_name_title, random);
    const auto first = draw(lists.random_name_first, random);
    const bool man = random.between(1, 100) <= 50;
    return fmt::format("{}{}{}", title, first, draw(lastParts(lists, man), random));
}

std::string Client_RandomName(const NameLists& lists, engine::Random& random, int sex) {
    // The draws run first part, last part, title, though the title is written first; another order
    // would give other names from the same generator state.
    const auto first = draw(lists.random_name_first, random);
    const auto last = draw(lastParts(lists, sex == kMan), random);
    return fmt::format("{}{}{}", draw(lists.random_name_title, random), first, last);
}

std::string RandomName_GetRankName(const NameLists& lists, std::int64_t seed, int hero_id) {
    const auto word = [seed](NameLists::Words words) {
        const auto count = std::ssize(words);
        // The second remainder makes a negative seed a valid index: with 5 words, -1 gives (-1 +
        // 5) % 5 = 4. An empty list gives an empty word, which also avoids a division by zero.
        return count == 0 ? std::string_view() : words[(seed % count + count) % count];
    };
    const bool man = std::ranges::count(kMaleHeroes, hero_id) > 0;
    return fmt::format("{}{}{}", word(lists.random_name_title), word(lists.random_name_first),
                       word(lastParts(lists, man)));
}

}  // namespace korvane
