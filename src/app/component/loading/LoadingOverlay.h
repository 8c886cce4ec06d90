#pragma once

#include "app/Prelude.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The base of the layers that cover the screen while something loads.
class LoadingOverlay : public Layer {
public:
    LoadingOverlay();

    /// From 0 to 100. At 100 the overlay leaves a moment later, and takes no more percentages.
    void setPercent(double percent);

protected:
    virtual void showPercent(double /*percent*/) {}

private:
    bool removed = false;
};

}  // namespace korvane
