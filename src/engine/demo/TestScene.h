#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine::demo {

/// Shows every widget, text style and effect, a page at a time. It says and logs what it notices.
class TestScene : public Layer {
public:
    explicit TestScene(const std::string& greeting = "Tap, drag, scroll or type");

private:
    void showPage(std::size_t index);
    void report(const std::string& words);
    void toggleQuitBox();

    Ref<Node> root;
};

}  // namespace engine::demo
