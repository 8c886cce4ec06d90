#pragma once

#include <optional>
#include <string>
#include <utility>

namespace sandbox {

/// A text for the player, in both languages.
struct Words {
    std::string chinese;
    std::string english;
};

/// What `refuse` throws. It is no `std::exception`: a refusal is an answer, not a mistake.
struct Refusal {
    int error = 0;
    Words words;
    /// Travels in the error body's `level`: for `ERROR_ITEM_NOT_ENOUGH`, the item.
    int detail = 0;
};

/// The usual text of an error; empty when ErrorTexts.cpp has none, and the client then shows the code.
Words errorText(int error);

/// Ends the request with an error, and undoes all that it has changed.
[[noreturn]] inline void refuse(int error, std::optional<Words> words = {}, int detail = 0) {
    throw Refusal{error, words ? std::move(*words) : errorText(error), detail};
}

/// Refuses unless the condition holds or the row exists, and passes it on: `require(csv<GunRow>(id, 1), ERROR_...)`.
template <class Condition>
Condition require(Condition condition, int error) {
    if (!condition) refuse(error);
    return condition;
}

}  // namespace sandbox
