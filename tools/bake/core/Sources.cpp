/*
 * Walks the source folders once, when a Sources is built, and answers later lookups from that
 * list. The lookups return copies of the entries and keep the order of the list. Files whose own
 * name starts with a dot are left out.
 */
#include "tools/bake/core/Sources.h"

#include <algorithm>

#include <sys/stat.h>

namespace bake {

namespace fs = std::filesystem;

std::string_view SourceFile::below(std::string_view folder) const {
    // The added slash lets a folder at the very start match too. For "bag/layouts/BagMain.xml" and
    // "layouts", `at` is 4 and the rest starts at 4 + 7 + 1 = 12.
    const auto at = ("/" + name).find(fmt::format("/{}/", folder));
    return at == std::string::npos ? std::string_view() : std::string_view(name).substr(at + folder.size() + 1);
}

Sources::Sources(const std::vector<Path>& folders) {
    for (const auto& folder : folders) {
        if (!fs::is_directory(folder)) engine::fail("{}: no such folder", folder.string());
        const auto first = std::ssize(files);
        const auto prefix = (folder / "").native().size();
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().native().starts_with('.')) continue;
            files.push_back({entry.path(), entry.path().native().substr(prefix)});
        }
        // Sorting from `first` on keeps the folders in the order given; false sorts before true,
        // which puts "common/" ahead.
        std::ranges::sort(files.begin() + first, files.end(), {}, [](const SourceFile& file) {
            return std::pair(!file.name.starts_with("common/"), std::string_view(file.name));
        });
    }
}

std::vector<SourceFile> Sources::named(std::string_view file_name) const {
    std::vector<SourceFile> found;
    // The dot keeps "cart.xml" from passing for "art.xml".
    const auto ending = fmt::format(".{}", file_name);
    std::ranges::copy_if(files, std::back_inserter(found), [&](const SourceFile& file) {
        return file.path.filename() == file_name || file.name.ends_with(ending);
    });
    return found;
}

std::vector<SourceFile> Sources::under(std::string_view folder, std::string_view extension) const {
    std::vector<SourceFile> found;
    std::ranges::copy_if(files, std::back_inserter(found),
                         [&](const SourceFile& file) { return file.below(folder).ends_with(extension); });
    return found;
}

std::string fileStamp(const Path& file) {
    struct stat status {};
    // A file that cannot be examined is stamped with its path alone, so the stamp changes once it
    // can be.
    if (::stat(file.c_str(), &status) != 0) return file.string();
    return fmt::format("{} {} {}.{}", file.native(), status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
}

}  // namespace bake
