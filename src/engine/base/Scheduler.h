#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// A handle to a scheduled callback. Dropping it does not cancel the callback.
class Timer {
public:
    void cancel();
    bool active() const;

private:
    friend class Scheduler;
    struct Entry;
    std::weak_ptr<Entry> entry;
};

/// Runs timers on the main thread, each under the error guard and only while its owner lives.
class Scheduler {
public:
    /// Once, in the first update at least `seconds` from now; with 0, in the next update.
    Timer after(Owner owner, double seconds, std::function<void()> callback);
    /// Repeatedly. A period shorter than a frame runs several times in that frame.
    Timer every(Owner owner, double period, std::function<void()> callback);
    /// In every update, with the seconds that it covers.
    Timer eachFrame(Owner owner, std::function<void(double)> callback);

    void cancelAll(const Owner& owner);
    void update(double seconds);
    /// Lets go of the callbacks that will not run again. Every update does so; no callback may.
    void dropEnded();

private:
    Timer add(Timer::Entry entry);
    void runIfDue(Timer::Entry& entry, double seconds);

    std::vector<std::shared_ptr<Timer::Entry>> entries;
    double now = 0;
};

}  // namespace engine
