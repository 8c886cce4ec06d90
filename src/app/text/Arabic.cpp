#include "app/text/Arabic.h"

#include "app/Prelude.h"
#include "engine/base/Strings.h"

namespace korvane::helper::arabic {
namespace {

constexpr char32_t kFirstLetter = 0x0621;
constexpr char32_t kTatweel = 0x0640;
constexpr char32_t kLam = 0x0644;
constexpr char32_t kAlefMaksura = 0x0649;
constexpr char32_t kYeh = 0x064A;

/// How many presentation forms each letter from `kFirstLetter` on has. Unicode lists them without gaps from
/// `kFirstForm`, in the order of `Form`.
constexpr std::string_view kFormCounts = "122224242444442222444444440000004444444224";
static_assert(kFormCounts.size() == kYeh - kFirstLetter + 1);
constexpr char32_t kFirstForm = 0xFE80;
enum Form { Isolated, Final, Initial, Medial };

/// The alefs that merge with a lam. Each has an isolated and a final ligature, from `kFirstLigature` on.
constexpr std::u32string_view kLigatureAlefs = U"\u0622\u0623\u0625\u0627";
constexpr char32_t kFirstLigature = 0xFEF5;

/// Neutral characters take the direction of their surroundings; the soft ones also pass it on.
constexpr std::u32string_view kSoftNeutrals = U" ,;!:?.\u060C\u061B\u061F";
constexpr std::u32string_view kHardNeutrals = U"~@#$%^&*()_+{}|\"<>[]\\'/";

bool among(std::u32string_view set, char32_t code) {
    return set.find(code) != set.npos;
}

bool isNeutral(char32_t code) {
    return among(kSoftNeutrals, code) || among(kHardNeutrals, code);
}

bool runsRightToLeft(char32_t code) {
    return isArabic(code) && !isNeutral(code);
}

int formCount(char32_t code) {
    return code >= kFirstLetter && code <= kYeh ? kFormCounts[code - kFirstLetter] - '0' : 0;
}

bool joinsForward(char32_t code) {
    return formCount(code) > Medial || code == kTatweel;
}

bool joinsBackward(char32_t code) {
    return formCount(code) > Final || code == kTatweel;
}

char32_t shape(char32_t letter, int form) {
    if (formCount(letter) == 0) return letter;
    // Alef maksura has no initial or medial form of its own.
    if (letter == kAlefMaksura && form >= Initial) letter = kYeh;
    char32_t isolated = kFirstForm;
    for (char32_t earlier = kFirstLetter; earlier < letter; ++earlier) isolated += formCount(earlier);
    return isolated + form % formCount(letter);
}

}  // namespace

bool isArabicString(std::string_view text) {
    while (!text.empty()) {
        if (isArabic(popCodePoint(text))) return true;
    }
    return false;
}

Glyph transform(char32_t code, char32_t previous, char32_t next) {
    const Form ending = joinsForward(previous) ? Final : Isolated;
    if (code == kLam && among(kLigatureAlefs, next)) {
        return {static_cast<char32_t>(kFirstLigature + 2 * kLigatureAlefs.find(next) + ending), true};
    }
    if (!joinsBackward(next)) return {shape(code, ending)};
    return {shape(code, ending == Final ? Medial : Initial)};
}

DisplayText rightOrder(std::string_view text) {
    const auto characters = splitUTF8(text);
    const auto code_at = [&](std::ptrdiff_t index) {
        return index >= 0 && index < std::ssize(characters) ? characters[index].code : 0;
    };

    // Each run keeps its reading order, and the runs are shown from the last to the first.
    std::vector<std::string> runs(1);
    bool after_arabic = false;
    for (std::ptrdiff_t index = 0; index < std::ssize(characters); ++index) {
        const auto [bytes, code] = characters[index];
        if (runsRightToLeft(code)) {
            const auto glyph = transform(code, code_at(index - 1), code_at(index + 1));
            runs.push_back(encodeUtf8({&glyph.code, 1}));
            if (glyph.ligature) ++index;
            after_arabic = true;
            continue;
        }
        if (after_arabic || (isNeutral(code) && runsRightToLeft(code_at(index + 1)))) runs.emplace_back();
        runs.back() += bytes;
        after_arabic = after_arabic && among(kSoftNeutrals, code);
    }
    return {fmt::to_string(fmt::join(runs.rbegin(), runs.rend(), "")), isArabicString(text)};
}

std::vector<Character> splitUTF8(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty()) {
        const auto rest = text;
        const char32_t code = popCodePoint(text);
        characters.push_back({rest.substr(0, rest.size() - text.size()), code});
    }
    return characters;
}

}  // namespace korvane::helper::arabic
