/*
 * Curves that turn the share of time gone into the share of the way gone. In the sine, back and
 * elastic families the ease-in holds the formula, and `mirrored` and `bothEnds` derive the other
 * two from it; bounce starts from its ease-out instead.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"

namespace engine::easing {
namespace {

using std::numbers::pi;

double mirrored(const auto& curve, double t) {
    return 1 - curve(1 - t);
}

double bothEnds(const auto& ease_in, double t) {
    return t < 0.5 ? ease_in(2 * t) / 2 : 1 - ease_in(2 - 2 * t) / 2;
}

}  // namespace

act::Easing rateIn(double rate) {
    // An outer easing such as `backIn` can make `t` negative, and `pow` of that with a fractional
    // rate would be NaN.
    return [rate](double t) { return std::pow(std::max(t, 0.0), rate); };
}

act::Easing rateOut(double rate) {
    // This is the inverse of the ease-in, not its mirror image: rate 2 takes 0.25 to 0.5, where
    // mirroring would give 0.4375.
    return rateIn(1 / rate);
}

act::Easing rateInOut(double rate) {
    return [curve = rateIn(rate)](double t) { return bothEnds(curve, t); };
}

double sineIn(double t) {
    return 1 - std::cos(t * pi / 2);
}

double sineOut(double t) {
    return mirrored(sineIn, t);
}

double sineInOut(double t) {
    return bothEnds(sineIn, t);
}

double backIn(double t) {
    constexpr double kTenPercentOvershoot = 1.70158;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

double backOut(double t) {
    return mirrored(backIn, t);
}

double backInOut(double t) {
    return bothEnds(backIn, t);
}

double bounceIn(double t) {
    return mirrored(bounceOut, t);
}

double bounceOut(double t) {
    // One fall and three bounces, each half as long as the one before: 2.75 fall times in all.
    double time = t * 2.75;
    double half_length = 1;
    // At `t` = 0.6 `time` is 1.65; one pass leaves 0.15 and a half length of 0.5, so the result is
    // 1 - 0.25 + 0.0225 = 0.7725.
    while (time > half_length && half_length > 0.125) {
        time -= half_length * 1.5;
        half_length /= 2;
    }
    return 1 - half_length * half_length + time * time;
}

double bounceInOut(double t) {
    return bothEnds(bounceIn, t);
}

act::Easing elasticIn(double period) {
    return [period](double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period); };
}

act::Easing elasticOut(double period) {
    return [curve = elasticIn(period)](double t) { return mirrored(curve, t); };
}

act::Easing elasticInOut(double period) {
    return [curve = elasticIn(period)](double t) { return bothEnds(curve, t); };
}

}  // namespace engine::easing
