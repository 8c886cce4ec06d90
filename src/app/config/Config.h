#pragma once

#include "app/config/Settings.h"
#include "app/config/TextTable.h"

namespace korvane {

/// The running client's settings, switches and texts. One exists at a time, within the life of the runtime,
/// and `config()` finds it. Making it puts the edition's folders and the installed updates on the search paths.
class Config : public Settings {
public:
    explicit Config(Settings settings);
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;
    ~Config();

    TextTable texts;
};

Config& config();

/// False in the right-to-left edition.
inline bool ISLEFT() {
    return config().game.STRING_ORDER == "left";
}

/// "zh" for a Chinese locale and "en" for any other.
std::string localeLanguage();

}  // namespace korvane
