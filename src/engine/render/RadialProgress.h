#pragma once

#include "engine/render/Gauge.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A sprite of which only a sector shows, opening from twelve o'clock. The straight kind is the widget `Bar`.
class RadialProgress : public Sprite, public Gauge {
public:
    using Sprite::Sprite;

    /// It opens clockwise by default.
    RadialProgress& clockwise(bool on);

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    bool is_clockwise = true;
};

}  // namespace engine
