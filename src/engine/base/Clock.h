#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

/// The source of time. Nothing else asks the operating system, so tests can run on virtual time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never goes back. For intervals.
    virtual double monotonic() const = 0;
    /// Seconds since 1970 (UTC). For dates.
    virtual double wall() const = 0;

    std::int64_t wallSeconds() const { return static_cast<std::int64_t>(wall()); }
};

class SystemClock final : public Clock {
public:
    double monotonic() const override;
    double wall() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    /// A Wednesday, at noon UTC.
    static constexpr double kDefaultStart = 1'718'193'600;

    explicit ManualClock(double wall_start = kDefaultStart) : wall_start(wall_start) {}

    double monotonic() const override { return elapsed; }
    double wall() const override { return wall_start + elapsed; }
    void advance(double seconds) { elapsed += seconds; }
    /// Changes the date without moving the monotonic time.
    void setDate(double wall_time) { wall_start = wall_time - elapsed; }

private:
    double wall_start;
    double elapsed = 0;
};

/// Converts between moments and calendar fields: the machine's own zone, or a fixed offset from UTC.
class TimeZone {
public:
    static TimeZone system() { return TimeZone(std::nullopt); }
    static TimeZone fixed(int seconds_east) { return TimeZone(seconds_east); }

    std::tm calendar(std::int64_t moment) const;
    /// Fields outside their ranges carry over, as with `mktime`.
    std::int64_t moment(std::tm calendar) const;

private:
    explicit TimeZone(std::optional<int> seconds_east) : seconds_east(seconds_east) {}

    std::optional<int> seconds_east;
};

}  // namespace engine
