#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws or, inverted, only where it does not. Touches are not clipped.
class StencilClip : public Node {
public:
    explicit StencilClip(Ref<Node> stencil = nullptr);
    StencilClip(const StencilClip& other);

    Ref<Node> stencil() const { return stencil_node; }
    /// Takes the node over. It stands in the clip's space and can run actions; it cuts even while it is hidden.
    StencilClip& stencil(Ref<Node> node);
    StencilClip& inverted(bool on);

    void inspect(Inspection& inspection) const override;

protected:
    void drawTree(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    void build(Ref<Node> stencil);

    /// A hidden child that keeps the stencil on stage.
    Ref<Node> holder;
    Ref<Node> stencil_node;
    bool is_inverted = false;
};

}  // namespace engine
