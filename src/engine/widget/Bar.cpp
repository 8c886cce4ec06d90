/*
 * Draws a gauge from one piece of geometry: area() gives the filled rectangle for a percentage,
 * and tip(), percentAt() and draw() all work from it.
 */
#include "engine/widget/Bar.h"

#include "engine/render/PictureCache.h"

namespace engine {

Bar& Bar::texture(std::string_view name) {
    filling_picture = loadPicture(name);
    if (!track_picture) adoptSize(filling_picture.size());
    return *this;
}

Bar& Bar::track(std::string_view name, double padding) {
    track_picture = loadPicture(name);
    track_padding = padding;
    adoptSize((track_picture ? track_picture : filling_picture).size());
    return *this;
}

Bar& Bar::from(From side) {
    start = side;
    return *this;
}

Bar& Bar::percent(double percent) {
    Gauge::percent(percent);
    return *this;
}

void Bar::inspect(Inspection& inspection) const {
    track_picture.inspect(inspection);
    filling_picture.inspect(inspection);
}

// With a size of 100 by 20, a padding of 2 and 25 percent from the right, the inner 96 by 16
// starts at x 2, moves on by 72 to x 74 and keeps a width of 24.
Rect Bar::area(double percent) const {
    Rect part(track_padding, track_padding, size().width - 2 * track_padding, size().height - 2 * track_padding);
    const double share = percent / 100;
    if (start == From::Right) part.x += part.width * (1 - share);
    if (start == From::Top) part.y += part.height * (1 - share);
    (start == From::Left || start == From::Right ? part.width : part.height) *= share;
    return part;
}

// Doubling the way from the starting edge, area(0), to the middle of the filling ends at its far
// edge, whichever side it starts from.
Vec2 Bar::tip() const {
    return area(percent()).center() * 2 - area(0).center();
}

// The inverse of tip(). Right and top give negative differences whose signs cancel. The result is
// not clamped to 0 to 100.
double Bar::percentAt(Vec2 local) const {
    const auto half = area(100).center() - area(0).center();
    const auto reach = local - area(0).center();
    return 50 * (start == From::Left || start == From::Right ? reach.x / half.x : reach.y / half.y);
}

void Bar::draw(Canvas& canvas, const Paint& paint) {
    track_picture.draw(canvas, Rect(size()), paint);
    const auto part = area(percent());
    if (part.empty()) return;
    // A sliced picture is redrawn at the smaller size; others are clipped, so that they are not
    // squashed.
    if (filling_picture.sliced() || percent() == 100) {
        filling_picture.draw(canvas, part, paint);
    } else {
        canvas.clipped(part, paint.transform, [&] { filling_picture.draw(canvas, area(100), paint); });
    }
}

}  // namespace engine
