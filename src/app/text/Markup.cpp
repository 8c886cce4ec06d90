/*
 * Cuts rich text into text, line break and icon segments, and wraps foreign text so that no tag is
 * found in it. The parser tries each "<" with leadingTag, which peels a tag off piece by piece
 * through take; where that fails, the "<" stays in the text around it. literal puts in the guard
 * that parse takes out, so the two must change together.
 */
#include "app/text/Markup.h"

#include <algorithm>
#include <optional>

namespace korvane {
namespace {

/// U+FEFF. No tag can hold it, the parser drops it, and a plain label draws nothing for it.
constexpr std::string_view kGuard = "\xEF\xBB\xBF";
constexpr std::string_view kDigits = "0123456789";
// The guard's bytes must stay out of this set, or a "<" that literal has guarded could begin a tag
// again.
constexpr std::string_view kKeyCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ|~!@#$&*=";
constexpr int kLargestNumber = 9999;

struct Tag {
    std::string key;
    int digits = 0;
    bool negative = false;
    std::size_t length = 0;
};

/// Takes the leading characters that are among `allowed` off the text, `most` of them at most.
std::string_view take(std::string_view& text, std::string_view allowed, std::size_t most = std::string_view::npos) {
    const auto head = text.substr(0, most);
    const auto taken = head.substr(0, head.find_first_not_of(allowed));
    text.remove_prefix(taken.size());
    return taken;
}

std::optional<Tag> leadingTag(std::string_view text) {
    auto rest = text;
    if (take(rest, "<", 1).empty()) return std::nullopt;
    Tag tag;
    for (const char sign : take(rest, kKeyCharacters, 2))
        tag.key += sign >= 'A' && sign <= 'Z' ? sign - 'A' + 'a' : sign;
    tag.negative = take(rest, "+-", 1) == "-";
    // The cap applies at every digit, so a long run cannot overflow: 12345 goes from 1234 to 9999.
    for (const char digit : take(rest, kDigits)) tag.digits = std::min(tag.digits * 10 + digit - '0', kLargestNumber);
    // At most two key characters were taken, so "<abc>" fails here for want of its ">".
    if (tag.key.empty() || take(rest, ">", 1).empty()) return std::nullopt;
    tag.length = text.size() - rest.size();
    return tag;
}

std::string reverseLeadingNumber(std::string_view text) {
    auto rest = text;
    const auto sign = take(rest, "+-xX", 1);
    const auto blanks = take(rest, " ");
    const auto number = take(rest, "0123456789.");
    if (sign.empty() || number.empty()) return std::string(text);
    // The parts go back in from last to first, the percent sign leading: "x 5 left" becomes "5 x
    // left".
    std::string reversed(take(rest, "%", 1));
    return reversed.append(number).append(blanks).append(sign).append(rest);
}

std::string withoutGuards(std::string_view text) {
    std::string plain;
    for (auto guard = text.find(kGuard); guard != text.npos; guard = text.find(kGuard)) {
        plain += text.substr(0, guard);
        text.remove_prefix(guard + kGuard.size());
    }
    return plain += text;
}

}  // namespace

std::vector<markup::Segment> markup::parse(std::string_view text, const ParseOptions& options) {
    using enum Segment::Kind;
    std::vector<Segment> segments;
    std::string key(options.default_key);
    int step = 0;
    const auto add_text = [&](std::string_view part) {
        // The guards go only after the reversal, so a part that starts with one shows no sign and
        // keeps its order.
        segments.push_back({Text, key, withoutGuards(options.right_to_left ? reverseLeadingNumber(part) : part), step});
    };

    std::size_t done = 0;
    for (auto at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        const auto tag = leadingTag(text.substr(at));
        if (!tag || (!options.ampersand_is_key && tag->key.find('&') != std::string::npos)) continue;
        // Tags side by side leave an empty text segment between them; only a tag at the very start
        // adds none.
        if (at > 0) add_text(text.substr(done, at - done));
        done = at + tag->length;
        if (tag->key == "|") {
            segments.push_back({Break, key, "", step});
        } else if (tag->key == "*") {
            segments.push_back({Icon, tag->key, "", tag->digits});
        } else {
            key = tag->key;
            // A tag without digits sets the step back to 0, so "<g>" after "<g+4>" also ends the
            // larger size.
            step = tag->negative ? -tag->digits : tag->digits;
        }
    }
    // With no tag found, the whole text becomes one segment, even when it is empty, so the result
    // has at least one.
    if (done == 0 || done < text.size()) add_text(text.substr(done));
    return segments;
}

std::string literal(std::string_view text) {
    // The first guard keeps the text from completing a tag that was begun before it, as in "<$name>".
    std::string guarded(text.empty() ? "" : kGuard);
    for (const char byte : text) {
        guarded += byte;
        if (byte == '<') guarded += kGuard;
    }
    return guarded;
}

}  // namespace korvane
