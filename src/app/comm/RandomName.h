#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Random.h"

namespace korvane {

/// The words of one language. A name is a title, a first part and a last part.
struct NameLists {
    using Words = std::span<const std::string_view>;

    Words random_name_title;
    Words random_name_first;
    Words random_name_last_man;
    Words random_name_last_woman;
};

/// Chinese when the edition is not translated (the language is empty), and English for every translation.
const NameLists& nameLists(std::string_view use_language);

/// `RandomName_Client(nameLists(config().game.USE_LANG), runtime().random)`
std::string RandomName_Client(const NameLists& lists, engine::Random& random);
/// Sex 1 is a man.
std::string Client_RandomName(const NameLists& lists, engine::Random& random, int sex);
/// The name of a computer opponent: always the same for one seed.
std::string RandomName_GetRankName(const NameLists& lists, std::int64_t seed = 1, int hero_id = 0);

}  // namespace korvane
