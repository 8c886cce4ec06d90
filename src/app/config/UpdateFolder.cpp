/*
 * Keeps downloaded resources in numbered folders below "update" and takes the highest number made
 * for this application version as current. A new generation is filled as "draft", completed from
 * the previous one and then renamed, so current() finds it whole or not at all. The object
 * remembers just its root and lists the disk again for each question.
 */
#include "app/config/UpdateFolder.h"

#include <algorithm>
#include <vector>

#include "app/config/GameConfig.h"
#include "engine/base/Strings.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

/// None when the folder is missing.
std::vector<Path> entriesOf(const Path& folder) {
    std::error_code missing;
    return {fs::directory_iterator(folder, missing), fs::directory_iterator()};
}

void carryOver(const Path& from, const Path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const auto target = to / entry.path().lexically_relative(from);
        // A file that `fill` has written wins over its older namesake. This is why the carrying
        // over comes after `fill`: writing into a hard link would also change the previous
        // generation.
        if (!entry.is_regular_file() || fs::exists(target)) continue;
        fs::create_directories(target.parent_path());
        std::error_code cannot_link;
        fs::create_hard_link(entry, target, cannot_link);
        if (cannot_link) fs::copy_file(entry, target);
    }
}

}  // namespace

UpdateFolder::UpdateFolder(const Path& download_dir) : root(download_dir / "update") {}

Path UpdateFolder::generation(int number) const {
    return root / fmt::format("{}-{}", GameConfig::VERSION_APP, number);
}

int UpdateFolder::newestNumber() const {
    int newest = 0;
    for (const auto& entry : entriesOf(root)) {
        const int number = parseNumber<int>(split(entry.native(), '-').back()).value_or(0);
        // Rebuilding the name from the number rejects other versions, and spellings such as "-007"
        // for 7.
        if (entry == generation(number)) newest = std::max(newest, number);
    }
    return newest;
}

std::optional<Path> UpdateFolder::current() const {
    const int number = newestNumber();
    return number > 0 ? std::optional(generation(number)) : std::nullopt;
}

void UpdateFolder::addGeneration(const std::function<void(const Path&)>& fill) const {
    const auto draft = root / "draft";
    fs::remove_all(draft);
    fs::create_directories(draft);
    try {
        fill(draft);
        if (const auto previous = current()) carryOver(*previous, draft);
        fs::rename(draft, generation(newestNumber() + 1));
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(draft, ignored);
        throw;
    }
}

void UpdateFolder::tidy() const {
    const auto kept = current();
    std::error_code ignored;
    for (const auto& entry : entriesOf(root)) {
        // With no current generation `kept` is empty and unequal to every entry, so all of them
        // go, a leftover draft or package included.
        if (entry != kept) fs::remove_all(entry, ignored);
    }
}

}  // namespace korvane
