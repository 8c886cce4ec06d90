/*
 * Reads `code` only where the JSON holds a number, so a reply with the text "0" is not ok.
 */
#include "app/system/web/WebReply.h"

#include "engine/base/Strings.h"

namespace korvane {

std::optional<int> WebReply::code() const {
    const auto code = json["code"];
    return code.number() ? engine::parseNumber<int>(code.text()) : std::nullopt;
}

}  // namespace korvane
