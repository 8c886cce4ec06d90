/*
 * Finds the colour and the rich text tag of a quality by its grade, and moves quality codes along
 * their steps. Both lookups share one bounds check, so a grade outside a table gets the fallback
 * instead of a read past its end.
 */
#include "app/comm/Quality.h"

#include <algorithm>
#include <cstdint>

#include "app/comm/Bounds.h"
#include "app/config/GameConfig.h"
#include "app/csv/Cells.h"

namespace korvane::helper::logic {
namespace {

template <class Value>
Value byGrade(const auto& values, int quality, Value fallback) {
    const int grade = cells::qualityGrade(quality);
    return grade >= 0 && grade < std::ssize(values) ? values[grade] : fallback;
}

}  // namespace

Color getQualityColor(int quality) {
    return byGrade(GameConfig::QUALITY_COLOR, quality, COLOR_PURE_WHITE);
}

std::string_view getQualityRichTag(int quality) {
    return byGrade(GameConfig::QUALITY_RICH_TAG, quality, "w");
}

std::string inQualityColor(int quality, std::string_view text) {
    return fmt::format("<{}>{}", getQualityRichTag(quality), text);
}

int qualityColoursOn(int quality, int colours) {
    constexpr std::int64_t kColourStep = 10;
    // The step is 64 bits wide, so the product cannot overflow before the clamp; 30 with -2
    // colours gives 10.
    return clampToInt(std::int64_t{quality} + colours * kColourStep);
}

int getPreQuality(int quality) {
    const auto& steps = GameConfig::QUALITY_INDEX;
    const auto step = std::ranges::find(steps, quality);
    // The first step is tested before `std::prev`, which must not go back past the beginning.
    return step == steps.begin() || step == steps.end() ? 0 : *std::prev(step);
}

}  // namespace korvane::helper::logic
