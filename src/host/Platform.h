#pragma once

namespace korvane {

enum class Platform { Desktop, Android, Ios };

}  // namespace korvane
