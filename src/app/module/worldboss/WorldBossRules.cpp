/*
 * Holds the arithmetic of the world boss as plain functions without shared state: callers pass in
 * times, positions and ranks and get back phases, steps, camera places or texts. Positions are in
 * map points, with y growing upwards, and the walking helpers chain: stickPush gives a direction,
 * stepOf makes it a step, clampTarget and cameraPos keep figure and map within their limits.
 */
#include "app/module/worldboss/WorldBossRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/comm/Bounds.h"
#include "app/config/Lang.h"
#include "app/text/Time.h"

namespace korvane::worldboss {
namespace {

constexpr int kSecondBossHour = 17;
constexpr std::int64_t kFightSeconds = 1500;
constexpr std::int64_t kPrepareEnd = 1800;
constexpr int kFullBuff = 100;
constexpr int kBuffPerInspire = 20;

// Halves go up on both sides of zero: -2.5 gives -2, where std::round would give -3.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

}  // namespace

int bossNumber(int local_hour) {
    return local_hour >= kSecondBossHour ? 2 : 1;
}

// The last 1500 seconds are the fight, the 300 before them the preparing: 1700 left gives Prepare
// with 200, exactly 1500 gives Fight with 1500, and 1801 or 0 gives None.
PhaseTime phaseOf(std::int64_t time_left) {
    if (time_left > kFightSeconds && time_left <= kPrepareEnd) return {Phase::Prepare, time_left - kFightSeconds};
    if (time_left > 0 && time_left <= kFightSeconds) return {Phase::Fight, time_left};
    return {};
}

std::string countdownText(std::int64_t seconds) {
    auto text = helper::time::intToCountDown(seconds);
    std::ranges::replace(text, ':', '/');
    return text;
}

double healthPercent(std::int64_t health, std::int64_t max_hp) {
    if (max_hp <= 0) return 0;
    return std::clamp(static_cast<double>(health) / static_cast<double>(max_hp) * 100, 0.0, 100.0);
}

int inspiresLeft(int buff) {
    return timesLeft(kFullBuff, buff) / kBuffPerInspire;
}

bool inPortal(Vec2 map_pos) {
    return (map_pos - kPortalCentre).length() <= kPortalRadius;
}

std::optional<StickPush> stickPush(Vec2 v) {
    const double length = v.length();
    if (length == 0) return std::nullopt;
    StickPush push;
    // acos yields only 0 to 180 degrees, so the side comes from the sign of x. A touch at (60, 80)
    // gives about 37 degrees, (-60, 80) about -37; at length 100 the knob stops at (48, 64) with
    // ratio 1.
    push.angle = std::acos(v.y / length) * 180 / std::numbers::pi;
    if (v.x < 0) push.angle = -push.angle;
    if (length > kKnobRadius) {
        push.knob = v * (kKnobRadius / length);
        push.ratio = 1;
    } else {
        push.knob = v;
        push.ratio = length / kKnobRadius;
    }
    return push;
}

Vec2 stepOf(Vec2 direction) {
    const double length = direction.length();
    if (length == 0) return {};
    // Only the direction counts, not how far the knob is pushed: (48, 64) gives (168, 112), the
    // 224 upwards being halved.
    return {direction.x * kStepLength / length, direction.y * kStepLength / length * 0.5};
}

Vec2 clampTarget(Vec2 target, Size figure, const Bounds& bounds) {
    const double low_x = bounds.left + figure.width / 2;
    // std::clamp needs its low limit not above its high one, so a figure larger than the bounds is
    // held at the low limit. With the default bounds a figure of 100 by 120 may stand at x 50 to
    // 1657 and y 55 to 160.
    const double high_x = std::max(low_x, bounds.right - figure.width / 2);
    const double high_y = std::max(bounds.bottom, bounds.top - figure.height);
    return {roundHalfUp(std::clamp(target.x, low_x, high_x)), roundHalfUp(std::clamp(target.y, bounds.bottom, high_y))};
}

Vec2 cameraPos(Vec2 map_pos, Vec2 centre, Vec2 point, Size map, Size screen) {
    Vec2 pos = map_pos + (centre - point);
    // With the anchor in the middle, pos.x - width / 2 is the map's left edge, and a positive
    // value would bare the screen there. A map 1800 wide on a screen of 1136 keeps pos.x between
    // 236 and 900; the limits agree only while the map is at least as large as the screen.
    if (pos.x - map.width / 2 > 0) {
        pos.x = map.width / 2;
    } else if (pos.x + map.width / 2 < screen.width) {
        pos.x = screen.width - map.width / 2;
    }
    if (pos.y - map.height / 2 > 0) {
        pos.y = map.height / 2;
    } else if (pos.y + map.height / 2 < screen.height) {
        pos.y = screen.height - map.height / 2;
    }
    return {roundHalfUp(pos.x), roundHalfUp(pos.y)};
}

std::vector<Support> supportStates(const std::vector<std::int64_t>& candidates, std::int64_t backed, bool closed) {
    // A backed id outside the candidates leaves them all open until support closes, and then they
    // all become Other. For candidates 7 and 9 with 9 backed the states are Other and Backed.
    const bool decided = closed || std::ranges::find(candidates, backed) != candidates.end();
    std::vector<Support> states;
    states.reserve(candidates.size());
    for (const auto account_id : candidates) {
        if (!decided) {
            states.push_back(Support::Open);
        } else {
            states.push_back(account_id == backed ? Support::Backed : Support::Other);
        }
    }
    return states;
}

bool supportClosed(std::optional<std::int64_t> closes_at, std::int64_t server_now) {
    return !closes_at || server_now >= *closes_at;
}

std::string bandTitle(int first, int last) {
    // Must come before the equal-ranks test, which 0 and 0 would pass as well. Ranks 4 and 10 show
    // "4-10".
    if (first == 0 && last == 0) return LANG("WORLD_BOSS_LORD_REWARD");
    if (first == last) return LANG("WORLD_BOSS_RANK", {{"value", first}});
    return LANG("WORLD_BOSS_RANK", {{"value", fmt::format("{}-{}", first, last)}});
}

}  // namespace korvane::worldboss
