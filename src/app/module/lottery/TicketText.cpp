/*
 * Pure integer arithmetic behind the shortened amounts and the daily countdown.
 */
#include "app/module/lottery/TicketText.h"

#include <fmt/format.h>

namespace korvane::ticket {
namespace {

constexpr std::int64_t kTenThousand = 10'000;

}  // namespace

std::string amountText(std::int64_t amount) {
    if (amount < kTenThousand) return std::to_string(amount);
    // Padding to four digits keeps the leading zeros: 10500 leaves 500, which becomes 0500 and
    // then 05, giving 1.05W.
    auto fraction = fmt::format("{:04}", amount % kTenThousand);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fmt::format("{}{}{}W", amount / kTenThousand, fraction.empty() ? "" : ".", fraction);
}

std::int64_t rollDayEnd(std::int64_t end_time, std::int64_t now) {
    if (end_time <= 0 || now < end_time) return end_time;
    // Exactly at the end one day is added; 90000 seconds past it, two. An end of 0 or less is
    // returned as it is.
    return end_time + kDay * ((now - end_time) / kDay + 1);
}

}  // namespace korvane::ticket
