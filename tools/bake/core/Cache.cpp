/*
 * Keeps made content in files named by digest, in a folder per version below a common root. The
 * constructor marks its own folder as used and then sweeps out old ones; get reads an entry or
 * makes and stores it.
 */
#include "tools/bake/core/Cache.h"

#include <chrono>
#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

namespace bake {

namespace fs = std::filesystem;

constexpr std::chrono::days kKeptFor{7};

Cache::Cache(const engine::Path& root, const std::string& version) {
    if (root.empty()) return;
    folder = root / version;
    const auto now = fs::file_time_type::clock::now();
    std::error_code ignored;
    // Touched before the sweep, so that a folder in use counts as fresh. An error, such as a
    // folder that does not exist yet, is ignored.
    fs::last_write_time(folder, now, ignored);
    for (const auto& entry : fs::directory_iterator(root, ignored)) {
        // Only names as long as this version's are taken for version folders; other entries in the
        // root stay.
        const bool is_version = entry.path().filename().native().size() == version.size();
        if (is_version && entry.last_write_time(ignored) < now - kKeptFor) fs::remove_all(entry.path(), ignored);
    }
}

std::string Cache::get(const std::string& digest, const std::function<std::string()>& make) const {
    if (folder.empty()) return make();
    const auto file = folder / digest;
    std::error_code missing;
    if (fs::exists(file, missing)) return engine::readFile(file);
    // Outside the try block, so a failure of make itself reaches the caller.
    auto content = make();
    try {
        // Another baker may be writing the same entry.
        const auto draft = folder / fmt::format("{}.{}", digest, ::getpid());
        engine::writeFileAtomically(draft, content);
        fs::rename(draft, file);
    } catch (const std::runtime_error&) {
        // The result is sound all the same; the next checkout will make it again.
    }
    return content;
}

engine::Path Cache::userFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return engine::Path(cache) / "korvane-bake";
    const char* home = std::getenv("HOME");
    return home && *home ? engine::Path(home) / ".cache/korvane-bake" : engine::Path();
}

}  // namespace bake
