/*
 * Measures the client together with its sandbox: start-up, memory, frames of the city at rest, the
 * opening of pop-ups and repeated trips to the campaign. Each benchmark builds its own game and
 * takes its timings in CPU time of this thread. Frames are judged in two ways: against a replay of
 * their own SDL calls, which shows what the engine adds to the renderer, or on a blind canvas,
 * which leaves the renderer out. Figures with a limit go through `within`; the others are plain
 * counters to read.
 */
#include <benchmark/benchmark.h>

#include "bench/Census.h"
#include "bench/City.h"
#include "bench/Heap.h"
#include "bench/Limits.h"
#include "bench/SdlRecording.h"
#include "sandbox/core/Role.h"
#include "sandbox/features/notice/Notices.h"

namespace bench {
namespace {

using namespace engine;

constexpr double kFrame = kCityFrame;
constexpr double kFrameMs = kFrame * 1000;

/// Virtual time skips the fixed waits, so what is left is work, the sandbox's answers included.
void startUpToLoginScene(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        // A new game for each run, built before the clock starts: the time covers the restart up
        // to the first painted login scene. The slowest run is the one held to the limit.
        Launch game;
        slowest = std::max(slowest, cpuSecondsOf([&] {
                               game.restartClient();
                               game.player.awaitStart().expectScene("LoginScene");
                               game.paint();
                           }));
    }
    within(state, "slowest_ms", slowest * 1000, 1000);
}
BENCHMARK(startUpToLoginScene)->Iterations(3);

/// Of the whole process, so the sandbox counts too.
void cityMemory(benchmark::State& state) {
    for (auto _ : state) {
        const City city;
        // Read while the city is still alive, so all that it holds is counted.
        within(state, "resident_mb", residentMegabytes(), 150);
    }
}
BENCHMARK(cityMemory)->Iterations(1);

/// The city moves, so each frame is set against its own replay, and the median of those ratios counts.
void cityFrameAgainstItsDrawCalls(benchmark::State& state) {
    City city;
    std::vector<double> frames;
    std::vector<double> ratios;
    for (auto _ : state) {
        frames.push_back(cpuSecondsOf([&] {
            city.step();
            city.paint();
        }));
        // Nothing steps between the timed paint and this one, so the recording holds the draw
        // calls of the very frame just measured. A step in between would set the frame against
        // another picture.
        const SdlRecording recording([&] { city.paint(); });
        ratios.push_back(frames.back() / cpuSecondsOf([&] { recording.replay(); }));
        state.counters["calls"] = static_cast<double>(recording.size());
        // The sandbox takes its turn here, outside the timed part, so its work does not count as
        // the client's.
        city.sandbox.settle();
    }
    std::ranges::sort(frames);
    std::ranges::sort(ratios);
    state.counters["subject_ms"] = frames[frames.size() / 2] * 1000;
    // A frame of 10 ms whose calls replay in 8 ms gives 1.25, which still passes.
    within(state, "ratio", ratios[ratios.size() / 2], 1.25);
}
BENCHMARK(cityFrameAgainstItsDrawCalls)->Iterations(300);

void cityFrameOwnWork(benchmark::State& state) {
    City city;
    double total = 0;
    for (auto _ : state) {
        total += cpuSecondsOf([&] {
            city.step();
            director().draw(city.blind);
        });
        city.sandbox.settle();
    }
    // A mean, unlike the median above, lets rare costly frames count. The client may use a tenth
    // of the frame's time.
    within(state, "mean_ms", total * 1000 / static_cast<double>(state.iterations()), kFrameMs / 10);
}
BENCHMARK(cityFrameOwnWork)->Iterations(1800);

/// Opens a pop-up and takes it away again. Gives the longest frame from the lift of the finger on, in seconds.
double longestFrameOfOpening(City& city, std::string_view button, const std::function<void()>& draw) {
    double frame_start = 0;
    double longest = 0;
    // This second player's callback runs the city for one frame, draws it and takes the time since
    // the last call. The exchange makes each frame start where the last one ended, so no work
    // between them is missed.
    support::Player player([&] {
        city.player.wait(kFrame);
        draw();
        const double now = cpuSeconds();
        longest = std::max(longest, now - std::exchange(frame_start, now));
    });
    const auto beneath = frontPopup();
    player.press(button);
    // Forgets the frames of the press, so that only those from the release on compete for the
    // longest.
    longest = 0;
    frame_start = cpuSeconds();
    player.release().wait(0.5);

    const auto popup = frontPopup();
    // A pop-up may already be open beneath, so finding one in front proves nothing; it must differ
    // from the earlier one. With none before and none after, both are null and this fails too.
    if (popup == beneath) fail("{} has opened no pop-up", button);
    // Leaves the city as it was found, with a second to come to rest, so that the next opening
    // starts from the same state.
    popup->removeFromParent();
    city.player.wait(1);
    return longest;
}

void postNotices(sandbox::Sandbox& server) {
    sandbox::postWelcomeNotices(server.rules());
}

void leaveATarget(sandbox::Sandbox& server) {
    server.edit("veteran", [](sandbox::Role& role) {
        role.player().set_level(12);
        role.flags().set_short_target(1);
    });
}

/// `own_ms` is the client's work, held to a frame; `drawn_ms` adds the software renderer's, for the pop-up and the city
/// beneath it.
void popupAgain(benchmark::State& state, std::string_view button, std::string_view by_way_of = {},
                Preparation prepare = nullptr) {
    City city(prepare);
    // Tapped once only: the pop-up that it opens stays beneath all the openings measured below.
    if (!by_way_of.empty()) city.player.tap(by_way_of).wait(1);
    const auto paint = [&] { city.paint(); };
    // The first opening goes unmeasured, so one-time work such as loading does not count: the
    // figures are for opening it again.
    longestFrameOfOpening(city, button, paint);
    double own = std::numeric_limits<double>::max();
    double drawn = own;
    for (auto _ : state) {
        own = std::min(own, longestFrameOfOpening(city, button, [&] { director().draw(city.blind); }));
        drawn = std::min(drawn, longestFrameOfOpening(city, button, paint));
    }
    within(state, "own_ms", own * 1000, kFrameMs);
    state.counters["drawn_ms"] = drawn * 1000;
}
BENCHMARK_CAPTURE(popupAgain, player, "img_avator")->Iterations(3);
BENCHMARK_CAPTURE(popupAgain, portrait, "Avator/img_avator", "img_avator")->Iterations(3);
BENCHMARK_CAPTURE(popupAgain, name, "btn_change_name", "img_avator")->Iterations(3);
BENCHMARK_CAPTURE(popupAgain, feedback, "panel_bug", "img_avator")->Iterations(3);
BENCHMARK_CAPTURE(popupAgain, settings, "panel_setting", "img_avator")->Iterations(3);
BENCHMARK_CAPTURE(popupAgain, assistant, "img_assist")->Iterations(3);
BENCHMARK_CAPTURE(popupAgain, notices, "panel_notice", "img_avator", postNotices)->Iterations(3);
BENCHMARK_CAPTURE(popupAgain, target, "img_target", "", leaveATarget)->Iterations(3);
BENCHMARK_CAPTURE(popupAgain, coins, "img_coin/btn_add")->Iterations(3);
BENCHMARK_CAPTURE(popupAgain, energy, "img_energy/btn_add")->Iterations(3);

/// The city's life comes and goes, so each figure is the least of some trips. None should grow.
void roundTripsToTheCampaign(benchmark::State& state) {
    constexpr int kSample = 50;
    City city;
    Census census;
    std::vector<double> nodes;
    std::vector<double> heap;
    // Room for every trip up front, or the growth of these two lists would show in the heap
    // figures.
    nodes.reserve(state.max_iterations);
    heap.reserve(state.max_iterations);
    for (auto _ : state) {
        city.player.tap("img_pass");
        city.player.expectScene("PassScene");
        city.paint();
        // The count is thrown away; the call makes the census meet the campaign's nodes. Those
        // that outlive their scene then show in the count taken back in the city.
        census.liveNodes();
        city.player.tap("btn_back");
        city.player.expectScene("MainScene");
        city.paint();
        nodes.push_back(census.liveNodes());
        heap.push_back(heapKilobytes());
    }
    // Takes the least of three windows: for 500 trips these are 0 to 49, 250 to 299 and 450 to
    // 499. A leak lifts even the least value from one window to the next. Fewer than 99 trips
    // would put the middle window out of range.
    const auto report = [&](const std::string& name, std::span<const double> values) {
        state.counters[name + "_early"] = std::ranges::min(values.first(kSample));
        state.counters[name + "_half"] = std::ranges::min(values.subspan(values.size() / 2, kSample));
        state.counters[name + "_late"] = std::ranges::min(values.last(kSample));
    };
    report("nodes", nodes);
    report("heap_kb", heap);
    state.counters["resident_mb"] = residentMegabytes();
}
BENCHMARK(roundTripsToTheCampaign)->Iterations(500);

}  // namespace
}  // namespace bench
