#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// The exception for every mistake and bad input. It remembers the stack on which it was made.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    /// One function to a line, from the failing code outwards.
    std::string stackTrace() const;

private:
    std::vector<void*> frames;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

/// Element `index` (from 0) of any list, for indexes that come from data. Throws when there is none.
template <class List>
decltype(auto) checkedAt(List& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(list)) fail("index {} is outside a list of {}", index, std::ssize(list));
    return *std::next(std::begin(list), index);
}

/// The readable form of a symbol or of a `type_info` name.
std::string demangle(const char* symbol);

struct ErrorReport {
    std::string message;
    std::string stack_trace;
};

using ErrorHook = std::function<void(const ErrorReport&)>;

/// Installs the receiver of everything that `guarded` catches and returns the previous one.
/// Without a hook, reports go to the log.
ErrorHook setErrorHook(ErrorHook hook);

/// Hands the exception being handled to the error hook.
void reportCurrentException() noexcept;

/// Runs a handler so that its failure costs only itself. False when it threw.
template <class Handler>
bool guarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

}  // namespace engine
