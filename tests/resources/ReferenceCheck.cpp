/*
 * Collects the file, frame and text names of a baked tree and reports the names in C++ code and
 * layouts that it lacks. Code is split into tokens, whose string literals are looked up as
 * pictures, layouts, sounds or text keys; layouts are walked element by element and then loaded as
 * well. File names from both sides meet in checkFileName(). Findings gather in one set, so the
 * same finding at the same place is kept once. The constructor fills the sets that the checks
 * read, and nothing changes them later.
 */
#include "tests/resources/ReferenceCheck.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Library.h"
#include "engine/layout/Repeat.h"
#include "engine/render/Plist.h"
#include "engine/scene/Director.h"
#include "tools/bake/core/Names.h"

namespace support {
namespace {

// A comment that starts with this exempts the string literals that stand before it on its line.
constexpr std::string_view kExemption = "// not a resource";

/// A string literal with its quotes, a word or number, or one other character.
struct Token {
    // Points into the scanned code, which has to outlive the token.
    std::string_view text;
    int line;

    // Raw strings start with R and character literals with an apostrophe, so neither counts as a
    // string here.
    bool isString() const { return text.starts_with('"'); }
    // Strips the quotes only; escapes stay as they are written.
    std::string value() const { return std::string(text.substr(1, text.size() - 2)); }
};

// The code must not be empty. The length may run past the end when a literal or comment is not
// closed, so the caller has to clamp it.
std::size_t tokenLength(std::string_view code) {
    const auto through = [&](std::string_view end) { return std::min(code.find(end, 2), code.size()) + end.size(); };
    if (code.starts_with("//")) return through("\n");
    if (code.starts_with("/*")) return through("*/");
    // The end of a raw string repeats its delimiter: R"cpp( runs up to )cpp".
    if (code.starts_with("R\"")) return through(fmt::format("){}\"", code.substr(2, code.find('(') - 2)));
    std::size_t length = 1;
    // Steps over a backslash together with the character after it, so an escaped quote does not
    // end the literal. Reading '"' as a whole keeps its quote from opening a string.
    if (code[0] == '"' || code[0] == '\'') {
        while (length < code.size() && code[length] != code[0]) length += code[length] == '\\' ? 2 : 1;
        return length + 1;
    }
    // A number may hold apostrophes.
    const auto in_word = [&](unsigned char c) { return std::isalnum(c) || c == '_' || (c == '\'' && code[0] <= '9'); };
    while (in_word(code[0]) && length < code.size() && in_word(code[length])) ++length;
    return length;
}

std::vector<Token> tokensOf(std::string_view code) {
    std::vector<Token> tokens;
    for (int line = 1; !code.empty();) {
        // substr() cuts an overlong length down to what is left, which keeps remove_prefix()
        // within bounds.
        const auto text = code.substr(0, tokenLength(code));
        code.remove_prefix(text.size());
        if (text.starts_with(kExemption)) {
            // The literals of this line are already in the list, as the comment follows them;
            // their neighbours stay.
            std::erase_if(tokens, [&](const Token& token) { return token.line == line && token.isString(); });
        } else if (!engine::trim(text).empty() && !text.starts_with("//") && !text.starts_with("/*")) {
            tokens.push_back({text, line});
        }
        // Counted after the token is stored, so that a token of several lines carries the line it
        // starts on.
        line += static_cast<int>(std::ranges::count(text, '\n'));
    }
    return tokens;
}

/// The literals that can be the whole first argument of the call whose bracket is at `open`.
std::vector<Token> firstArgumentLiterals(const std::vector<Token>& tokens, std::size_t open) {
    const auto is_one_of = [](const Token& token, std::string_view signs) {
        return signs.find(token.text) != std::string_view::npos;
    };
    std::vector<Token> literals;
    int depth = 0;
    // Stops at the comma or bracket that ends the first argument; those inside nested brackets are
    // passed over by depth.
    for (auto i = open + 1; i + 1 < tokens.size() && (depth > 0 || !is_one_of(tokens[i], ",)")); ++i) {
        depth += is_one_of(tokens[i], "([{") - is_one_of(tokens[i], ")]}");
        // The neighbours tell whether the literal is the whole value. In `kind == "x" ? "YES" :
        // "NO"` the "x" follows an equals sign and drops out, while the other two stay. "RANK_" +
        // rank drops out for the plus sign, and keyOf("z") for its depth.
        if (depth == 0 && tokens[i].isString() && is_one_of(tokens[i - 1], "(?:") && is_one_of(tokens[i + 1], ",):"))
            literals.push_back(tokens[i]);
    }
    return literals;
}

/// Where the sounds that a function plays by name lie; empty for any other function.
std::string_view soundFolderOf(std::string_view function) {
    if (function == "playSound" || function == "playMusic") return "music";
    if (function == "playSpeech") return "speech";
    return {};
}

// Takes the top-level keys alone; malformed JSON throws.
std::set<std::string> keysOf(const engine::Path& file) {
    std::set<std::string> keys;
    const auto table = nlohmann::json::parse(engine::readFile(file));
    for (const auto& entry : table.items()) keys.insert(entry.key());
    return keys;
}

}  // namespace

ReferenceCheck::ReferenceCheck(const engine::Path& baked)
    : text_keys(keysOf(baked / "lang/text.json")), translated_digests(keysOf(baked / "lang/en/ui_lang.json")) {
    const bake::Sources tree({baked});
    for (const auto& file : tree.all()) {
        files.insert(file.name);
        if (!file.name.ends_with(".plist")) continue;
        // Loaded by name and so through the search paths, not from the folder passed in.
        const auto plist = engine::Plist::load(file.name);
        if (const auto* sheet = plist.find("frames")) {
            for (const auto& frame : sheet->items()) frames.insert(frame.key());
        }
    }
}

void ReferenceCheck::checkCode(const bake::SourceFile& file) {
    const auto code = file.read();
    const auto tokens = tokensOf(code);
    // Leaves out the first and the last token, so that both neighbours can be read without a
    // check.
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
        if (tokens[i].isString()) {
            // A bare name, or one that is added to something, gets its folder at run time.
            const auto name = tokens[i].value();
            // Two literals side by side are joined by the language, so the second is a part just
            // as after a plus sign.
            const bool added = tokens[i - 1].text == "+" || tokens[i - 1].isString();
            const bool whole = !added && (name.ends_with(".csb") || name.find('/') != std::string::npos);
            // A name with a placeholder or a space is a pattern or prose, and cannot be looked up.
            if (name.find_first_of("%{ ") == std::string::npos) checkFileName(name, whole, file.origin(tokens[i].line));
        }
        if (tokens[i + 1].text != "(") continue;
        if (const auto folder = soundFolderOf(tokens[i].text); !folder.empty()) {
            for (const auto& sound : firstArgumentLiterals(tokens, i + 1)) {
                const auto name = fmt::format("{}/{}.mp3", folder, sound.value());
                if (!files.contains(name))
                    problems.insert(fmt::format("{}: there is no {}", file.origin(sound.line).text(), name));
            }
        }
        if (tokens[i].text != "LANG") continue;
        for (const auto& key : firstArgumentLiterals(tokens, i + 1)) {
            if (!text_keys.contains(key.value()))
                problems.insert(fmt::format("{}: there is no text {}", file.origin(key.line).text(), key.value()));
        }
    }
}

