#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The markup of rich text: "<g>" and "<g+4>" set the colour and the size, "<=>" returns to the default,
/// "<|>" breaks the line and "<*1>" shows an icon. Anything else in angle brackets is plain text.
namespace korvane::markup {

inline constexpr std::string_view kDefaultKey = "=";

struct Segment {
    enum class Kind { Text, Break, Icon };

    bool operator==(const Segment&) const = default;

    Kind kind = Kind::Text;
    /// The colour key in lower case; "*" for an icon.
    std::string key;
    std::string text;
    /// What is added to the font size; for an icon, its slot.
    int number = 0;
};

struct ParseOptions {
    std::string_view default_key = kDefaultKey;
    /// Reverses a signed number at the start of a segment: "+10%" becomes "%10+".
    bool right_to_left = false;
    /// Off, a tag with "&" is plain text.
    bool ampersand_is_key = true;
};

/// Takes any bytes.
std::vector<Segment> parse(std::string_view text, const ParseOptions& options = {});

}  // namespace korvane::markup

namespace korvane {

/// Markup that shows `text` as it stands. Every name or other text that a player has chosen goes through here on its
/// way into rich text: `"<g>" + literal(name)`, `LANG("HERO_POWER_CHANGE", {{"name", literal(name)}})`.
std::string literal(std::string_view text);

}  // namespace korvane
