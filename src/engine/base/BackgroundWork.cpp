/*
 * Runs a function on its own thread and reports its end from a callback in the main thread's
 * frames.
 */
#include "engine/base/BackgroundWork.h"

#include "engine/base/Runtime.h"

namespace engine {
namespace {

std::atomic<int>& running() {
    static std::atomic<int> count = 0;
    return count;
}

}  // namespace

BackgroundWork::BackgroundWork(std::function<void(std::stop_token)> work, std::function<void()> done)
    : on_done(std::move(done)) {
    // Counted before the thread starts, so that `anyRunning` cannot miss it.
    ++running();
    thread = std::jthread([this, work = std::move(work)](std::stop_token stop) {
        try {
            work(stop);
        } catch (...) {
            // An exception that left the thread would end the program.
            failure = std::current_exception();
        }
        // Set after `failure`, so whoever sees it sees the failure too.
        finished = true;
        --running();
    });
    runtime().scheduler.eachFrame(this, [this](double) {
        if (!finished) return;
        runtime().scheduler.cancelAll(this);
        if (failure) std::rethrow_exception(failure);
        // The callback may end this object.
        std::exchange(on_done, {})();
    });
}

BackgroundWork::~BackgroundWork() {
    thread.request_stop();
    if (thread.joinable()) thread.join();
}

bool BackgroundWork::anyRunning() {
    return running() > 0;
}

}  // namespace engine
