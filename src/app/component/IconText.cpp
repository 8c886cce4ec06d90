/*
 * Parses markup into a flow of icons, breaks and one label for each stretch of text, appended in
 * the order read. The newest label is remembered, so that setRich can later change it alone.
 */
#include "app/component/IconText.h"

namespace korvane {

IconText::IconText(std::string_view text, const RichTextOptions& options) {
    pushText(text, options);
}

IconText& IconText::pushText(std::string_view text, const RichTextOptions& options) {
    using Kind = markup::Segment::Kind;
    if (options.content_size) format(style(), options.content_size);
    for (auto& segment : markup::parse(text, {.ampersand_is_key = false})) {
        if (segment.kind == Kind::Icon) {
            pushNode(RichText::makeIcon(segment.number));
        } else if (segment.kind == Kind::Break) {
            append({Run{.text = "\n", .font_size = options.font_size}});
        } else {
            const double font_size = RichText::steppedSize(options.font_size, segment.number);
            // Each text segment takes over the handle, so the last one keeps it even when an icon
            // follows.
            my_tip = make<Text>(std::move(segment.text), TextStyle{.font = options.font_name, .size = font_size});
            pushNode(my_tip->color(RichText::getColor(segment.key, options.color_escapes)));
        }
    }
    return *this;
}

IconText& IconText::pushNode(Ref<Node> node) {
    if (node) append({std::move(node)});
    return *this;
}

IconText& IconText::setRich(const std::string& markup) {
    if (my_tip) my_tip->setRich(markup);
    // The new text may differ in width, so the flow is arranged again.
    layOut();
    return *this;
}

}  // namespace korvane
