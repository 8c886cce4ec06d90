/*
 * Works out the stage's size, the centred box that shows it in a frame, and the way from window
 * pixels back to stage points.
 */
#include "engine/display/Fit.h"

#include <algorithm>

namespace engine {

Size fitScreen(Size frame, Size design) {
    if (Rect(frame).empty()) return design;
    // For a design of 960 by 640, a frame of 1136 by 640 gives 1136 by 640, while one of 800 by
    // 640 is raised to the design's 960.
    return {std::max(std::round(frame.width * design.height / frame.height), design.width), design.height};
}

Rect letterbox(Size frame, Size screen) {
    const auto shown = screen * std::min(frame.width / screen.width, frame.height / screen.height);
    return {frame.center() - shown.center(), shown};
}

Transform windowToStage(Size window, Size screen) {
    const auto box = letterbox(window, screen);
    const double scale = screen.height / box.height;
    // The negative factor turns y over: a window y of box.top(), the box's lower edge on screen,
    // becomes 0.
    return Transform::scaling({scale, -scale}) * Transform::translation({-box.x, -box.top()});
}

}  // namespace engine
