#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Error.h"

namespace engine {

/// A seeded random source that gives the same numbers with every standard library. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();

    /// From `low` to `high`, both included.
    int between(int low, int high);
    /// From `low` up to `high`.
    double real(double low = 0, double high = 1);
    bool chance(double probability) { return real() < probability; }

    template <class List>
    decltype(auto) pick(List& list) {
        return checkedAt(list, between(0, static_cast<int>(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
    }

private:
    std::uint64_t next();

    std::uint64_t state;
};

}  // namespace engine
