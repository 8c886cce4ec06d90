#pragma once

#include <string_view>

#include "app/component/loading/LoadingOverlay.h"
#include "engine/widget/DigitStrip.h"

namespace korvane {

/// The common loading overlay: a picture, a game tip and the percentage.
class CommLoading : public LoadingOverlay {
public:
    /// Without a fixed picture, one of the loading pictures is drawn at random.
    explicit CommLoading(std::string_view fixed_picture = {});

private:
    void addBackground(std::string_view fixed_picture);
    void showPercent(double percent) override;

    Ref<DigitStrip> label_percent;
};

}  // namespace korvane
