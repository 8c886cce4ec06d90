#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Ui.h"

namespace korvane {

/// A designers' bench. Its check, `uiUseCheck`, runs from the command line of `korvane-ui-check`.
class ToolScene : public Layer {
public:
    ToolScene();

    struct UiUse {
        /// The files of the resource folder that no project names, by name.
        std::vector<std::string> unused;
        /// The names that the projects hold below the sub-folder.
        std::size_t held = 0;
    };

    /// The pictures of `resource_folder` that no UI project holds below "ui/" + `sub_folder`. Each folder of
    /// `projects_root` is a project, whose layouts ("layouts/**.xml") hold the pictures that they name. Names are
    /// compared as they are. A missing root or resource folder, or a sub-folder that no project holds at all, is
    /// refused: every picture would look unused.
    static UiUse uiUseCheck(std::string_view sub_folder, const Path& resource_folder, const Path& projects_root);
    /// The report: two separator lines, a name a line, and "done!".
    static std::string report(const UiUse& use);
};

}  // namespace korvane
