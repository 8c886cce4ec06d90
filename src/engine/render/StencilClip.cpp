/*
 * Draws the children through a mask that the stencil paints on the canvas. The stencil sits under
 * a hidden holder, so the ordinary drawing of the tree passes it by.
 */
#include "engine/render/StencilClip.h"

namespace engine {

StencilClip::StencilClip(Ref<Node> stencil) {
    build(std::move(stencil));
}

StencilClip::StencilClip(const StencilClip& other) : Node(other), is_inverted(other.is_inverted) {
    build(other.stencil_node ? clone(other.stencil_node) : nullptr);
}

StencilClip& StencilClip::stencil(Ref<Node> node) {
    // Without this, the stencil would be taken out of the holder just to be put back.
    if (node == stencil_node) return *this;
    holder->removeAllChildren();
    stencil_node = std::move(node);
    if (stencil_node) holder->addChild(stencil_node);
    return *this;
}

StencilClip& StencilClip::inverted(bool on) {
    is_inverted = on;
    return *this;
}

void StencilClip::inspect(Inspection& inspection) const {
    if (stencil_node) stencil_node->inspect(inspection);
}

void StencilClip::drawTree(Canvas& canvas, const Paint& paint) {
    const auto draw_stencil = [&] {
        if (!stencil_node) return;
        const bool was_visible = stencil_node->visible();
        // Shown only for this call, and in white, so that the tint passed down does not reach the
        // mask.
        stencil_node->show().render(canvas, paint.transform, kWhite);
        stencil_node->visible(was_visible);
    };
    canvas.masked(draw_stencil, is_inverted, [&] { Node::drawTree(canvas, paint); });
}

void StencilClip::build(Ref<Node> first_stencil) {
    // Must come before the call of `stencil` below, which fills the holder.
    holder = add<Node>()->hide();
    holdChildrenIn(make<Node>()->cascadeColor(true).cascadeOpacity(true));
    stencil(std::move(first_stencil));
}

}  // namespace engine
