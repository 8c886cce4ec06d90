#pragma once

#include <string_view>

#include "engine/render/Picture.h"
#include "engine/widget/Widget.h"

namespace engine {

/// A rectangle that groups other nodes, over a colour, a picture or nothing.
class Panel : public Widget {
public:
    /// The colour's alpha is the opacity of the filling alone.
    Panel& fill(Color color);
    Color fill() const { return filling; }
    /// A picture that is stretched over the panel; an empty name takes it away.
    Panel& background(std::string_view picture_name);

    void inspect(Inspection& inspection) const override { picture.inspect(inspection); }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    Color filling = kBlack.withAlpha(0);
    Picture picture;
};

}  // namespace engine
