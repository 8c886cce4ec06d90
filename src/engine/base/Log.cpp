/*
 * Passes lines at or above the lowest level to the listener when there is one, and otherwise to a
 * coloured console logger. Level, listener and logger sit in one state that all the functions
 * share.
 */
#include "engine/base/Log.h"

#include <array>
#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

struct State {
    State() {
        console.set_pattern("[%H:%M:%S] %^%v%$");
        // The logger's own default of `info` would drop the debug lines that `lowest` lets
        // through.
        console.set_level(spdlog::level::debug);
    }

    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    Level lowest = Level::Info;
    Listener listener;
};

State& state() {
    // Being made on first use, the state is ready even for code that logs during static
    // initialization.
    static State instance;
    return instance;
}

}  // namespace

void level(Level lowest) {
    state().lowest = lowest;
}

bool enabled(Level level) {
    return level >= state().lowest;
}

void write(Level level, std::string_view line) {
    // The order follows `Level`, whose number is the index.
    static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                        spdlog::level::err};
    if (!enabled(level)) return;
    if (state().listener) {
        state().listener(level, line);
    } else {
        state().console.log(kLevels.at(static_cast<std::size_t>(level)), line);
    }
}

Listener redirect(Listener listener) {
    return std::exchange(state().listener, std::move(listener));
}

}  // namespace engine::log
