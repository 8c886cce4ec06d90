#pragma once

#include <functional>

namespace korvane {

inline constexpr auto kPartnerLogoLayer = "partner_logo";

/// Shows the partners' logos one after another on the overlay layer, and calls back when the last has faded in, or at
/// once when there is none. The last one stays until `kPartnerLogoLayer` is removed.
void createPartnerLogo(const std::function<void()>& on_shown);

}  // namespace korvane
