#include "app/module/login/update/PackageInstaller.h"

#include <algorithm>
#include <cctype>

#include "app/config/UpdateFolder.h"
#include "app/module/login/update/PackageArchive.h"
#include "app/system/web/HttpHelper.h"
#include "engine/base/Digest.h"
#include "engine/net/HttpClient.h"

namespace korvane {
namespace {

constexpr double kConnectionTimeout = 10;
/// A package may be large and the line slow, but a download does not go on for ever.
constexpr double kDownloadDeadline = 30 * 60;

void verify(const Path& file, const ResourcePackage& package) {
    const auto bytes = readFile(file);
    if (std::ssize(bytes) != package.size) fail("it has {} bytes in place of {}", bytes.size(), package.size);
    const auto lower = [](unsigned char digit) { return std::tolower(digit); };
    if (!std::ranges::equal(md5Hex(bytes), package.md5, {}, {}, lower)) fail("its digest is not the announced one");
}

/// The reason, when it fails.
std::optional<std::string> install(const HttpResponse& download, const ResourcePackage& package,
                                   const UpdateFolder& updates) {
    if (!download.ok()) return download.error ? download.error_text : fmt::format("status {}", download.status);
    try {
        verify(updates.packageFile(), package);
        updates.addGeneration([&](const Path& folder) { unpackPackage(updates.packageFile(), folder); });
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

}  // namespace

PackageInstaller::PackageInstaller(const ResourcePackage& package, const Path& download_dir, const Events& events) {
    const UpdateFolder updates(download_dir);
    const auto on_progress = [=](std::int64_t received, std::int64_t) {
        if (package.size > 0)
            events.on_progress(100.0 * static_cast<double>(received) / static_cast<double>(package.size));
    };
    const auto on_done = [=](const HttpResponse& download) {
        const auto failure = install(download, package, updates);
        std::error_code ignored;
        std::filesystem::remove(updates.packageFile(), ignored);
        if (failure) return events.on_error(*failure);
        events.on_success();
    };
    helper::http::client().send(this,
                                {.url = package.game_url,
                                 .download_to = updates.packageFile(),
                                 .on_progress = on_progress,
                                 .timeout = kConnectionTimeout,
                                 .deadline = kDownloadDeadline,
                                 .most_bytes = std::max<std::int64_t>(package.size, 0)},
                                on_done);
}

}  // namespace korvane
