/*
 * Reads settings from JSON files and command-line assignments into one `Settings` object. Each
 * source is broken down into pairs of a dotted key and a JSON value, which `apply` hands to
 * `assign`; that finds the member through tables of names and member pointers. The same tables
 * feed `names()`, so a new entry there becomes both settable and listed. Errors raised deep inside
 * carry only the end of a sentence, and `apply` puts the source and the key in front.
 */
#include "app/config/Settings.h"

#include <nlohmann/json.hpp>

namespace korvane {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kDefaultChannel = "QAR9";

// Pairs a setting's name with a pointer to the member that it fills; all members in one table
// share a type.
template <class Record, class Value>
using Fields = std::initializer_list<std::pair<std::string_view, Value Record::*>>;

// A member of `GameConfig` that is in neither this table nor `kGameTexts` cannot be set from
// outside and is reported as unknown. `USE_LANG` is one of these, as it is derived from
// `language`.
const Fields<GameConfig, bool> kSwitches{
    {"ANDROID_RELEASE", &GameConfig::ANDROID_RELEASE},
    {"CALVINE_SUBSCRIBE_OPEN", &GameConfig::CALVINE_SUBSCRIBE_OPEN},
    {"CAN_BUY_RELIVE", &GameConfig::CAN_BUY_RELIVE},
    {"CAN_PAY", &GameConfig::CAN_PAY},
    {"CROSS_AREA_LEAGUE_WAR_OPEN", &GameConfig::CROSS_AREA_LEAGUE_WAR_OPEN},
    {"GUEST_LOGIN", &GameConfig::GUEST_LOGIN},
    {"INDIANA_OPEN", &GameConfig::INDIANA_OPEN},
    {"INTELLIGENCE_OPEN", &GameConfig::INTELLIGENCE_OPEN},
    {"IS_SKIP_GUIDE", &GameConfig::IS_SKIP_GUIDE},
    {"MEDAL_OPEN", &GameConfig::MEDAL_OPEN},
    {"ONEBUY_TAG", &GameConfig::ONEBUY_TAG},
    {"PET_OPEN", &GameConfig::PET_OPEN},
    {"PLAY_CG", &GameConfig::PLAY_CG},
    {"SHOW_CITY_ACTIVITY", &GameConfig::SHOW_CITY_ACTIVITY},
    {"SHOW_STAR5_EFFECT", &GameConfig::SHOW_STAR5_EFFECT},
    {"SHOW_XIAOJI_SETTING", &GameConfig::SHOW_XIAOJI_SETTING},
    {"SWITCH_ACCOUNT_TO_BIND_FACEBOOK", &GameConfig::SWITCH_ACCOUNT_TO_BIND_FACEBOOK},
    {"TALENT_BOX_OPEN", &GameConfig::TALENT_BOX_OPEN},
    {"TALENT_OPEN", &GameConfig::TALENT_OPEN},
    {"TIMES_VISIBLE", &GameConfig::TIMES_VISIBLE},
    {"UPLOAD_CRASH_REPORT", &GameConfig::UPLOAD_CRASH_REPORT},
    {"VERSION_VERIFY", &GameConfig::VERSION_VERIFY},
    {"VOICE_CHAT", &GameConfig::VOICE_CHAT},
};
const Fields<GameConfig, std::string> kGameTexts{
    {"STRING_ORDER", &GameConfig::STRING_ORDER},     {"GAME_STRATEGY_URL", &GameConfig::GAME_STRATEGY_URL},
    {"FIRST_SCENE", &GameConfig::FIRST_SCENE},       {"OPP_PASSWORD", &GameConfig::OPP_PASSWORD},
    {"MAP_PASSWORD", &GameConfig::MAP_PASSWORD},     {"SHARE_PICTURE_URL", &GameConfig::SHARE_PICTURE_URL},
    {"SHARE_LINK_URL", &GameConfig::SHARE_LINK_URL},
};
const Fields<Settings, std::string> kTexts{
    {"kit_app_id", &Settings::kit_app_id},
    {"kit_app_key", &Settings::kit_app_key},
    {"kit_app_secret", &Settings::kit_app_secret},
    {"kit_login_check_url", &Settings::kit_login_check_url},
    {"language", &Settings::language},
    {"login_key", &Settings::login_key},
    {"login_salt", &Settings::login_salt},
    {"receipt_hash_word", &Settings::receipt_hash_word},
    {"translation_root", &Settings::translation_root},
};
const Fields<Settings, std::vector<std::string>> kLists{
    {"resource_paths", &Settings::resource_paths},
    {"web_hosts", &Settings::web_hosts},
    {"ios_web_hosts", &Settings::ios_web_hosts},
};
const Fields<Settings, std::uint32_t> kSeeds{
    {"body_seed", &Settings::body_seed},
    {"header_seed", &Settings::header_seed},
};

// Returns false only when the table lacks the name, so that the caller can try the next table. A
// value of the wrong kind throws instead.
template <class Record, class Value>
bool assignField(Record& record, Fields<Record, Value> fields, std::string_view key, const Json& value) {
    for (const auto& [name, field] : fields) {
        if (name != key) continue;
        value.get_to(record.*field);
        // The library would wrap a number that does not fit.
        if (Json(record.*field) != value) fail("is out of range");
        return true;
    }
    return false;
}

Platform platformNamed(const std::string& name) {
    if (name == "desktop") return Platform::Desktop;
    if (name == "android") return Platform::Android;
    if (name == "ios") return Platform::Ios;
    fail("must be desktop, android or ios");
}

/// `key` is a path such as "game.CAN_PAY".
void assign(Settings& settings, std::string_view key, const Json& value) {
    // "game.CAN_PAY" splits into the group "game" and the name "CAN_PAY". Without a dot the group
    // is empty, and `dot + 1` wraps round to 0, so the name is the whole key.
    const auto dot = key.find('.');
    const auto group = key.substr(0, dot == key.npos ? 0 : dot);
    const auto name = key.substr(dot + 1);
    if (key == "platform") {
        settings.platform = platformNamed(value);
    } else if (group == "channels") {
        // The entry is replaced as a whole, so a later source must give both `type` and `key` even
        // to change one of them.
        settings.channels[std::string(name)] = {value.at("type"), value.at("key")};
    } else if (group == "game") {
        if (!assignField(settings.game, kSwitches, name, value) &&
            !assignField(settings.game, kGameTexts, name, value)) {
            fail("is unknown");
        }
    } else if (key != "note" && !assignField(settings, kTexts, key, value) &&
               !assignField(settings, kLists, key, value) && !assignField(settings, kSeeds, key, value)) {
        fail("is unknown");
    }
    // A language names the folder of its translation, so it is one plain folder name.
    const auto& language = settings.language;
    if (language == "." || language == ".." || language.find_first_of("/\\:") != language.npos) {
        fail("must be zh, en or the name of a translation's folder");
    }
}

// No message quotes a value, which may be a secret.
void apply(Settings& settings, std::string_view source, const std::string& key, const Json& value) {
    // Only these two groups are opened, and only one level deep: {"game": {"CAN_PAY": false}}
    // becomes "game.CAN_PAY", while the object of a single channel reaches `assign` whole. The
    // recursion stays outside the `try` below, so an error gets its prefix only once.
    if ((key == "game" || key == "channels") && value.is_object()) {
        for (const auto& [name, inner] : value.items()) apply(settings, source, key + "." + name, inner);
        return;
    }
    try {
        assign(settings, key, value);
    } catch (const Json::exception&) {
        // The library's own message is dropped here, as it could quote part of the value.
        fail("{}: the setting {} is of the wrong kind", source, key);
    } catch (const Error& error) {
        fail("{}: the setting {} {}", source, key, error.what());
    }
}

void applyFile(Settings& settings, const Path& file) {
    const auto text = readFile(file);
    try {
        const auto json = Json::parse(text);
        // An error from `apply` is not a parse error, so it passes the handler below unchanged.
        for (const auto& [key, value] : json.items()) apply(settings, file.string(), key, value);
    } catch (const Json::parse_error& error) {
        // The parser reports a byte position; splitting the text up to there at line breaks turns
        // it into a line number.
        fail("{}:{}: this is not JSON", file.string(),
             split(std::string_view(text).substr(0, error.byte), '\n').size());
    }
}

void applyOverride(Settings& settings, const std::string& assignment) {
    // Only the first "=" separates, so the value may contain more of them.
    const auto equals = assignment.find('=');
    if (equals == assignment.npos) fail("--set: a setting is written as name=value");
    const auto text = assignment.substr(equals + 1);
    // Text that is not JSON is taken as a plain string, so `platform=android` needs no quotes and
    // `language=` gives an empty string. A string setting made only of digits does need JSON
    // quotes, or it is read as a number and refused.
    const auto value = Json::parse(text, nullptr, false);
    apply(settings, "--set", assignment.substr(0, equals), value.is_discarded() ? Json(text) : value);
}

}  // namespace

Settings Settings::load(const SettingSources& sources) {
    Settings settings;
    // Each source overwrites only the settings that it names, so this order decides which one
    // wins. A list is replaced, not extended.
    applyFile(settings, resourceFolder() / "settings.json");
    if (sources.file) applyFile(settings, *sources.file);
    for (const auto& assignment : sources.overrides) applyOverride(settings, assignment);
    return settings;
}

std::vector<std::string> Settings::names() {
    std::vector<std::string> names{"platform", "channels", "note"};
    const auto add = [&](std::string_view prefix, const auto& fields) {
        for (const auto& field : fields) names.push_back(fmt::format("{}{}", prefix, field.first));
    };
    add("game.", kSwitches);
    add("game.", kGameTexts);
    add("", kTexts);
    add("", kLists);
    add("", kSeeds);
    return names;
}

const Channel& Settings::channel(std::string_view main_channel) const {
    // The requested name is tried before the default. The result refers into `channels`, so it
    // must not outlive these settings or a change to that entry.
    for (const auto name : {main_channel, kDefaultChannel}) {
        if (const auto entry = channels.find(name); entry != channels.end()) return entry->second;
    }
    fail("the settings lack the channel {}", kDefaultChannel);
}

}  // namespace korvane
