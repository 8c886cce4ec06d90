/*
 * Collects the program's names and writes them as a word list as soon as the scene is constructed.
 * words gathers them from three sources: the names made by the build, the live registries of
 * settings, texts and screens, and the protobuf descriptors. It filters the whole list at the end,
 * and wordList turns the result into the file's text. The scene then shows a single line with the
 * outcome.
 */
#include "app/module/tools/GrammarScene.h"

#include <span>

#include <google/protobuf/descriptor.h>

#include "app/config/Config.h"
#include "app/protobuf/Schema.h"
#include "app/system/Screens.h"
#include "app/text/Markup.h"
#include "engine/base/Strings.h"

namespace korvane {

/// Made by the build from the headers: the application's functions, constants and profile keys, with their groups'
/// prefixes.
std::span<const std::string_view> builtNames();

namespace {

using google::protobuf::FileDescriptor;

constexpr double kFontSize = 64;
/// The protocol's modules, in the word list's order.
constexpr std::string_view kPackages[] = {"Base_pb",      "GameCmd_pb",   "LogicMsg_pb",    "GameError_pb",
                                          "ConfigMsg_pb", "ClientMsg_pb", "CommonBattle_pb"};

/// Names that an editor should not offer: private parts, constructors.
bool offered(std::string_view name) {
    // A single private part hides the whole name: "helper._cache.get" is dropped although its last
    // part is public.
    const auto parts = split(name, '.');
    if (std::ranges::any_of(parts, [](std::string_view part) { return part.starts_with('_'); })) return false;
    return parts.back() != "ctor" && parts.back() != "new";
}

// Values go directly under the package and not under their enum, which is how protobuf scopes
// them: a value TABLE_JOIN of GameCmd_pb becomes "GameCmd_pb.TABLE_JOIN".
void addEnum(std::vector<std::string>& words, std::string_view package, const google::protobuf::EnumDescriptor& kind) {
    words.push_back(fmt::format("{}.{}", package, kind.name()));
    for (int value = 0; value < kind.value_count(); ++value) {
        words.push_back(fmt::format("{}.{}", package, kind.value(value)->name()));
    }
}

// Walks the top-level messages and enums; types nested inside a message are not visited. A message
// gives its own name first and then its fields, as in "LogicMsg_pb.TableTeamInfo" and
// "LogicMsg_pb.TableTeamInfo.enemy_team_id".
void addFile(std::vector<std::string>& words, const FileDescriptor& file, std::string_view package) {
    for (int at = 0; at < file.message_type_count(); ++at) {
        const auto& message = *file.message_type(at);
        words.push_back(fmt::format("{}.{}", package, message.name()));
        for (int field = 0; field < message.field_count(); ++field) {
            words.push_back(fmt::format("{}.{}.{}", package, message.name(), message.field(field)->name()));
        }
    }
    for (int at = 0; at < file.enum_type_count(); ++at) addEnum(words, package, *file.enum_type(at));
}

}  // namespace

GrammarScene::GrammarScene() {
    std::string said = "See grammer.txt";
    // A failed write must not keep the scene from opening: the error replaces the text on the
    // screen and goes to the log.
    try {
        writeFileAtomically("grammar.txt", wordList(words()));
    } catch (const Error& error) {
        said = fmt::format("grammar.txt is not written: {}", error.what());
        log::error("{}", said);
    }
    add<Text>(said)->fontSize(kFontSize).pos(screenSize().center());
}

std::vector<std::string> GrammarScene::words() {
    std::vector<std::string> words;
    // Appends the built names of one group in the order that builtNames has them. The calls below
    // therefore fix the order of the groups, not of the names within one.
    const auto built = [&](std::string_view prefix) {
        for (const auto name : builtNames()) {
            if (name.starts_with(prefix)) words.emplace_back(name);
        }
    };
    built("app.event.");
    built("app.profile.");
    for (const auto& name : Settings::names()) words.push_back("app.config." + name);
    built("app.net.");
    std::vector<std::string_view> keys;
    for (const auto& [key, text] : config().texts.all()) keys.push_back(key);
    // Sorted so that the list does not depend on the order in which the texts are stored.
    std::ranges::sort(keys);
    for (const auto key : keys) words.push_back(fmt::format("LANG.{}", key));
    built("const.");
    built("helper.");
    built("global.");
    for (const auto name : screens().names()) words.push_back(fmt::format("scene.{}", name));
    // The packages are the outer loop so that the words follow the order of kPackages, whatever
    // order the files come in. A file of a module not named there adds nothing.
    for (const auto package : kPackages) {
        for (const auto* file : schema::files()) {
            if (schema::moduleOf(*file) == package) addFile(words, *file, package);
        }
    }
    // Runs after the groups are complete, so the rule also covers text keys, settings and message
    // fields.
    std::erase_if(words, [](const std::string& word) { return !offered(word); });
    return words;
}

// Gives one word element a line, indented by two tabs and without an enclosing root: a fragment,
// not a whole XML document.
std::string GrammarScene::wordList(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += "\t\t<word>" + word + "</word>\n";
    return text;
}

}  // namespace korvane
