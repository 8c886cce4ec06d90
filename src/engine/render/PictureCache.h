#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Picture.h"

namespace engine {

/// "#name" is a frame of a loaded sheet; any other name is a file in the search paths or, failing that, a frame.
/// A name that is not found is logged once and gives the marker. An empty name gives an empty picture.
Picture loadPicture(std::string_view name);
/// The same, for callers that have something else to show: absent when the name is not found.
std::optional<Picture> findPicture(std::string_view name);

/// Makes the frames of a sheet, such as "ui/public.plist", known. Loading it again costs nothing.
/// A missing or broken sheet throws.
void loadSheet(std::string_view name);
/// The same, and decodes its picture now, for a sheet that many screens share: the first of them need not wait.
void decodeSheet(std::string_view name);
/// Forgets a sheet's frames. Pictures that are in use stay as they are.
void unloadSheet(std::string_view name);
/// Lets go of the decoded pixels of the sheets that `loadSheet` loaded and that nothing has drawn from for a while,
/// beyond a budget: the renderer keeps its own copies of what is shown, and the pixels are decoded again when a new
/// part is drawn. Called at the start of a frame.
void trimSheets();

}  // namespace engine
