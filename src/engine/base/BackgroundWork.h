#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <stop_token>
#include <thread>

#include "engine/base/Object.h"

namespace engine {

/// Work that goes on beside the main thread, such as reading a large file, so that the frames do not wait for it; its
/// end is heard on the main thread, in the first update after it. When the object ends first, the work is asked to
/// stop and waited for. Code that runs on virtual time waits until none is running before the clock moves on, so
/// that the end comes in the same frame on any machine.
class BackgroundWork : public Object {
public:
    /// `work` must not touch what the main thread uses. A failure of it is thrown on the main thread in place of
    /// `on_done`.
    BackgroundWork(std::function<void(std::stop_token)> work, std::function<void()> on_done);
    ~BackgroundWork() override;

    static bool anyRunning();

private:
    std::atomic<bool> finished = false;
    std::exception_ptr failure;
    std::function<void()> on_done;
    std::jthread thread;
};

}  // namespace engine
