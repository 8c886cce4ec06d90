#pragma once

#include <optional>
#include <string>

#include "app/component/loading/LoadingOverlay.h"
#include "engine/widget/Bar.h"

namespace korvane {

/// The overlay for updating or extracting resources: a picture, a bar and a jumping tip. It takes all touches.
class ReleaseLoading : public LoadingOverlay {
public:
    explicit ReleaseLoading(const std::optional<std::string>& tip = std::nullopt);

    /// The parts between ";" jump in turn.
    void setTipString(const std::string& text);

private:
    void showPercent(double percent) override;

    Ref<Bar> progress;
};

}  // namespace korvane
