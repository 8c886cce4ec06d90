/*
 * Scrambles a 64-bit counter in next() and reduces each output to the wanted range, so equal seeds
 * and an equal order of calls give equal numbers.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

std::uint64_t Random::freshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

int Random::between(int low, int high) {
    if (low > high) fail("there is no number from {} to {}", low, high);
    // Widened before the subtraction, since the full int range counts 2^32 numbers, too many for
    // an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::real(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
}

// SplitMix64.
std::uint64_t Random::next() {
    auto bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace engine
