/*
 * Unpacks a password-protected zip into a scratch folder and loads the armature found there.
 * `Scratch` is a service of the director and deletes the whole folder when it is destroyed. Any
 * failure on the way becomes one error that begins with the archive's path.
 */
#include "native/standin/PackedFigure.h"

#include <zip.h>

#include "engine/animation/ArmatureData.h"
#include "engine/base/Digest.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

using namespace engine;

std::string readEntry(zip_t& archive, zip_int64_t index, const std::string& password) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index_encrypted(&archive, index, 0, password.c_str()), zip_fclose);
    if (!entry) fail("{}", zip_strerror(&archive));
    std::string content;
    std::array<char, 16384> block;
    // A length of 0 ends the entry; a negative one is an error and also enters the loop, where it
    // is thrown.
    while (const auto length = zip_fread(entry.get(), block.data(), block.size())) {
        if (length < 0) fail("{}", zip_file_strerror(entry.get()));
        content.append(block.data(), length);
    }
    return content;
}

void unpack(const Path& file, const std::string& password, const Path& folder) {
    // The archive is only read, so it is discarded rather than closed with changes.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) fail("it is no readable archive");
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* stored_name = zip_get_name(archive.get(), index, 0);
        const Path name = stored_name ? stored_name : "";
        // An entry such as "a/b.png" differs from its own last part and ends the load, so that
        // files are not written into other folders.
        if (name.empty() || name != name.filename() || name == "..") fail("{} is no plain file name", name.string());
        writeFileAtomically(folder / name, readEntry(*archive, index, password), FileAccess::OwnerOnly);
    }
}

/// The engine reads a picture from its file whenever it needs it, so unpacked figures stay as long as the stage.
struct Scratch {
    ~Scratch() {
        // A destructor must not throw, so errors in removing are dropped.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const Path folder = std::filesystem::absolute(runtime().data_folder) / "unpacked";
};

}  // namespace

void loadPackedFigure(const Path& archive, std::string_view name, const std::string& password) {
    if (findArmature(name)) return;
    // The digest gives each name a folder of its own, made of hex digits whatever characters the
    // name holds.
    const auto folder = director().service<Scratch>().folder / md5Hex(name);
    try {
        unpack(archive, password, folder);
        loadArmature((folder / fmt::format("{}.ExportJson", name)).string());
    } catch (const std::exception& error) {
        fail("{}: {}", archive.string(), error.what());
    }
}

}  // namespace korvane
