#pragma once

#include <concepts>
#include <string_view>

namespace korvane {

/// The arguments of one scene or pop-up. The struct names its screen and is declared beside the router, so that
/// a feature can open another's screen without including it:
///
///     struct RenameArgs {
///         static constexpr auto kScreen = "RenameBox";
///         std::function<void(const std::string&)> on_renamed;
///     };
template <class Args>
concept ScreenArgs = std::convertible_to<decltype(Args::kScreen), std::string_view>;

}  // namespace korvane
