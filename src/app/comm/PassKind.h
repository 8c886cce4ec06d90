#pragma once

#include <optional>
#include <vector>

namespace korvane {

/// The campaigns. "Emeng" is the nightmare campaign.
enum class PassKind { Story, Elite, Emeng, Intelligence };

/// The `type`s of the stage table that make up each campaign.
extern const std::vector<int> story_types;
extern const std::vector<int> elite_types;
extern const std::vector<int> emeng_types;

/// The campaign of a `type` of the stage table; absent for a stage outside the campaigns.
std::optional<PassKind> passKindOf(int type);

}  // namespace korvane
