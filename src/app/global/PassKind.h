#pragma once

namespace korvane {

/// The campaigns. "Emeng" is the nightmare campaign.
enum class PassKind { Story, Elite, Emeng, Intelligence };

}  // namespace korvane
