/*
 * Paints the layer's rectangle with the given paint; the constructors also set the fill's alpha as
 * opacity.
 */
#include "engine/render/ColorLayer.h"

namespace engine {

ColorLayer::ColorLayer(Color fill) {
    color(fill).opacity(fill.a);
}

ColorLayer::ColorLayer(Color fill, Size extent) : ColorLayer(fill) {
    size(extent);
}

void ColorLayer::draw(Canvas& canvas, const Paint& paint) {
    canvas.fillRect(Rect(size()), paint);
}

}  // namespace engine
