#include "app/module/login/update/PackageArchive.h"

#include <algorithm>
#include <array>
#include <memory>

#include <zip.h>

#include "engine/base/Error.h"

namespace korvane {
namespace {

using engine::fail;
using engine::Path;

constexpr std::size_t kChunkSize = 64 * 1024;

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

}  // namespace

void unpackPackage(const Path& archive_file, const Path& folder) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(archive_file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) fail("it is no zip archive");
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) fail("an entry has no name");
        const auto target = placeInside(folder, name);
        if (target.has_filename()) engine::writeFileAtomically(target, readEntry(*archive, index));
    }
}

}  // namespace korvane
