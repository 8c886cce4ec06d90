/*
 * Seeds a device's random source from the seconds since a fixed date and the digits of its id, and
 * picks the names of its language.
 */
#include "app/comm/RuleModules.h"

#include "engine/base/Log.h"

namespace korvane {
namespace {

/// 1 September 2013.
constexpr std::tm kEpoch{.tm_mday = 1, .tm_mon = 8, .tm_year = 113, .tm_isdst = -1};

// The remainder taken at each digit keeps long ids from overflowing: "a1b23456" gives 3456, and a
// text without digits gives 0.
int lastFourDigits(std::string_view text) {
    int number = 0;
    for (const char character : text) {
        if (character >= '0' && character <= '9') number = (number * 10 + character - '0') % 10'000;
    }
    return number;
}

}  // namespace

RuleModules::RuleModules(const Environment& environment, const engine::Clock& clock, const engine::TimeZone& zone)
    : names(nameLists(environment.use_language)),
      seed(10 * (clock.wallSeconds() - zone.moment(kEpoch)) + lastFourDigits(environment.client_device_id)),
      random(seed) {
    engine::log::info("randomseed {}", seed);
}

}  // namespace korvane
