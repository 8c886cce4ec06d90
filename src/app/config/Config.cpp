/*
 * Turns loaded settings into the client's live configuration: the language is settled first, the
 * search paths are built from it, and the texts are read through those paths last. The
 * constructor's initializer list keeps this order, as the `Settings` base is complete before
 * `texts` is made. `config()` works only once the constructor's body has set `current`.
 */
#include "app/config/Config.h"

#include <cstdlib>

#include "app/config/UpdateFolder.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

Config* current = nullptr;

/// The developers' scenes, which only the desktop build may start in.
bool desktopOnly(const GameConfig& game) {
    for (const auto* scene : {"ToolScene", "CtrlTestScene", "TestScene"}) {
        if (game.FIRST_SCENE == scene) return true;
    }
    return game.isDesktopTool();
}

Settings withLanguageChosen(Settings settings) {
    if (desktopOnly(settings.game) && settings.platform != Platform::Desktop) {
        fail("the setting game.FIRST_SCENE {} is for the desktop only", settings.game.FIRST_SCENE);
    }
    // Translators work on the source texts.
    if (settings.game.isTranslatorsBuild()) settings.language = "zh";
    if (settings.language.empty()) settings.language = localeLanguage();
    // "zh" gives an empty `USE_LANG`, while "en" stays "en" and leads to the "lang/en" folders.
    settings.game.USE_LANG = settings.language == "zh" ? "" : settings.language;
    return settings;
}

const SearchPaths& searchPathsFor(const Settings& settings) {
    auto& files = runtime().files;
    const auto put_first = [&](const Path& folder) {
        files.prepend(folder);
        // Pictures with words lie in a folder for each language.
        if (!settings.game.USE_LANG.empty()) files.prepend(folder / "lang" / settings.game.USE_LANG);
    };
    // Later calls go in front of earlier ones, so an update beats `resource_paths`, whose last
    // folder beats its first, and the shipped resources come last.
    put_first(resourceFolder());
    for (const auto& folder : settings.resource_paths) put_first(std::filesystem::absolute(folder));
    const UpdateFolder updates(runtime().data_folder);
    updates.tidy();
    if (const auto updated = updates.current()) put_first(*updated);
    return files;
}

}  // namespace

Config::Config(Settings settings)
    : Settings(withLanguageChosen(std::move(settings))), texts(searchPathsFor(*this), game.USE_LANG) {
    // A throw here skips the destructor, so `current` still points at the first configuration.
    if (current) fail("a configuration exists already");
    current = this;
}

Config::~Config() {
    current = nullptr;
}

Config& config() {
    if (!current) fail("there is no configuration");
    return *current;
}

std::string localeLanguage() {
    for (const auto* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is set and not empty decides: LC_ALL=en_US with LANG=zh_CN gives
        // "en".
        if (locale && *locale) return std::string_view(locale).starts_with("zh") ? "zh" : "en";
    }
    return "en";
}

}  // namespace korvane
