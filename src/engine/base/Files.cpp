/*
 * Reads and replaces whole files, prepares folders and finds resources along an ordered list of
 * folders. A write fills a draft beside the target and renames it over the target at the end; a
 * synced one then syncs the folder too. Lookups stop at the first folder that holds the file, and
 * reading a resource is a lookup followed by a plain read.
 */
#include "engine/base/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// A path that cannot be examined counts as no file, since the error is dropped and not thrown.
bool isFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

[[noreturn]] void failOn(const Path& file, std::string_view verb) {
    fail("{}: cannot be {}: {}", file.string(), verb, std::strerror(errno));
}

}  // namespace

std::string readFile(const Path& file) {
    const File stream(std::fopen(file.c_str(), "rb"));
    if (!stream) failOn(file, "read");
    // Linux lets a folder be opened for reading, so a successful open does not yet prove that this
    // is a file.
    if (!isFile(file)) fail("{}: is not a file", file.string());
    std::string content(fs::file_size(file), '\0');
    // A file that shrank after its size was taken yields fewer bytes, and the text is cut to
    // those.
    content.resize(std::fread(content.data(), 1, content.size(), stream.get()));
    if (std::ferror(stream.get())) failOn(file, "read");
    return content;
}

void writeFileAtomically(const Path& file, std::string_view content, FileAccess access, Durability durability) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const Path draft = file.string() + ".new";
    // `O_EXCL` below refuses a draft that exists, so one left by an interrupted write has to go
    // first.
    fs::remove(draft, ignored);

    // The mode is set at creation, before the draft has any content; the umask can narrow it
    // further.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const File stream(descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb"));
    // The order matters: flushing hands all bytes to the system before `fsync`, and the rename
    // comes last, so a failure at any step leaves the old file in place. Empty content skips
    // `fwrite`, which returns 0 for an item of size 0 and would look like a failure.
    const bool written =
        stream && (content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1) &&
        std::fflush(stream.get()) == 0 && (durability == Durability::Cached || ::fsync(descriptor) == 0) &&
        std::rename(draft.c_str(), file.c_str()) == 0;
    if (!written) failOn(file, "written");
    // The rename changes the folder and not the file's data, so it needs a sync of its own.
    if (durability == Durability::Synced) syncFolder(file.parent_path());
}

void syncFolder(const Path& folder) {
    // A bare file name has an empty parent path, which here means the working directory.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    if (descriptor >= 0) ::close(descriptor);
    if (!synced) failOn(folder, "synced");
}

Path setAside(const Path& file) {
    Path target = file.string() + ".damaged";
    // The first free name is taken: `a.damaged`, then `a.damaged2`, then `a.damaged3`.
    for (int number = 2; fs::exists(target); ++number) target = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, target);
    return target;
}

Path resourceFolder() {
    // The link leads to the running program, so `/opt/game/bin/play` gives `/opt/game/res`.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "res";
}

Path userDataFolder(std::string_view application) {
    // An empty or relative value is passed over, and `HOME` decides instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return Path(data) / application;
    const char* home = std::getenv("HOME");
    if (!home || !*home) fail("neither XDG_DATA_HOME nor HOME is set; name a data folder with --data");
    return Path(home) / ".local/share" / application;
}

void prepareDataFolder(const Path& folder) {
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        fail("{}: is no folder, so it cannot hold the user data", folder.string());
    }
    fs::create_directories(folder, error);
    if (error) fail("{}: cannot be made for the user data: {}", folder.string(), error.message());
    // Only a file that is really written shows that the others will be, whatever the permissions say.
    const Path probe = folder / ".write-check";
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) fail("{}: cannot hold the user data: {}", folder.string(), std::strerror(errno));
    ::close(descriptor);
    fs::remove(probe, error);
}

void SearchPaths::prepend(Path folder) {
    // A folder that is already listed moves to the front and does not appear twice.
    std::erase(roots, folder);
    roots.insert(roots.begin(), std::move(folder));
}

std::optional<Path> SearchPaths::find(std::string_view name) const {
    if (name.starts_with('/')) return isFile(name) ? std::optional<Path>(name) : std::nullopt;
    for (const auto& root : roots) {
        if (auto candidate = root / name; isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::string SearchPaths::read(std::string_view name) const {
    const auto file = find(name);
    if (!file) fail("{}: no such resource", name);
    return readFile(*file);
}

}  // namespace engine
