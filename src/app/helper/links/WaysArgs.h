#pragma once

#include <string>

namespace korvane {

struct ResourceWaysArgs {
    static constexpr auto kScreen = "GetResourcseWays";
    /// A column of the table `functionguide`, such as "no_money" or "item_5513".
    std::string topic;
    std::string title;
};

}  // namespace korvane
