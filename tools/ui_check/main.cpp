// Lists the pictures of a resource folder that no UI project holds. A report for designers, never a gate: it exits
// with 0 whatever it finds, and with 1 only when it cannot look.

#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/module/tools/ToolScene.h"

int main(int argc, char** argv) {
    CLI::App program("Lists the pictures of a resource folder that no UI project holds");
    std::string sub_folder;
    std::string resource_folder;
    // The projects' root lies two folders above the working folder. In this tree the feature folders of the resource
    // sources are the projects, and their layouts hold the pictures.
    std::string projects = "../../UIProjects";
    program.add_option("sub-folder", sub_folder, "The pictures' folder below ui/, such as \"shop\"")->required();
    program.add_option("resource-folder", resource_folder, "The folder whose pictures are checked")->required();
    program.add_option("--projects", projects, "The folder of UI projects, one folder each");
    CLI11_PARSE(program, argc, argv);
    try {
        std::cout << korvane::ToolScene::report(korvane::ToolScene::uiUseCheck(sub_folder, resource_folder, projects));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
