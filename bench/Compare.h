#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

#include <benchmark/benchmark.h>

namespace bench {

template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Runs `subject` and `baseline` in turns and reports the counter `ratio` of their best times, beside the
/// `limit` that it should stay under. Taking turns and the best times cancels most of the machine's noise.
template <class Subject, class Baseline>
void compare(benchmark::State& state, double limit, Subject&& subject, Baseline&& baseline) {
    double best_subject = std::numeric_limits<double>::max();
    double best_baseline = best_subject;
    for (auto _ : state) {
        best_subject = std::min(best_subject, secondsOf(subject));
        best_baseline = std::min(best_baseline, secondsOf(baseline));
    }
    state.counters["subject_ms"] = best_subject * 1000;
    state.counters["ratio"] = best_subject / best_baseline;
    state.counters["limit"] = limit;
}

}  // namespace bench
