/*
 * Draws the label at once, then through a callback registered with the label as its owner.
 */
#include "app/component/BoundText.h"

namespace korvane {

Text& bindText(Ref<Text> label, Changed& records, std::function<std::string()> text) {
    label->setRich(text());
    follow(records, Owner(label), [label, text = std::move(text)] {
        if (label) label->setRich(text());
    });
    return *label;
}

}  // namespace korvane
