#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Path = std::filesystem::path;

/// The whole file. Throws an error that names it when it cannot be read.
std::string readFile(const Path& file);

enum class FileAccess { Everyone, OwnerOnly };
/// What a written file outlasts: a killed process always; a lost machine only when it is synced, which waits for the
/// disk and so is for what a player would miss, such as saves and orders.
enum class Durability { Cached, Synced };

/// Replaces the file in one step, so that a crash leaves the old or the new content. Makes missing folders.
void writeFileAtomically(const Path& file, std::string_view content, FileAccess access = FileAccess::Everyone,
                         Durability durability = Durability::Cached);

/// Waits until the folder's entries, such as a file renamed into it or removed from it, are on the disk.
void syncFolder(const Path& folder);

/// Renames a damaged file to a free name beside it, and returns that name.
Path setAside(const Path& file);

/// The baked resources that belong to the running program, wherever it was started from.
Path resourceFolder();

/// The folder for an application's user data, under the XDG data folder.
Path userDataFolder(std::string_view application);

/// Makes the folder for user data when it is missing. Throws, saying why, when it cannot hold a new file.
void prepareDataFolder(const Path& folder);

/// The folders in which resources are looked for, in order.
class SearchPaths {
public:
    void append(Path folder) { roots.push_back(std::move(folder)); }
    /// Puts the folder first, so that its files take the place of all others.
    void prepend(Path folder);
    const std::vector<Path>& folders() const { return roots; }

    /// The full path in the first folder that holds the file. A full path answers for itself.
    std::optional<Path> find(std::string_view name) const;
    /// The content of a resource. Throws when it is missing.
    std::string read(std::string_view name) const;

private:
    std::vector<Path> roots;
};

}  // namespace engine
