#pragma once

#include <optional>

namespace korvane {

/// The campaigns. "Emeng" is the nightmare campaign.
enum class PassKind { Story, Elite, Emeng, Intelligence };

/// The campaign of a `type` of the stage table; absent for a stage outside the campaigns.
std::optional<PassKind> passKindOf(int type);

}  // namespace korvane
