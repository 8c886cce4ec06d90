#include "app/module/factory/BoxAmounts.h"

#include <algorithm>
#include <cmath>

namespace korvane::box_amounts {
namespace {

constexpr double kSpan = kHighest - kLowest;
constexpr double kRange = kMost - kLeast;
/// A height worked out from an amount gives that amount back, whatever the rounding of the division.
constexpr double kSlack = 1e-6;

}  // namespace

double fillHeight(int amount) {
    return kLowest + kSpan * (std::clamp(amount, kLeast, kMost) - kLeast) / kRange;
}

int amountAt(double height) {
    const double held = std::clamp(height, kLowest, kHighest);
    return static_cast<int>(std::floor(kRange * (held - kLowest) / kSpan + kSlack)) + kLeast;
}

int cap(int stock) {
    return std::clamp(stock, kLeast, kMost);
}

int typed(int amount, int stock) {
    return std::max(std::min(amount, std::min(stock, kMost)), kLeast);
}

std::array<int, 4> digits(int amount) {
    const int shown = std::min(amount, kMost);
    return {shown / 1000 % 10, shown / 100 % 10, shown / 10 % 10, shown % 10};
}

}  // namespace korvane::box_amounts
