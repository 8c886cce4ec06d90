#pragma once

#include "engine/base/Files.h"

namespace support {

/// A new empty folder that is removed, with its content, when this object ends.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const engine::Path& path() const { return folder; }
    /// Writes a file inside the folder and returns its full path.
    engine::Path write(std::string_view name, std::string_view content) const;

private:
    engine::Path folder;
};

}  // namespace support
