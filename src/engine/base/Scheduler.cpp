#include "engine/base/Scheduler.h"

#include "engine/base/Error.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of the round delays that callers ask for.
constexpr double kTolerance = 1e-6;

}  // namespace

struct Timer::Entry {
    enum class Kind { Once, Periodic, EachFrame };

    bool live() const { return !cancelled && owner.alive(); }

    Owner owner;
    Kind kind;
    std::function<void(double)> callback;
    double due = 0;
    double period = 0;
    bool cancelled = false;
};

void Timer::cancel() {
    if (const auto held = entry.lock()) held->cancelled = true;
}

bool Timer::active() const {
    const auto held = entry.lock();
    return held && held->live();
}

Timer Scheduler::after(Owner owner, double seconds, std::function<void()> callback) {
    return add(
        {std::move(owner), Timer::Entry::Kind::Once, [call = std::move(callback)](double) { call(); }, now + seconds});
}

Timer Scheduler::every(Owner owner, double period, std::function<void()> callback) {
    if (!(period > kTolerance)) fail("a timer cannot repeat every {} s", period);
    return add({std::move(owner), Timer::Entry::Kind::Periodic, [call = std::move(callback)](double) { call(); },
                now + period, period});
}

Timer Scheduler::eachFrame(Owner owner, std::function<void(double)> callback) {
    return add({std::move(owner), Timer::Entry::Kind::EachFrame, std::move(callback)});
}

void Scheduler::cancelAll(const Owner& owner) {
    for (const auto& entry : entries) {
        if (entry->owner == owner) entry->cancelled = true;
    }
}

void Scheduler::update(double seconds) {
    now += seconds;
    // Timers that a callback adds lie beyond this count and wait for the next update.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) runIfDue(*entries[i], seconds);
    dropEnded();
}

void Scheduler::dropEnded() {
    // A callback's captures may cancel timers as they die, so they die after the list is whole again.
    const auto previous = std::exchange(entries, {});
    for (const auto& entry : previous) {
        if (entry->live()) entries.push_back(entry);
    }
}

Timer Scheduler::add(Timer::Entry entry) {
    Timer timer;
    timer.entry = entries.emplace_back(std::make_shared<Timer::Entry>(std::move(entry)));
    return timer;
}

void Scheduler::runIfDue(Timer::Entry& entry, double seconds) {
    using Kind = Timer::Entry::Kind;
    // An owner at rest lets its repeating timers' turns go by, so that it does not make them up when it wakes.
    if (!entry.owner.serving()) {
        while (entry.kind == Kind::Periodic && entry.due <= now + kTolerance) entry.due += entry.period;
        return;
    }
    while (entry.live() && entry.owner.serving() && entry.due <= now + kTolerance) {
        entry.due += entry.period;
        if (entry.kind == Kind::Once) entry.cancelled = true;
        guarded([&] { entry.callback(seconds); });
        if (entry.kind == Kind::EachFrame) break;
    }
}

}  // namespace engine
