#pragma once

namespace korvane {

/// Settles where the resources lie. False when the game cannot start yet: a scene then extracts them, or says that
/// they are missing.
bool prepareResources();

}  // namespace korvane
