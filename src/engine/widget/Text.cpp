/*
 * Shows either plain text, laid out by `block`, or one child node as rich content, and keeps the
 * label's size in step with it. Changes of text, style or box end in `refresh`, which takes the
 * size from whichever is shown. A size given from outside arrives in `onResize` and becomes the
 * box of plain text, while `resizing` marks the label's own changes.
 */
#include "engine/widget/Text.h"

#include "engine/scene/Director.h"
#include "engine/widget/RichFlow.h"

namespace engine {

Text::Text(std::string text, TextStyle style) : block(std::move(text), std::move(style)) {
    refresh();
}

Text& Text::text(std::string text) {
    if (const auto content = rich()) content->removeFromParent();
    if (std::exchange(from_markup, false) || rich_content) {
        // Only a label that is still white gets its old colour back; one set since `setRich`
        // stays.
        if (color() == kWhite) color(*origin_color);
    }
    rich_content = nullptr;
    block.text(std::move(text));
    refresh();
    return *this;
}

Text& Text::style(TextStyle style) {
    block.style(std::move(style));
    refresh();
    return *this;
}

template <class T>
Text& Text::restyle(T TextStyle::*field, T value) {
    auto changed = style();
    changed.*field = value;
    return style(std::move(changed));
}

Text& Text::fontSize(double size) {
    return restyle(&TextStyle::size, size);
}

Text& Text::align(Align align) {
    return restyle(&TextStyle::align, align);
}

Text& Text::outline(std::optional<Outline> outline) {
    return restyle(&TextStyle::outline, outline);
}

Text& Text::shadow(std::optional<Shadow> shadow) {
    return restyle(&TextStyle::shadow, shadow);
}

Text& Text::selfSizing(bool on) {
    if (on == selfSizing()) return *this;
    block.box(on ? std::nullopt : std::optional(size()));
    refresh();
    return *this;
}

Size Text::textSize() const {
    if (const auto flow = rich().as<RichFlow>()) return flow->textSize();
    return rich() ? rich()->size() : block.textSize();
}

Rect Text::linesBox() const {
    const auto lines = textSize();
    // With 60 points free across and a share of a half, the lines begin at x = 30.
    const Vec2 free(size().width - lines.width, size().height - lines.height);
    return {{free.x * shareBefore(style().align), free.y * shareBelow(style().vertical_align)}, lines};
}

Text& Text::setRich(const std::string& markup) {
    // After an earlier call `color()` may be white, so the remembered colour comes first.
    const auto base_color = origin_color.value_or(color());
    const auto& build = director().service<Markup>().build;
    const auto flow = build ? build(markup, fontSize(), base_color) : make<RichFlow>();
    if (!build) flow->append({RichFlow::Run{markup, base_color, fontSize()}});
    flow->name("rich");
    setRich(flow);
    // The other overload clears the flag, so it is set afterwards, and a second `refresh` then
    // formats the flow.
    from_markup = true;
    refresh();
    return *this;
}

Text& Text::setRich(Ref<Node> content) {
    content->anchor(anchor());
    if (!origin_color) origin_color = color();
    color(kWhite);
    block.text("");
    // Cleared before the children change, so that `onChildrenChanged` does not look for a match
    // among them.
    rich_content = nullptr;
    from_markup = false;
    removeAllChildren();
    addChild(content);
    rich_content = std::move(content);
    refresh();
    return *this;
}

Ref<Node> Text::rich() const {
    // Content that was taken out of the label, or that belongs to the original of a clone, does
    // not count.
    return rich_content && rich_content->parent().get() == this ? rich_content : nullptr;
}

void Text::refresh() {
    const auto content = rich();
    if (!content) return resize(block.size());

    if (const auto flow = content.as<RichFlow>(); flow && from_markup) flow->format(style(), block.box());
    const auto box = block.box().value_or(content->size());
    // A box of 200 by 0 around content 48 high gives 200 by 48; the box itself keeps its 0, so the
    // label can still grow.
    resize({box.width, box.height > 0 ? box.height : content->size().height});
    placeRich();
}

void Text::resize(Size size) {
    // Without the flag, `onResize` would store the computed size as the box, and a self-sizing
    // label would become fixed.
    resizing = true;
    this->size(size);
    resizing = false;
}

void Text::placeRich() {
    const auto content = rich();
    content->anchor(anchor()).pos(size().at(anchor()));
    if (style().vertical_align == VerticalAlign::Middle) return;
    const double height = content->size().height;
    // With a label 100 high, content 40 high, a share of 1 and an anchor at 0.5, this is 60 + 20 =
    // 80: the content reaches from 60 to 100.
    content->py((size().height - height) * shareBelow(style().vertical_align) + height * anchor().y);
}

void Text::onResize() {
    if (resizing) return;
    // Screens fit a label around its rich content; the next content must still get the label's own box.
    if (rich()) return placeRich();
    block.box(size());
    refresh();
}

void Text::onChildrenChanged() {
    // A clone still points at its original's content, until the copy of that arrives.
    if (!rich_content || !rich_content->parent() || rich()) return;
    for (const auto& child : children()) {
        if (child->name() == rich_content->name() && child->className() == rich_content->className()) {
            rich_content = child;
            return;
        }
    }
}

void Text::inspect(Inspection& inspection) const {
    if (!rich()) inspection.texts.push_back({text(), block.cutOff()});
}

void Text::draw(Canvas& canvas, const Paint& paint) {
    block.draw(canvas, paint);
}

}  // namespace engine
