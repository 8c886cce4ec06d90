/*
 * Shows a sector of the sprite by drawing it through a stencil of triangles around its middle.
 */
#include "engine/render/RadialProgress.h"

namespace engine {

RadialProgress& RadialProgress::clockwise(bool on) {
    is_clockwise = on;
    return *this;
}

void RadialProgress::draw(Canvas& canvas, const Paint& paint) {
    if (percent() == 100) return Sprite::draw(canvas, paint);

    // Four wedges of at most a right angle each, long enough to cover the corners.
    constexpr int kWedges = 4;
    // At 25 percent clockwise the sweep is 90 degrees, or 22.5 for each wedge.
    const double sweep = (is_clockwise ? 360 : -360) * percent() / 100;
    const auto middle = size().center();
    const auto rim = [&](int edge) {
        return middle + Transform::rotation(sweep * edge / kWedges).apply({0, size().width + size().height});
    };
    std::vector<Vec2> sector;
    for (int wedge = 0; wedge < kWedges; ++wedge) sector.insert(sector.end(), {middle, rim(wedge), rim(wedge + 1)});

    const auto stencil = [&] { canvas.fillTriangles(sector, {paint.transform}); };
    const auto content = [&] { Sprite::draw(canvas, paint); };
    // The wedges reach beyond the sprite, so the clip confines the masking to its bounds. Those
    // are already mapped by the paint's transform, hence the empty one here.
    canvas.clipped(paint.transform.bounds(Rect(size())), {}, [&] { canvas.masked(stencil, false, content); });
}

}  // namespace engine
