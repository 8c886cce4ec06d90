#pragma once

#include <string>
#include <string_view>

#include "engine/base/Files.h"

namespace korvane {

/// Loads the figure `name` from a zip archive with a password, which holds "<name>.ExportJson" and its sheet and no
/// folders. Loading it again costs nothing. Throws, naming the archive, when it cannot.
void loadPackedFigure(const engine::Path& archive, std::string_view name, const std::string& password);

}  // namespace korvane
