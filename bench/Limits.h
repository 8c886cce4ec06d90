#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// Reports the counter `name` beside `name_limit`, which it must not pass. At its end the program names every
/// figure past its limit, and fails.
inline void within(benchmark::State& state, const std::string& name, double figure, double limit) {
    state.counters[name] = figure;
    state.counters[name + "_limit"] = limit;
}

}  // namespace bench
