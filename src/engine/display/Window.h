#pragma once

#include <memory>
#include <string>

#include "engine/render/SdlHandle.h"
#include "engine/scene/Director.h"

namespace engine {

class SdlCanvas;
class WindowInput;

struct WindowOptions {
    std::string title;
    /// In pixels.
    Size size{1136, 640};
    /// The area that every screen is laid out for, in points.
    Size design{960, 640};
};

/// The resizable window that shows the stage and feeds it the player's input. It may outlive any number of
/// runtimes and directors, so that the application can restart in it.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// The size for the director. It is fixed: a resized window scales the stage and leaves bands.
    Size screen() const { return stage_size; }

    /// The main loop. It runs until the director is told to end; closing the window, SIGINT and SIGTERM ask it to quit.
    Director::Ending run();
    /// One turn of the loop: the input, a step of that length, and the picture.
    void frame(double seconds);

private:
    void show();

    sdl::Subsystem video;
    sdl::Handle<SDL_Window> window;
    sdl::Handle<SDL_Renderer> renderer;
    Size stage_size;
    std::unique_ptr<SdlCanvas> canvas;
    std::unique_ptr<WindowInput> input;
};

}  // namespace engine
