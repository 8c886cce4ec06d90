#pragma once

#include <functional>
#include <string>

#include "engine/widget/Widget.h"

/// The pages of the test scene. Each function brings the nodes of its layout to life.
namespace engine::demo {

/// Tells the player what a page has noticed.
using Report = std::function<void(const std::string&)>;

void setUpControls(Ref<Node> page, Report report);
void setUpLists(Ref<Node> page, Report report);
void setUpText(Ref<Node> page, Report report);
void setUpEffects(Ref<Node> page, Report report);
void setUpMotion(Ref<Node> page, Report report);

inline void onClick(const Ref<Widget>& widget, std::function<void()> action) {
    widget->onTouch([action = std::move(action)](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) action();
    });
}

}  // namespace engine::demo
