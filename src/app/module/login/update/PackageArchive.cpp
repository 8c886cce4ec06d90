/*
 * Unpacks a downloaded zip archive into a folder with libzip, trusting neither its names nor its
 * sizes. A first pass adds up the sizes that the archive announces, so that one over a limit is
 * refused before a file exists. A second pass turns each name into a path inside the folder and
 * copies the entry there, holding it to the size noted earlier. Failures go through `fail`, and
 * the owning pointers close the libzip handles on the way out.
 */
#include "app/module/login/update/PackageArchive.h"

#include <algorithm>
#include <array>
#include <fstream>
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
    // "ui/../a.png" is refused even though it would stay inside, as no part of the name may be
    // "..". An absolute name must go too, since `folder / name` would drop the folder.
    if (name.is_absolute() || std::ranges::find(name, "..") != name.end()) {
        fail("\"{}\" lies outside the update folder", name.string());
    }
    return folder / name;
}

/// The size that the archive gives an entry, which must fit both limits.
std::uint64_t announcedSize(zip_t& archive, zip_uint64_t index, std::uint64_t room) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size field is only meaningful when its bit in `valid` is set, so success of the call
    // alone is not enough.
    if (zip_stat_index(&archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        fail("an entry has no size: {}", zip_strerror(&archive));
    }
    if (stat.size > kMostEntryBytes) fail("an entry would have {} bytes, more than {}", stat.size, kMostEntryBytes);
    if (stat.size > room) fail("the entries would have more than {} bytes", kMostUnpackedBytes);
    return stat.size;
}

/// Copies the entry into the file a piece at a time, and no further than its announced size.
void copyEntry(zip_t& archive, zip_uint64_t index, std::uint64_t size, const Path& target, std::stop_token stop) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(&archive, index, 0), zip_fclose);
    if (!entry) fail("an entry cannot be opened: {}", zip_strerror(&archive));
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    if (!file) fail("{} cannot be written", target.string());
    std::array<char, kChunkSize> chunk;
    std::uint64_t written = 0;
    // The count is signed: 0 ends the loop, and a negative one is an error that must be caught
    // before the cast below.
    while (const auto count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (count < 0) fail("an entry cannot be read: {}", zip_file_strerror(entry.get()));
        if (stop.stop_requested()) fail("the unpacking was stopped");
        written += static_cast<std::uint64_t>(count);
        // Tested before the write, so surplus data never reaches the disk.
        if (written > size) fail("an entry holds more than the {} bytes that the archive gives it", size);
        if (!file.write(chunk.data(), count)) fail("{} cannot be written", target.string());
    }
    if (written != size) fail("an entry holds {} bytes in place of {}", written, size);
    // Buffered bytes may fail only here; the stream's destructor would swallow that error.
    if (!file.flush()) fail("{} cannot be written", target.string());
}

}  // namespace

void unpackPackage(const Path& archive_file, const Path& folder, std::stop_token stop) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(archive_file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) fail("it is no zip archive");
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    // Every entry is judged by its size before anything is written.
    std::vector<std::uint64_t> sizes;
    std::uint64_t total = 0;
    for (zip_uint64_t index = 0; index < count; ++index) {
        // The subtraction cannot wrap, because no accepted size exceeds the room left. Eight
        // entries of 32 MiB leave room 0, after which only empty entries pass.
        sizes.push_back(announcedSize(*archive, index, kMostUnpackedBytes - total));
        total += sizes.back();
    }
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) fail("an entry has no name");
        const auto target = placeInside(folder, name);
        // A folder entry such as "ui/" has no filename and is skipped; `copyEntry` makes the
        // parents of "ui/a.png" itself.
        if (target.has_filename()) copyEntry(*archive, index, sizes[index], target, stop);
    }
}

}  // namespace korvane
