#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

#include <benchmark/benchmark.h>

#include "bench/Limits.h"

namespace bench {

template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Like `compare`, for work that has a set-up to leave out: each side returns the seconds that it measured.
template <class Subject, class Baseline>
void compareMeasured(benchmark::State& state, double limit, Subject&& subject, Baseline&& baseline) {
    double best_subject = std::numeric_limits<double>::max();
    double best_baseline = best_subject;
    for (auto _ : state) {
        best_subject = std::min(best_subject, subject());
        best_baseline = std::min(best_baseline, baseline());
    }
    state.counters["subject_ms"] = best_subject * 1000;
    within(state, "ratio", best_subject / best_baseline, limit);
}

/// Runs `subject` and `baseline` in turns and reports the counter `ratio` of their best times, beside the
/// `ratio_limit` that it should stay under. Taking turns and the best times cancels most of the machine's noise.
template <class Subject, class Baseline>
void compare(benchmark::State& state, double limit, Subject&& subject, Baseline&& baseline) {
    compareMeasured(
        state, limit, [&] { return secondsOf(subject); }, [&] { return secondsOf(baseline); });
}

}  // namespace bench
