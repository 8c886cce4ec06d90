#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/Prelude.h"
#include "engine/base/Files.h"

namespace korvane {

/// A zip archive of changed resources, as the web service announces it.
struct ResourcePackage {
    std::string game_url;
    std::string last_version;
    /// The second word of `last_version`, which the profile keeps.
    std::string version_res_no;
    std::string md5;
    std::int64_t size = 0;
};

/// Downloads one package, checks it and adds it to the update folder. The download ends with the object.
class PackageInstaller : public Object {
public:
    struct Events {
        std::function<void(double percent)> on_progress;
        /// The package is wholly in place. This or `on_error` comes once, and may destroy the installer.
        std::function<void()> on_success;
        /// Nothing has changed.
        std::function<void(const std::string& reason)> on_error;
    };

    PackageInstaller(const ResourcePackage& package, const Path& download_dir, const Events& events);
};

}  // namespace korvane
