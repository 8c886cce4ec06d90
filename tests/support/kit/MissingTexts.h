#pragma once

#include <string>
#include <vector>

#include "app/config/Config.h"

namespace support {

/// For `PlayerOptions::further_faults`: the text keys that the client has asked for in vain.
inline std::vector<std::string> missingTexts() {
    std::vector<std::string> faults;
    for (const auto& key : korvane::config().texts.missing()) faults.push_back("there is no text for " + key);
    return faults;
}

}  // namespace support
