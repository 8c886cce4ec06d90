#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"

/// The world boss's sums: its phases, its portal, and the steps and camera of the map on which players walk.
namespace korvane::worldboss {

/// The map on which players wait for the boss.
inline constexpr int kMapId = 201;
inline constexpr Vec2 kPortalCentre{1582, 161.5};
inline constexpr double kPortalRadius = 38.5;
/// The walk bounds: left, bottom, right, top.
struct Bounds {
    double left = 0;
    double bottom = 55;
    double right = 1707;
    double top = 280;
};

inline constexpr double kWalkSpeed = 400;
inline constexpr double kStepLength = 280;
inline constexpr double kKnobRadius = 80;

/// The first boss of the day until 17:00 local time, the second from then on.
int bossNumber(int local_hour);

enum class Phase { None, Prepare, Fight };
struct PhaseTime {
    Phase phase = Phase::None;
    /// The seconds that the countdown shows.
    std::int64_t seconds = 0;
};
/// From the seconds left before the boss leaves: the half hour before the fight opens, then the fight's 25 minutes.
PhaseTime phaseOf(std::int64_t time_left);
/// Hours, minutes and seconds, parted by slashes.
std::string countdownText(std::int64_t seconds);

/// The health bar's share, in percent; 0 for a boss without a known maximum.
double healthPercent(std::int64_t health, std::int64_t max_hp);
/// How many inspires are left for a bonus.
int inspiresLeft(int buff);

bool inPortal(Vec2 map_pos);

/// The knob's place and the push's share for a touch at `v` from the stick's centre; nothing at the centre itself.
struct StickPush {
    Vec2 knob;
    double ratio = 0;
    /// Degrees from straight up, clockwise.
    double angle = 0;
};
std::optional<StickPush> stickPush(Vec2 v);
/// A step of full length in the knob's direction, whose upward part is halved.
Vec2 stepOf(Vec2 direction);
/// A target kept inside the bounds for a figure of that size, whose position is its feet; whole points.
Vec2 clampTarget(Vec2 target, Size figure, const Bounds& bounds = {});
/// Where the map (anchored at its centre) goes so that its `point` comes to the screen's centre, whose place on the
/// map is `centre`, keeping the map over the whole screen; whole points.
Vec2 cameraPos(Vec2 map_pos, Vec2 centre, Vec2 point, Size map, Size screen);

/// A candidate of the support quiz: still to be backed, the one the player backed, or one passed over.
enum class Support { Open, Backed, Other };
/// The state of each candidate, in order: all open until the player has backed one of them or support has closed.
std::vector<Support> supportStates(const std::vector<std::int64_t>& candidates, std::int64_t backed, bool closed);
/// Support closes when the boss's preparing ends; without a known boss it counts as closed.
bool supportClosed(std::optional<std::int64_t> closes_at, std::int64_t server_now);

/// A reward band's title: the lord's when both ranks are 0, one rank, or a range.
std::string bandTitle(int first, int last);

}  // namespace korvane::worldboss
