#include "engine/base/Error.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kMaxFrames = 48;

ErrorHook& currentHook() {
    static ErrorHook hook;
    return hook;
}

// Offsets are relative to the module, so that one fault gives the same trace in every run.
std::string describeFrame(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return "?";
    const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase);
    return fmt::format("{} [{:#x}]", info.dli_sname ? demangle(info.dli_sname) : "?", offset);
}

ErrorReport describeCurrentException() {
    try {
        throw;
    } catch (const Error& error) {
        return {error.what(), error.stackTrace()};
    } catch (const std::exception& error) {
        return {error.what(), Error("").stackTrace()};
    } catch (...) {
        return {"unknown exception", Error("").stackTrace()};
    }
}

}  // namespace

std::string demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : symbol;
}

Error::Error(const std::string& message) : std::runtime_error(message), frames(kMaxFrames) {
    frames.resize(backtrace(frames.data(), kMaxFrames));
}

std::string Error::stackTrace() const {
    std::string trace;
    // The first frame is this class's constructor.
    for (std::size_t i = 1; i < frames.size(); ++i) trace += fmt::format("  {}\n", describeFrame(frames[i]));
    return trace;
}

ErrorHook setErrorHook(ErrorHook hook) {
    return std::exchange(currentHook(), std::move(hook));
}

void reportCurrentException() noexcept {
    const auto report = describeCurrentException();
    // The hook is taken out while it runs, so that a failure inside it is logged and not reported again.
    auto hook = setErrorHook(nullptr);
    if (!hook) {
        log::error("{}\n{}", report.message, report.stack_trace);
        return;
    }
    guarded([&] { hook(report); });
    setErrorHook(std::move(hook));
}

}  // namespace engine
