#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour; as large as the screen unless it is given a size.
class ColorLayer : public Layer {
public:
    /// The alpha of `fill` becomes the opacity.
    explicit ColorLayer(Color fill);
    ColorLayer(Color fill, Size size);

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }
};

}  // namespace engine