void ReferenceCheck::checkLayout(const std::string& name) {
    try {
        if (name == "Styles.xml") {
            // The styles are read as bare elements and not loaded as a layout, so their repeats
            // have to be expanded here before names with {i} can be checked.
            auto styles = engine::layout::Element::read(name);
            engine::layout::expandRepeats(styles);
            return checkElement(styles);
        }
        checkElement(engine::director().service<engine::layout::Library>().layout(name));
        // The result is dropped; building the nodes brings out errors that the walk over
        // attributes does not look for.
        engine::loadLayout(name);
    } catch (const engine::Error& error) {
        problems.insert(error.what());
    }
}

void ReferenceCheck::checkElement(const engine::layout::Element& element) {
    for (const auto& [name, value, source] : element.attributes) {
        const bake::Origin origin{*source.file, source.line};
        if (name != "text" && name != "title" && name != "placeholder") {
            // Values of any other attribute are tried as file names; checkFileName() ignores those
            // without a known extension.
            checkFileName(value, true, origin);
        } else if (bake::hasChinese(value) && !translated_digests.contains(engine::md5Hex(bake::unescape(value)))) {
            // The table is keyed by the digest of the unescaped text, so a written \n has to
            // become a line break before hashing.
            problems.insert(fmt::format("{}: no english.tsv has {}", origin.text(), value));
        }
    }
    for (const auto& child : element.children) checkElement(child);
}

// With whole set the name must match exactly. Otherwise it is enough that a known name ends with
// it, so "2.png" is met by ui/a2.png.
void ReferenceCheck::checkFileName(std::string name, bool whole, const bake::Origin& origin) {
    engine::Path path(name);
    const auto extension = path.extension();
    if (extension == ".csb") {
        // Code names a layout by .csb, but the baked tree holds it as .xml.
        name = path.replace_extension(".xml");
    } else if (extension != ".png" && extension != ".jpg" && extension != ".plist") {
        return;
    }
    const bool is_frame = name.starts_with('#');
    // Removes one character for a frame and none for a file.
    name.erase(0, is_frame);
    const auto has = [&](const std::set<std::string>& names) {
        return whole ? names.contains(name)
                     : std::ranges::any_of(names, [&](auto& one) { return one.ends_with(name); });
    };
    // A plain name may be a frame or a file; one with # has to be a frame.
    if (has(frames) || (!is_frame && has(files))) return;
    // Only a name with # can get here while a file of that name exists, and then the message says
    // that no sheet holds it.
    problems.insert(fmt::format("{}: {} {}", origin.text(), has(files) ? "no sheet holds" : "there is no", name));
}

}  // namespace support
