/*
 * Builds actions from other actions and from callbacks. An action pairs a duration with a starter;
 * starting it gives a playback, which takes the elapsed time and a flag that marks the final call.
 * `sequence`, `repeat` and `forever` all run through one `Chain`, while `spawn` and `ease` drive
 * the inner playbacks themselves.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Plays `count` steps one after another, going round the list as often as that takes.
class Chain {
public:
    Chain(ActionRun& run, std::shared_ptr<const std::vector<Action>> steps, std::int64_t count)
        : run(run), steps(std::move(steps)), count(count) {}

    // One long frame can finish several steps: with steps of 0.1 seconds and `elapsed` at 0.25,
    // two end and the third gets 0.05. If an easing turns time back, finished steps stay finished
    // and the current one gets a smaller, even negative, time.
    void operator()(double elapsed, bool last) {
        while (done < count && !run.stopped) {
            const auto& step = (*steps)[done % steps->size()];
            if (!current) current = step.start(run);
            if (!last && !step.endsBy(elapsed - offset)) {
                current(elapsed - offset, false);
                return;
            }
            // `current` is emptied before the call, so that the next pass of the loop starts its
            // step afresh.
            std::exchange(current, nullptr)(step.duration(), true);
            // Adding the nominal duration, not the frame's time, carries any excess into the next
            // step, so rounds do not drift.
            offset += step.duration();
            ++done;
        }
    }

private:
    ActionRun& run;
    std::shared_ptr<const std::vector<Action>> steps;
    std::int64_t count;
    std::int64_t done = 0;
    double offset = 0;
    Action::Playback current;
};

Action chain(double seconds, std::vector<Action> steps, std::int64_t count) {
    return Action(seconds, [steps = std::make_shared<const std::vector<Action>>(std::move(steps)),
                            count](ActionRun& run) { return Chain(run, steps, count); });
}

}  // namespace

Action delay(double seconds) {
    return Action(seconds, [](ActionRun&) { return [](double, bool) {}; });
}

Action call(std::function<void()> callback) {
    return call([callback = std::move(callback)](Node&) { callback(); });
}

Action call(std::function<void(Node&)> callback) {
    return Action(0, [callback = std::move(callback)](ActionRun& run) {
        // The playback refers to the callback inside the action, so the action must outlive it;
        // `RunningAction` keeps both.
        return [&run, &callback](double, bool) { guarded([&] { callback(run.node); }); };
    });
}

Action show() {
    return call([](Node& node) { node.show(); });
}

Action hide() {
    return call([](Node& node) { node.hide(); });
}

Action remove() {
    return call([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    double seconds = 0;
    for (const auto& step : steps) seconds += step.duration();
    const auto count = std::ssize(steps);
    return chain(seconds, std::move(steps), count);
}

Action spawn(std::vector<Action> parts) {
    double seconds = 0;
    for (const auto& part : parts) seconds = std::max(seconds, part.duration());
    return Action(seconds, [parts = std::move(parts), seconds](ActionRun& run) {
        std::vector<Action::Playback> playing;
        // Every part starts before any plays, so tweens directly in the list read the node as it
        // was before the spawn.
        for (const auto& part : parts) playing.push_back(part.start(run));
        return [&run, &parts, seconds, playing](double elapsed, bool last) mutable {
            for (std::size_t i = 0; i < parts.size() && !run.stopped; ++i) {
                // A part that has ended left an empty playback behind and must not be called
                // again.
                if (!playing[i]) continue;
                // The longest parts end only with the whole, so that an easing can overshoot them.
                if (last || (parts[i].duration() < seconds && parts[i].endsBy(elapsed))) {
                    std::exchange(playing[i], nullptr)(parts[i].duration(), true);
                } else {
                    playing[i](elapsed, false);
                }
            }
        };
    });
}

Action repeat(Action body, int times) {
    const double seconds = body.duration() * times;
    return chain(seconds, {std::move(body)}, times);
}

Action bob(double seconds, Vec2 travel) {
    return forever(sequence({moveBy(seconds, travel), moveBy(seconds, -travel)}));
}

Action forever(Action body) {
    // Endless rounds that take no time would never let the frame end.
    constexpr double kOneFrame = 1.0 / 60;
    if (body.endsBy(0)) body = sequence({body, delay(kOneFrame)});
    return chain(std::numeric_limits<double>::infinity(), {std::move(body)}, std::numeric_limits<std::int64_t>::max());
}

Action ease(Action inner, Easing easing) {
    const double seconds = inner.duration();
    // Time divided by infinity is 0, and 0 times infinity is NaN, so no eased time could be worked
    // out.
    if (std::isinf(seconds)) fail("an endless action cannot be eased");
    return Action(seconds, [inner = std::move(inner), easing = std::move(easing), seconds](ActionRun& run) {
        return [&easing, seconds, playback = inner.start(run)](double elapsed, bool last) {
            // The inner action sees bent time: 1 of 2 seconds under a square curve becomes 0.25 *
            // 2 = 0.5. The last call passes the exact duration, whatever the curve gives at 1.
            playback(last || seconds <= 0 ? seconds : easing(elapsed / seconds) * seconds, last);
        };
    });
}

}  // namespace engine::act
