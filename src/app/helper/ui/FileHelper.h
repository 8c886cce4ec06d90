#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane::helper::file {

struct State {
    /// The resources of an Android release build have been extracted to the writable root.
    bool IS_APK_RELEASED = false;
    std::optional<std::string> writable_root;
};

State& state();

/// The profile's resource path or else the user's data folder, fixed at its first use.
std::string getWritablePathRoot();
/// Where a resource lies; its name when it is nowhere. Pictures, layouts and sounds are found without this.
std::string getFullPath(std::string_view name);
bool isExist(std::string_view path);

}  // namespace korvane::helper::file

namespace korvane {

inline std::string FULL_PATH(std::string_view name) {
    return helper::file::getFullPath(name);
}

}  // namespace korvane
