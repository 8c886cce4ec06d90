#include "app/module/login/update/PackageInstaller.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include <zip.h>

#include "app/config/UpdateFolder.h"
#include "app/helper/web/HttpHelper.h"
#include "engine/base/Digest.h"
#include "engine/net/HttpClient.h"

namespace korvane {
namespace {

constexpr double kConnectionTimeout = 10;
constexpr std::size_t kChunkSize = 64 * 1024;

void verify(const Path& file, const ResourcePackage& package) {
    const auto bytes = readFile(file);
    if (std::ssize(bytes) != package.size) fail("it has {} bytes in place of {}", bytes.size(), package.size);
    const auto lower = [](unsigned char digit) { return std::tolower(digit); };
    if (!std::ranges::equal(md5Hex(bytes), package.md5, {}, {}, lower)) fail("its digest is not the announced one");
}

/// Entries become plain files and never links, so a path without ".." cannot lead out of the folder.
Path placeInside(const Path& folder, const Path& name) {
    if (name.is_absolute() || std::ranges::find(name, "..") != name.end()) {
        fail("\"{}\" lies outside the update folder", name.string());
    }
    return folder / name;
}

std::string readEntry(zip_t& archive, zip_uint64_t index) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(&archive, index, 0), zip_fclose);
    if (!entry) fail("an entry cannot be opened: {}", zip_strerror(&archive));
    std::string content;
    std::array<char, kChunkSize> chunk;
    while (const auto count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (count < 0) fail("an entry cannot be read: {}", zip_file_strerror(entry.get()));
        content.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return content;
}

void unpack(const Path& file, const Path& folder) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) fail("it is no zip archive");
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) fail("an entry has no name");
        const auto target = placeInside(folder, name);
        if (target.has_filename()) writeFileAtomically(target, readEntry(*archive, index));
    }
}

/// The reason, when it fails.
std::optional<std::string> install(const HttpResponse& download, const ResourcePackage& package,
                                   const UpdateFolder& updates) {
    if (!download.ok()) return download.error ? download.error_text : fmt::format("status {}", download.status);
    try {
        verify(updates.packageFile(), package);
        updates.addGeneration([&](const Path& folder) { unpack(updates.packageFile(), folder); });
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
                                 .timeout = kConnectionTimeout},
                                on_done);
}

}  // namespace korvane
