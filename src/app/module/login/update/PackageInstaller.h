#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/Prelude.h"
#include "app/config/UpdateFolder.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Files.h"

namespace engine {
struct HttpResponse;
}  // namespace engine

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

/// Downloads one package, checks it and adds it to the update folder. The checking and unpacking go on beside the
/// main thread, whose frames they would hold up, and its events come on the main thread. The download ends with the
/// object, and so does the unpacking, which then leaves nothing.
class PackageInstaller : public Object {
public:
    /// The most bytes that a package may have: several times the whole of the game's resources.
    static constexpr std::int64_t kMostPackageBytes = std::int64_t{128} << 20;

    struct Events {
        std::function<void(double percent)> on_progress;
        /// The package is wholly in place. This or `on_error` comes once, and may destroy the installer.
        std::function<void()> on_success;
        /// Nothing has changed.
        std::function<void(const std::string& reason)> on_error;
    };

    PackageInstaller(const ResourcePackage& package, const Path& download_dir, const Events& events);

private:
    void onDownloaded(const engine::HttpResponse& download);
    void onInstalled();

    ResourcePackage package;
    UpdateFolder updates;
    Events events;
    /// The reason when the installation failed, which its work writes.
    std::optional<std::string> failure;
    std::optional<engine::BackgroundWork> installing;
};

}  // namespace korvane
