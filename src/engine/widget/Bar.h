#pragma once

#include <string_view>

#include "engine/render/Gauge.h"
#include "engine/render/Picture.h"
#include "engine/widget/Widget.h"

namespace engine {

/// A gauge: a picture that is filled to a percentage, over an optional track.
class Bar : public Widget, public Gauge {
public:
    enum class From { Left, Right, Bottom, Top };

    /// The filling. The bar takes the size of its track or, without one, of this picture, unless it was given one.
    Bar& texture(std::string_view name);
    /// The picture behind the filling, which stays `padding` points inside it.
    Bar& track(std::string_view name, double padding = 0);
    Bar& from(From side);
    From from() const { return start; }
    using Gauge::percent;
    Bar& percent(double percent);

    void inspect(Inspection& inspection) const override;

protected:
    /// The middle of the filling's leading edge.
    Vec2 tip() const;
    double percentAt(Vec2 local) const;

    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    /// The part of the bar that the filling covers at a percentage.
    Rect area(double percent) const;

    Picture filling_picture;
    Picture track_picture;
    double track_padding = 0;
    From start = From::Left;
};

}  // namespace engine
