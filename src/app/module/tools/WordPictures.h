#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"

/// The pictures with words, which a translator redraws: where the game keeps each kind, which of them go out, and how
/// the redrawn ones come back into a language's own folder.
namespace korvane::word_pictures {

struct PictureKind {
    std::string_view name;
    /// Below the resource root.
    std::string_view folder;
};

/// In the order of the export's folders.
inline constexpr PictureKind kPictureKinds[] = {
    {"battle_ctrl", "ui/battle_ctrl/"},
    {"font", "ui/font/"},
    {"asset", "ui/asset/"},
    {"thing", "thing/"},
    {"city", "city/"},
    {"factory", "icon/factory/"},
};

/// The pictures of a kind that carry words; for "font", every file of its folder goes.
std::vector<std::string> listed(std::string_view kind);

/// Copies the pictures with words from the game's resource root into one folder for each kind below `pictures`. A
/// missing picture or folder is skipped. Gives the count copied.
int exportPictures(const Path& resource_root, const Path& pictures);

/// Copies every file of each kind's folder below `pictures` into that kind's folder below `language_root`, the
/// language's own folder of the game's resources. Gives the count copied by kind; a kind without a folder copies
/// nothing.
std::map<std::string, int> importPictures(const Path& pictures, const Path& language_root);

/// Whether `folder` is `root` or lies below it, once links and ".." are resolved.
bool liesWithin(const Path& folder, const Path& root);

/// Packs every PNG file of `folder` into one sheet: `sheet` + ".plist" and ".png", whose frames are named
/// `frame_prefix` + the file's name, as the game's own sheets are. Gives the count of frames.
int packSheet(const Path& folder, std::string_view frame_prefix, const Path& sheet);

}  // namespace korvane::word_pictures
