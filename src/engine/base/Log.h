#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The log. Lines go to the standard error stream, behind the time of day.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

using Listener = std::function<void(Level, std::string_view)>;

/// Lines below `lowest` are dropped. The default is `Info`.
void level(Level lowest);
bool enabled(Level level);
void write(Level level, std::string_view line);

/// Sends lines to `listener` in place of the error stream; an empty one undoes that. Returns the previous one.
Listener redirect(Listener listener);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(Level::Debug)) write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
