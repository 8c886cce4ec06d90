#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The opening words, typed out on black before a new role's first battle.
class StartWords : public Panel {
public:
    /// `on_start` is called once: after the last line, or at a tap.
    explicit StartWords(Answer<void()> on_start);

private:
    void showLine(std::size_t index);
    void onLineTyped(std::size_t index);
    void start();

    Answer<void()> on_start;
    std::vector<std::string> lines;
    std::vector<Ref<Node>> shown;
    bool is_guide_stared = false;
};

}  // namespace korvane
