#pragma once

#include <string_view>

#include "app/component/loading/LoadingOverlay.h"
#include "engine/widget/DigitStrip.h"

namespace korvane {

/// The overlay before the treasure raid: its notices and the percentage.
class DuoBaoZhengXiongLoading : public LoadingOverlay {
public:
    explicit DuoBaoZhengXiongLoading(std::string_view desc);

private:
    void showPercent(double percent) override;

    Ref<DigitStrip> label_percent;
};

}  // namespace korvane
