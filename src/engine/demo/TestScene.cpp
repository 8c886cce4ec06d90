/*
 * Builds a scene whose tab buttons swap the contents of one frame. The constructor loads the
 * layout, ties a tab to each entry of the page table and shows the first entry. A switch empties
 * the frame, loads the entry's own layout into it and lets the entry's function wire it up. That
 * function gets a handler to the scene's status line, so the widgets of a page report through the
 * scene.
 */
#include "engine/demo/TestScene.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/demo/Pages.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"

namespace engine::demo {
namespace {

struct Page {
    std::string tab() const { return fmt::format("tab_{}", name); }

    // Also picks the tab and the layout: "Lists" needs a button tab_Lists and a file
    // demo/Lists.xml.
    std::string_view name;
    void (*set_up)(Ref<Node>, Report);
};

constexpr Page kPages[] = {{"Controls", setUpControls},
                           {"Lists", setUpLists},
                           {"Text", setUpText},
                           {"Effects", setUpEffects},
                           {"Motion", setUpMotion}};

Ref<Node> addCentered(Node& parent, std::string_view layout) {
    return loadLayout(fmt::format("demo/{}.xml", layout))->anchor(kCenter).pos(parent.size().center()).addTo(parent);
}

}  // namespace

TestScene::TestScene(const std::string& greeting) : root(addCentered(*this, "TestScene")) {
    for (std::size_t i = 0; i < std::size(kPages); ++i) {
        onClick(root->child<Button>(kPages[i].tab()), owned(this, [this, i] {
                    showPage(i);
                    report(fmt::format("Showing {}", kPages[i].name));
                }));
    }
    director().input.back_pressed.connect(this, [this] { toggleQuitBox(); });
    showPage(0);
    report(greeting);
}

void TestScene::showPage(std::size_t index) {
    const auto& chosen = kPages[index];
    // The shown page's tab is disabled and the others enabled. Comparing addresses works because
    // `chosen` refers into the table itself.
    for (const auto& page : kPages) root->child<Button>(page.tab())->enabled(&page != &chosen);
    const auto frame = root->child("page");
    frame->removeAllChildren();
    chosen.set_up(addCentered(*frame, chosen.name), handler(this, &TestScene::report));
}

void TestScene::report(const std::string& words) {
    root->child<Image>("status")->title(words);
    log::info("Test scene: {}", words);
}

void TestScene::toggleQuitBox() {
    // The box's presence is the only record of whether it is open, so the back key and both
    // closing buttons can share this method.
    if (child("quit_box")) return removeChild("quit_box");

    const auto box = addCentered(*this, "QuitBox")->child("box");
    box->scale(0.7).run(act::ease(act::scaleTo(0.2, 1), easing::backOut));
    onClick(box->child<Button>("btn_close"), handler(this, &TestScene::toggleQuitBox));
    onClick(box->child<Button>("btn_stay"), handler(this, &TestScene::toggleQuitBox));
    onClick(box->child<Button>("btn_quit"), [] { director().end(Director::Ending::Quit); });
    report("Asking whether to quit");
}

}  // namespace engine::demo
