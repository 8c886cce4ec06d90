#pragma once

#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its centre. It takes the size of each picture that it is given;
/// at another size the picture is stretched, or nine-sliced when it has insets.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});
    /// By a name as for `loadPicture`.
    explicit Sprite(std::string_view name);

    Sprite& texture(std::string_view name);
    const Picture& picture() const { return shown; }
    Sprite& picture(Picture picture);

    void inspect(Inspection& inspection) const override { shown.inspect(inspection); }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    Picture shown;
};

}  // namespace engine
