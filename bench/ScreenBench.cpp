// Every registered screen, opened twice over the veteran's city. A screen joins the table by being registered; one
// that needs data to open takes its feature's sample from bench/screens/. KORVANE_SCREENS=MailLayer,BagScene measures
// only those.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Census.h"
#include "bench/City.h"
#include "bench/Heap.h"
#include "bench/Limits.h"
#include "bench/Openings.h"
#include "bench/screens/Samples.h"

namespace bench {
namespace {

using namespace engine;

/// The goals, in city frames. A pop-up's frame draws the city beneath it too, so no pop-up opens within one city frame
/// on the software renderer; the table also gives what opening it again adds to its frame at rest, which the goal of
/// the second opening can hold it to.
constexpr double kFirstGoal = 6;
constexpr double kSecondGoal = 1;
/// An opening counts until its longest frame within this time, which holds the scenes' transitions too.
constexpr double kOpeningSeconds = 0.5;
constexpr int kCityFrames = 30;
/// Each screen is measured on fresh clients until one is within both goals, on at most this many, and the best of
/// each figure counts: the machine is shared, and a neighbour's burst can slow any one trial.
constexpr int kTrials = 5;
/// What the heap may drift by in a round trip without counting as growth: the allocator's and the caches' own give
/// and take is a few hundred bytes, while a screen or a record left behind costs far more.
constexpr double kHeapDriftPerTripKb = 1;
/// How many of the slowest openings the table names below it.
constexpr std::size_t kSlowest = 10;

struct Opening {
    /// The longest frame, from the call that opens the screen on, in seconds.
    double longest = 0;
    std::string fault;
};

/// One fresh client's city, and the screen opened on it twice. In seconds.
struct Trial {
    double city = 0;
    Opening first;
    Opening second;
    /// A frame with the screen open and at rest, for what its second opening can hope for.
    double at_rest = 0;
    std::string fault;
};

/// The best of the trials, in city frames. The machine's noise only ever slows a trial down.
struct Row {
    std::string screen;
    double city_ms = 0;
    double first = std::numeric_limits<double>::max();
    double second = first;
    double at_rest = first;
    /// What the second opening cost beyond its rest, in the trial where it cost least: the two are read on one client,
    /// for one client's second opening set against another's rest says nothing of either.
    double beyond_rest = first;
    /// The longest frame of the best first opening.
    double first_ms = first;
    std::string fault;
};

/// The median of the stage's frames, drawn: the city's own, or with a screen on it.
double medianFrame(Launch& city) {
    std::vector<double> frames;
    for (int i = 0; i < kCityFrames; ++i) {
        frames.push_back(cpuSecondsOf([&] {
            city.step();
            city.paint();
        }));
        city.sandbox.settle();
    }
    std::ranges::sort(frames);
    return frames[frames.size() / 2];
}

Opening open(Launch& city, const std::function<void()>& opener) {
    const auto scene = director().scene();
    const auto beneath = popups();
    Opening opening;
    for (double elapsed = 0; elapsed < kOpeningSeconds; elapsed += kCityFrame) {
        const bool first = elapsed == 0;
        opening.longest = std::max(opening.longest, cpuSecondsOf([&] {
                                       if (first) opener();
                                       city.step();
                                       city.paint();
                                   }));
        city.sandbox.settle();
    }
    if (const auto errors = city.errors.take(); !errors.empty()) opening.fault = errors.front();
    if (opening.fault.empty() && director().scene() == scene && popups() == beneath) opening.fault = "nothing opened";
    return opening;
}

Trial measure(std::string_view screen, const ScreenSample* sample, bool popup) {
    Trial trial;
    std::optional<City> city;
    try {
        city.emplace(sample ? sample->prepare : Preparation{});
    } catch (const std::exception& error) {
        trial.fault = std::string("the city did not open: ") + error.what();
        return trial;
    }
    city->stop_at_error = false;
    trial.city = medianFrame(*city);
    const auto opener = sample ? sample->open : openerOf(screen, popup);
    const auto scene = director().scene();
    const auto beneath = popups();
    trial.first = open(*city, opener);
    close(*city, beneath, scene);
    trial.second = open(*city, opener);
    trial.at_rest = medianFrame(*city);
    trial.fault = !trial.first.fault.empty() ? trial.first.fault : trial.second.fault;
    return trial;
}

/// What the second opening costs beyond the frame of the screen at rest, or of the city if that is dearer.
double beyondRest(const Trial& trial) {
    return std::max(trial.second.longest / trial.city - std::max(trial.at_rest / trial.city, 1.0), 0.0);
}

/// Trials stop once one is within both goals: the best of more could only be lower, and the verdict stays.
Row measureBest(std::string_view screen, const ScreenSample* sample, bool popup) {
    Row row{.screen = std::string(screen)};
    std::vector<double> cities;
    for (int i = 0; i < kTrials && row.fault.empty(); ++i) {
        const auto trial = measure(screen, sample, popup);
        row.fault = trial.fault;
        cities.push_back(trial.city);
        row.first = std::min(row.first, trial.first.longest / trial.city);
        row.second = std::min(row.second, trial.second.longest / trial.city);
        row.at_rest = std::min(row.at_rest, trial.at_rest / trial.city);
        row.beyond_rest = std::min(row.beyond_rest, beyondRest(trial));
        row.first_ms = std::min(row.first_ms, trial.first.longest * 1000);
        if (row.first <= kFirstGoal && row.beyond_rest <= kSecondGoal) break;
    }
    std::ranges::sort(cities);
    row.city_ms = cities[cities.size() / 2] * 1000;
    return row;
}

std::string cell(const Row& row, double ratio, double goal) {
    if (!row.fault.empty()) return "fails";
    return fmt::format("{:.2f}{}", ratio, ratio > goal ? " !" : "");
}

void printTable(const std::vector<Row>& rows) {
    std::string table = fmt::format(
        "\n| screen | city frame (ms) | first opening (city frames, goal {}) | second opening (goal {}) | at rest "
        "| second opening beyond at rest (goal {}) |\n|---|---:|---:|---:|---:|---:|\n",
        kFirstGoal, kSecondGoal, kSecondGoal);
    std::string faults;
    for (const auto& row : rows) {
        table += fmt::format(
            "| {} | {} | {} | {} | {} | {} |\n", row.screen, row.city_ms > 0 ? fmt::format("{:.2f}", row.city_ms) : "",
            cell(row, row.first, kFirstGoal), cell(row, row.second, kSecondGoal),
            cell(row, row.at_rest, std::numeric_limits<double>::max()), cell(row, row.beyond_rest, kSecondGoal));
        if (!row.fault.empty()) faults += fmt::format("{}: {}\n", row.screen, row.fault);
    }
    std::vector<const Row*> opened;
    for (const auto& row : rows) {
        if (row.fault.empty()) opened.push_back(&row);
    }
    std::ranges::sort(opened, std::ranges::greater{}, &Row::first_ms);
    opened.resize(std::min<std::size_t>(opened.size(), kSlowest));
    std::string slowest = fmt::format("The slowest {} first openings:\n", opened.size());
    for (const auto* row : opened) {
        slowest += fmt::format("  {}: {:.1f} ms ({:.2f} city frames)\n", row->screen, row->first_ms, row->first);
    }
    std::fputs((table + "\n" + faults + "\n" + slowest).c_str(), stdout);
}

void everyScreenOpensInTime(benchmark::State& state) {
    workInScratchFolder();
    for (auto _ : state) {
        const auto samples = allScreenSamples();
        std::vector<Row> rows;
        for (const auto& found : probe(samples)) {
            const auto* sample = samples.find(found.screen);
            if (!sample && !found.fault.empty()) {
                rows.push_back({.screen = found.screen, .fault = "needs a sample: " + found.fault});
                continue;
            }
            rows.push_back(measureBest(found.screen, sample, found.popup));
        }
        printTable(rows);

        int late_first = 0;
        int late_second = 0;
        int late_added = 0;
        int failing = 0;
        double worst_first = 0;
        double worst_second = 0;
        for (const auto& row : rows) {
            if (!row.fault.empty()) {
                ++failing;
                continue;
            }
            worst_first = std::max(worst_first, row.first);
            worst_second = std::max(worst_second, row.second);
            late_first += row.first > kFirstGoal;
            late_second += row.second > kSecondGoal;
            late_added += row.beyond_rest > kSecondGoal;
        }
        state.counters["screens"] = static_cast<double>(rows.size());
        within(state, "failing", failing, 0);
        state.counters["worst_first"] = worst_first;
        state.counters["worst_second"] = worst_second;
        within(state, "late_first", late_first, 0);
        state.counters["late_second"] = late_second;
        within(state, "late_second_beyond_rest", late_added, 0);
    }
}
BENCHMARK(everyScreenOpensInTime)->Iterations(1)->Unit(benchmark::kSecond);

/// The table's rows are the registry's names. This holds that the table can open each of them, from its default
/// arguments or its sample, and that no sample stands for a screen that nobody registered; it is quick, and the tests
/// run it, so that a new screen cannot slip out of the table.
void everyScreenIsInTheTable(benchmark::State& state) {
    for (auto _ : state) {
        const auto samples = allScreenSamples();
        std::string missing;
        int unmeasured = 0;
        const auto probes = probe(samples);
        for (const auto& found : probes) {
            if (samples.find(found.screen) || found.fault.empty()) continue;
            ++unmeasured;
            missing += fmt::format("{} needs a sample: {}\n", found.screen, found.fault);
        }
        int strays = 0;
        for (const auto name : samples.names()) {
            if (!chosen(name) || std::ranges::count(probes, name, &Probe::screen) > 0) continue;
            ++strays;
            missing += fmt::format("the sample of {} stands for no registered screen\n", name);
        }
        std::fputs(missing.c_str(), stdout);
        state.counters["screens"] = static_cast<double>(probes.size());
        within(state, "unmeasured", unmeasured, 0);
        within(state, "stray_samples", strays, 0);
    }
}
BENCHMARK(everyScreenIsInTheTable)->Iterations(1)->Unit(benchmark::kSecond);

/// The city shown and drawn for long enough that the renderer's and the caches' idle pieces have gone.
void rest(Launch& city) {
    constexpr double kRestSeconds = 12;
    for (double elapsed = 0; elapsed < kRestSeconds; elapsed += kCityFrame) {
        city.step();
        city.paint();
        city.sandbox.settle();
    }
    city.errors.take();
}

/// What the client keeps once each registered screen has been opened over the city and closed again, against the
/// city's own heap, both after a rest: what a screen leaves behind is held for the rest of the session.
void heapAfterEveryScreen(benchmark::State& state) {
    workInScratchFolder();
    for (auto _ : state) {
        const auto samples = allScreenSamples();
        const auto chosen_names = probe(samples);
        City city(preparationOfAll(samples, chosen_names));
        city.stop_at_error = false;
        rest(city);
        const double before = heapKilobytes();
        const auto scene = director().scene();
        int opened = 0;
        for (const auto& found : chosen_names) {
            const auto* sample = samples.find(found.screen);
            if (!sample && !found.fault.empty()) continue;
            const auto beneath = popups();
            const auto opening = open(city, sample ? sample->open : openerOf(found.screen, found.popup));
            opened += opening.fault.empty();
            close(city, beneath, scene);
        }
        rest(city);
        const double after = heapKilobytes();
        state.counters["screens"] = opened;
        state.counters["city_heap_kb"] = before;
        state.counters["heap_kb"] = after;
        within(state, "heap_ratio", after / before, 1.5);
        // The client and the sandbox share this process, so each of them alone stays within the limit too.
        within(state, "resident_mb", residentMegabytes(), 200);
    }
}
BENCHMARK(heapAfterEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

/// Ten features, each opened over the city and left again in turn, with the requests that they send on opening.
constexpr std::array kRoundTrips{"MailLayer", "BagScene",   "ShopScene", "FriendScene",  "HeroScene",
                                 "GunScene",  "ArenaScene", "ChatScene", "WelfareScene", "TowerScene"};

/// The city's life comes and goes (the planes in its sky, the caches), so each figure is the least over a stretch of
/// trips: the first, the middle and the last. Once the first have filled the caches, neither the nodes nor the heap
/// may grow from the middle stretch to the last.
void roundTripsThroughTenFeatures(benchmark::State& state) {
    constexpr int kRounds = 50;
    constexpr std::size_t kStretch = 50;
    City city;
    city.stop_at_error = false;
    rest(city);
    std::vector<std::pair<std::string, bool>> features;
    for (const auto* name : kRoundTrips) {
        features.emplace_back(name, static_cast<bool>(korvane::screens().create(name).as<korvane::PopupLayer>()));
    }
    city.step();
    const auto scene = director().scene();
    Census census;
    std::vector<double> nodes;
    std::vector<double> heap;
    int failing = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            for (const auto& [name, popup] : features) {
                const auto beneath = popups();
                const auto opening = open(city, openerOf(name, popup));
                failing += !opening.fault.empty();
                close(city, beneath, scene);
                nodes.push_back(census.liveNodes());
                heap.push_back(heapKilobytes());
            }
        }
    }
    const auto least = [](std::span<const double> values) { return std::ranges::min(values); };
    const auto middle = [&](std::span<const double> values) {
        return least(values.subspan((values.size() - kStretch) / 2, kStretch));
    };
    state.counters["round_trips"] = static_cast<double>(nodes.size());
    state.counters["nodes_first"] = least(std::span(nodes).first(kStretch));
    state.counters["nodes_middle"] = middle(nodes);
    state.counters["nodes_last"] = least(std::span(nodes).last(kStretch));
    state.counters["heap_kb_first"] = least(std::span(heap).first(kStretch));
    state.counters["heap_kb_middle"] = middle(heap);
    state.counters["heap_kb_last"] = least(std::span(heap).last(kStretch));
    within(state, "failing", failing, 0);
    within(state, "nodes_grown", least(std::span(nodes).last(kStretch)) - middle(nodes), 0);
    const double trips_between = static_cast<double>(heap.size() - kStretch) / 2;
    within(state, "heap_kb_grown", least(std::span(heap).last(kStretch)) - middle(heap),
           kHeapDriftPerTripKb * trips_between);
    within(state, "resident_mb", residentMegabytes(), 200);
}
BENCHMARK(roundTripsThroughTenFeatures)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
