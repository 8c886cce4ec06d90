/*
 * Takes one package from download to a new generation in the update folder. The constructor starts
 * the download, `onDownloaded` hands the finished file to background work, and `install` verifies
 * and unpacks it there. The outcome travels back through `failure`, which `onInstalled` reads on
 * the main thread to choose the closing event.
 */
#include "app/module/login/update/PackageInstaller.h"

#include <algorithm>
#include <cctype>

#include "app/module/login/update/PackageArchive.h"
#include "app/system/web/HttpHelper.h"
#include "engine/base/Digest.h"
#include "engine/base/Runtime.h"
#include "engine/net/HttpClient.h"

namespace korvane {
namespace {

constexpr double kConnectionTimeout = 10;
/// A package may be large and the line slow, but a download does not go on for ever.
constexpr double kDownloadDeadline = 30 * 60;

void verify(const Path& file, const ResourcePackage& package) {
    // A missing file makes this throw a `filesystem_error`, which is a `runtime_error` and so
    // becomes a reason in `install`.
    const auto size = std::filesystem::file_size(file);
    // The sizes differ in signedness; `cmp_not_equal` keeps an announced -1 from matching a huge
    // unsigned size.
    if (std::cmp_not_equal(size, package.size)) fail("it has {} bytes in place of {}", size, package.size);
    const auto lower = [](unsigned char digit) { return std::tolower(digit); };
    // Only the announced digest is lowered, so "AB12" matches "ab12"; the computed one has to be
    // in lower case already.
    if (!std::ranges::equal(md5HexOfFile(file), package.md5, {}, {}, lower)) {
        fail("its digest is not the announced one");
    }
}

/// The reason, when it fails. Whatever happens, the downloaded package goes.
std::optional<std::string> install(const ResourcePackage& package, const UpdateFolder& updates, std::stop_token stop) {
    std::optional<std::string> failure;
    try {
        verify(updates.packageFile(), package);
        updates.addGeneration([&](const Path& folder) { unpackPackage(updates.packageFile(), folder, stop); });
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    // The error code overload does not throw, so a failed removal cannot hide the reason found
    // above.
    std::error_code ignored;
    std::filesystem::remove(updates.packageFile(), ignored);
    return failure;
}

}  // namespace

PackageInstaller::PackageInstaller(const ResourcePackage& package, const Path& download_dir, const Events& events)
    : package(package), updates(download_dir), events(events) {
    if (package.size > kMostPackageBytes) {
        const auto reason = fmt::format("it would have {} bytes, more than {}", package.size, kMostPackageBytes);
        // Put off until the constructor has returned: the owner may still be storing this object,
        // and the handler may destroy it.
        runtime().scheduler.after(this, 0, [this, reason] { this->events.on_error(reason); });
        return;
    }
    const auto on_progress = [this](std::int64_t received, std::int64_t) {
        // A size of 0 would divide by zero. Otherwise 3 MiB received of 12 MiB gives 25.
        if (this->package.size > 0) {
            this->events.on_progress(100.0 * static_cast<double>(received) / static_cast<double>(this->package.size));
        }
    };
    helper::http::client().send(this,
                                {.url = package.game_url,
                                 .download_to = updates.packageFile(),
                                 .on_progress = on_progress,
                                 .timeout = kConnectionTimeout,
                                 .deadline = kDownloadDeadline,
                                 .most_bytes = std::max<std::int64_t>(package.size, 0)},
                                [this](const HttpResponse& download) { onDownloaded(download); });
}

void PackageInstaller::onDownloaded(const HttpResponse& download) {
    if (!download.ok()) {
        std::error_code ignored;
        std::filesystem::remove(updates.packageFile(), ignored);
        return events.on_error(download.error ? download.error_text : fmt::format("status {}", download.status));
    }
    // `installing` is the last member and so is destroyed first, while the package, folder and
    // `failure` that its work uses still exist.
    installing.emplace([this](std::stop_token stop) { failure = install(package, updates, stop); },
                       [this] { onInstalled(); });
}

void PackageInstaller::onInstalled() {
    if (failure) return events.on_error(*failure);
    events.on_success();
}

}  // namespace korvane
