#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GameConfig.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace korvane {

/// A publisher's channel: its number, and the secret that signs its web requests.
struct Channel {
    int type = 0;
    std::string key;
};

/// Where settings come from, beside the shipped "settings.json". Later sources win.
struct SettingSources {
    /// A file of the same form that needs to hold only what differs.
    std::optional<Path> file;
    /// Single values such as "platform=android" or "game.CAN_PAY=false".
    std::vector<std::string> overrides;
};

/// All that differs between builds and servers. It holds secrets: never log it.
struct Settings {
    /// Throws an error that names the source and the setting when one is unknown or of the wrong kind.
    static Settings load(const SettingSources& sources = {});

    /// Every name that a settings file or `--set` may give, such as "game.CAN_PAY".
    static std::vector<std::string> names();

    /// The channel of that name, or the default channel when there is none.
    const Channel& channel(std::string_view main_channel) const;

    Platform platform = Platform::Desktop;
    /// "zh", "en" or a translation's folder under "lang/"; empty follows the user's locale.
    std::string language;
    /// The translators' tool keeps a folder for each language here.
    std::string translation_root = "translate";
    /// Folders whose files take the place of the baked resources.
    std::vector<std::string> resource_paths;

    /// The web service's base addresses, in the order in which they are tried.
    std::vector<std::string> web_hosts;
    std::vector<std::string> ios_web_hosts;
    StringMap<Channel> channels;

    /// What the game server checks packets and logins with.
    std::uint32_t body_seed = 0;
    std::uint32_t header_seed = 0;
    std::string login_key;
    std::string login_salt;
    /// What the web service checks store receipts with.
    std::string receipt_hash_word;
    /// What the plug-in agent's editions start their kit with, and where it checks a login.
    std::string kit_app_id;
    std::string kit_app_key;
    std::string kit_app_secret;
    std::string kit_login_check_url;

    GameConfig game;
};

}  // namespace korvane
