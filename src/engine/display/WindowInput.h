#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Sdl.h"

namespace engine {

/// Turns a window's events into the stage's: the mouse is a finger and Escape is the back key.
class WindowInput {
public:
    explicit WindowInput(SDL_Window& window);

    void poll();
    /// The window is minimised.
    bool inBackground() const { return in_background; }

private:
    void handle(const SDL_Event& event);
    void onWindowEvent(const SDL_WindowEvent& event);
    void onButton(const SDL_MouseButtonEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void compose(std::string text);
    void background(bool on);
    void followFocus();
    /// From the window's coordinates to the stage's.
    Transform toStage() const;

    SDL_Window& window;
    Vec2 pointer;
    Owner typing_into;
    bool composing = false;
    bool in_background = false;
};

}  // namespace engine
