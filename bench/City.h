#pragma once

#include <ctime>
#include <functional>
#include <utility>

#include "app/face/PopupLayer.h"
#include "bench/BlindCanvas.h"
#include "engine/base/Log.h"
#include "engine/render/SdlCanvas.h"
#include "tests/support/journey/Game.h"
#include "tests/support/player/Screen.h"

namespace bench {

inline constexpr double kCityFrame = support::Player::kFrame;

/// The whole client with a sandbox, before its first frame.
struct Launch : support::Game {
    /// The gallery reads its pictures' layouts itself, and the bench's take none.
    explicit Launch(support::GameOptions options = {.check_layouts = false}) : Game(std::move(options)) {
        engine::log::level(engine::log::Level::Warning);
    }

    void paint() {
        canvas.frame([this] { engine::director().draw(canvas); });
    }
    /// A frame of the client alone, without the sandbox's turn.
    void step() {
        clock.advance(kCityFrame);
        engine::director().step(kCityFrame);
    }

    engine::SdlCanvas canvas{engine::screenSize()};
    BlindCanvas blind;
};

/// The pop-up in front, if there is one.
inline engine::Ref<engine::Node> frontPopup() {
    for (const auto& node : support::screen::nodes()) {
        if (node.as<korvane::PopupLayer>()) return node;
    }
    return nullptr;
}

/// Sets the sandbox up before the client enters the city.
using Preparation = std::function<void(sandbox::Sandbox&)>;

/// The veteran's city, at rest.
struct City : Launch {
    explicit City(Preparation prepare = nullptr, support::GameOptions options = {.check_layouts = false})
        : Launch(std::move(options)) {
        if (prepare) prepare(sandbox);
        player.enterCity("veteran").wait(3);
        if (const auto greeting = frontPopup()) greeting->removeFromParent();
        paint();
    }
};

/// The time that this thread has worked, which a busy machine does not stretch as it does the time on the wall.
inline double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <class Work>
double cpuSecondsOf(Work&& work) {
    const double start = cpuSeconds();
    work();
    return cpuSeconds() - start;
}

}  // namespace bench
