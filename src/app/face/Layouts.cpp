/*
 * Loads layouts made for the design size and translates their texts on the way; the overload with
 * a parent then centres the root and moves the requested nodes to the same fraction of the real
 * screen.
 */
#include "app/face/Layouts.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "engine/base/Strings.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

namespace korvane {

namespace {

Vec2 spreadOverScreen(Vec2 designed) {
    return screenSize().at({designed.x / kDesignSize.width, designed.y / kDesignSize.height});
}

}  // namespace

Ref<Panel> Layouts::loadJson(std::string_view file) {
    // Texts of digits and Latin letters alone are the same in every edition.
    const auto root = loadLayout(file, [](const std::string& text) {
        return isUTF8(text) ? config().texts.getUILang(text).value_or(text) : text;
    });
    auto name = fmt::format("_{}_", file);
    // The letter is taken as unsigned because `std::tolower` is undefined for negative values
    // other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    root->name(name);
    return root;
}

Ref<Panel> Layouts::loadJson(Node& parent, std::string_view file, const LayoutFit& fit) {
    const auto root = loadJson(file);
    if (fit.spread) {
        root->size(screenSize());
        for (const auto& child : root->children()) child->pos(spreadOverScreen(child->pos()));
    }
    root->anchor(kCenter).pos(screenSize().center());
    for (const auto path : fit.children) {
        // Needs the root already centred: a child's position counts from the root's corner. On a
        // screen 1140 wide a 960 root starts at 90, so x = 960 becomes 1140 - 90 = 1050.
        if (const auto child = root->child(path)) child->pos(spreadOverScreen(child->pos()) - root->box().origin());
    }
    parent.addChild(root);
    return root;
}

}  // namespace korvane
