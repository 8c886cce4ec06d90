#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "tools/bake/core/Origin.h"

namespace bake {

using engine::Path;

struct SourceFile {
    Path path;
    /// The path below its source folder, such as "bag/layouts/BagMain.xml".
    std::string name;

    Origin origin(int line = 0) const { return {path.string(), line}; }
    std::string read() const { return engine::readFile(path); }
    /// What follows `folder` in the name; empty when the file is in no folder of that name.
    std::string_view below(std::string_view folder) const;
};

/// Every file of the source folders: folder by folder, in each "common/" first and the rest by name.
class Sources {
public:
    explicit Sources(const std::vector<Path>& folders);

    const std::vector<SourceFile>& all() const { return files; }
    /// For "art.xml": the files of that name, and those such as "icons.art.xml".
    std::vector<SourceFile> named(std::string_view file_name) const;
    /// The files with the extension (".svg") anywhere below a folder of the given name.
    std::vector<SourceFile> under(std::string_view folder, std::string_view extension) const;

private:
    std::vector<SourceFile> files;
};

/// A text that changes whenever the file does, found without reading it.
std::string fileStamp(const Path& file);

}  // namespace bake
