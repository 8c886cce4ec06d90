#pragma once

#include "engine/base/Files.h"

namespace korvane {

/// Writes every entry of a package's zip archive into the folder, as a plain file. Throws when the file is no archive,
/// an entry cannot be read, or an entry's name would lead out of the folder.
void unpackPackage(const engine::Path& archive, const engine::Path& folder);

}  // namespace korvane
