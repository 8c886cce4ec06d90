/*
 * Opens an SDL window with a renderer and drives the director in it at no more than about 60 turns
 * a second. A turn polls the input, steps the stage by the time since the last turn and draws the
 * stage into the centred box of its shape. The stage's size is settled in the constructor, so a
 * resized window changes just the number of pixels to a point.
 */
#include "engine/display/Window.h"

#include <algorithm>

#include "engine/base/Runtime.h"
#include "engine/display/Fit.h"
#include "engine/display/WindowInput.h"
#include "engine/render/Sdl.h"
#include "engine/render/SdlCanvas.h"

namespace engine {
namespace {

constexpr double kFramePeriod = 1.0 / 60;
/// After a stall the stage goes on from where it was, in place of leaping ahead.
constexpr double kLongestStep = 0.25;
/// The window cannot be made smaller than this share of the design.
constexpr double kSmallestScale = 0.25;

sdl::Handle<SDL_Window> openWindow(const WindowOptions& options) {
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // These drivers are accepted when the hint names one, which SDL also reads from the
    // environment, so a run without a display has to be asked for.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) fail("there is no display");

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto window = sdl::own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                           "cannot open a window");
    // The default design of 960 by 640 gives a limit of 240 by 160.
    const auto smallest = options.design * kSmallestScale;
    SDL_SetWindowMinimumSize(window.get(), static_cast<int>(smallest.width), static_cast<int>(smallest.height));
    return window;
}

sdl::Handle<SDL_Renderer> openRenderer(SDL_Window& window) {
    // The first try wants a renderer that can draw into textures and waits for the display. The
    // software renderer is tried when that gives null.
    auto* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    return sdl::own(renderer ? renderer : SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE),
                    "cannot draw in the window");
}

}  // namespace

// Members are built in the order of their declaration, and later ones rely on earlier ones: the
// window on SDL's video, the renderer on the window, the canvas on the stage's size and the
// renderer. They are destroyed in reverse, so keep that order in the header.
Window::Window(const WindowOptions& options)
    : video(SDL_INIT_VIDEO),
      window(openWindow(options)),
      renderer(openRenderer(*window)),
      stage_size(fitScreen(options.size, options.design)),
      canvas(std::make_unique<SdlCanvas>(stage_size, *renderer)),
      input(std::make_unique<WindowInput>(*window)) {}

// Defined here because unique_ptr needs the complete SdlCanvas and WindowInput to delete them, and
// the header just declares them.
Window::~Window() = default;

Director::Ending Window::run() {
    const auto& clock = runtime().clock;
    double previous = clock.monotonic();
    while (!director().ending()) {
        const double start = clock.monotonic();
        // The exchange stores this turn's start and yields the last one, so the step also covers
        // drawing and waiting. A stall of 3 seconds counts as 0.25.
        frame(std::min(start - std::exchange(previous, start), kLongestStep));
        // Whole milliseconds, rounded down, so that a display's own pacing is never missed.
        const double spare = start + kFramePeriod - clock.monotonic();
        // A turn that took 10 ms leaves 6.67 ms, of which 6 are slept.
        if (spare > 0) SDL_Delay(static_cast<Uint32>(spare * 1000));
    }
    return *director().ending();
}

void Window::frame(double seconds) {
    input->poll();
    director().step(seconds);
    // Input and time go on in the background, so the event that brings the window back is still
    // read.
    if (!input->inBackground()) guarded([this] { show(); });
}

void Window::show() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const auto box = letterbox({width, height}, stage_size);
    // An empty box would set the canvas to zero pixels per point.
    if (box.empty()) return;
    canvas->pixelsPerPoint(box.height / stage_size.height);
    canvas->frame([this] { director().draw(*canvas); });
    canvas->present(box.origin());
}

}  // namespace engine
