/*
 * Finds pictures in a resource folder that no UI project mentions. `uiUseCheck` gathers the names
 * from the layouts of each project into one set, then lists the files of the resource folder that
 * are missing from it, and `report` turns that list into text. Layouts are searched as plain text
 * rather than parsed as XML.
 */
#include "app/module/tools/ToolScene.h"

#include <algorithm>
#include <regex>
#include <set>

#include "engine/base/Strings.h"

namespace korvane {
namespace {

constexpr std::string_view kSeparator = "----------------------------------------";

/// The values that an attribute's braces make: "a_{x|y}.png" gives "a_x.png" and "a_y.png". Braces that are no
/// choice, such as a counter, leave the value out.
void expand(const std::string& value, std::vector<std::string>& values) {
    const auto open = value.find('{');
    if (open == std::string::npos) {
        values.push_back(value);
        return;
    }
    const auto close = value.find('}', open);
    if (close == std::string::npos) return;
    const auto inside = std::string_view(value).substr(open + 1, close - open - 1);
    if (inside.find('|') == std::string_view::npos) return;
    for (const auto choice : split(inside, '|')) {
        expand(value.substr(0, open) + std::string(choice) + value.substr(close + 1), values);
    }
}

/// The file names that a project's layouts give below "ui/<sub_folder>/", straight in it.
void heldBy(const Path& project, std::string_view sub_folder, std::set<std::string>& names) {
    const auto layouts = project / "layouts";
    std::error_code error;
    // A project without layouts adds nothing and is no error.
    if (!std::filesystem::is_directory(layouts, error)) return;
    // Matches any attribute in double quotes, whatever its name, even inside an XML comment. It is
    // static so that the pattern is built only once.
    static const std::regex attribute(R"re([A-Za-z_][\w-]*="([^"]*)")re");
    const auto prefix = fmt::format("ui/{}/", sub_folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(layouts)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        const auto text = readFile(entry.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), attribute); match != std::sregex_iterator();
             ++match) {
            auto value = (*match)[1].str();
            // A frame of a sheet is written "#name".
            if (value.starts_with('#')) value.erase(0, 1);
            std::vector<std::string> values;
            expand(value, values);
            for (const auto& one : values) {
                if (!one.starts_with(prefix)) continue;
                const auto name = one.substr(prefix.size());
                // With the sub-folder "shop", "ui/shop/a.png" gives "a.png", while
                // "ui/shop/icons/a.png" leaves "icons/a.png" and is passed over, since the
                // resource folder is not searched in depth either.
                if (!name.empty() && name.find('/') == std::string::npos) names.insert(name);
            }
        }
    }
}

}  // namespace

ToolScene::ToolScene() {
    log::info("ToolScene: the picture check runs from korvane-ui-check");
}

ToolScene::UiUse ToolScene::uiUseCheck(std::string_view sub_folder, const Path& resource_folder,
                                       const Path& projects_root) {
    // The name becomes the middle of the prefix "ui/<sub_folder>/", so it has to be a single path
    // component.
    if (sub_folder.empty() || sub_folder.find('/') != std::string_view::npos || sub_folder == "." ||
        sub_folder == "..") {
        fail("{} is no sub-folder name", sub_folder);
    }
    std::error_code error;
    if (!std::filesystem::is_directory(projects_root, error)) {
        fail("there is no folder of UI projects {}", projects_root.generic_string());
    }
    if (!std::filesystem::is_directory(resource_folder, error)) {
        fail("there is no resource folder {}", resource_folder.generic_string());
    }
    std::set<std::string> held;
    for (const auto& project : std::filesystem::directory_iterator(projects_root)) {
        if (project.is_directory()) heldBy(project.path(), sub_folder, held);
    }
    if (held.empty()) fail("no UI project holds pictures below ui/{}/", sub_folder);
    // The set holds a name once however many projects use it, and counts names that have no file
    // in the resource folder too.
    UiUse use{.held = held.size()};
    for (const auto& entry : std::filesystem::directory_iterator(resource_folder)) {
        const auto name = entry.path().filename().string();
        if (entry.is_regular_file() && !held.contains(name)) use.unused.push_back(name);
    }
    // A directory is walked in no particular order; sorting makes the report the same from run to
    // run.
    std::ranges::sort(use.unused);
    return use;
}

std::string ToolScene::report(const UiUse& use) {
    auto text = fmt::format("{}\n{}\n", kSeparator, kSeparator);
    for (const auto& name : use.unused) text += name + "\n";
    return text + "done!\n";
}

}  // namespace korvane
