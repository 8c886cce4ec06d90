/*
 * Sets up single-line inputs, either from options or as a copy that takes the place of a layout's
 * text field.
 */
#include "app/component/EditBox.h"

namespace korvane {

namespace {

/// Keeps the text off the edge of a background.
constexpr double kFramePadding = 12;

}  // namespace

EditBox::EditBox(const EditBoxOptions& options)
    : TextField(options.size, {.size = options.font_size, .align = options.align}) {
    password(options.password).placeholder(options.place_holder).color(options.font_color);
    if (!options.bg.empty()) background(options.bg).padding(kFramePadding);
}

// Takes over the field's settings but not its text.
EditBox::EditBox(const TextField& field) : TextField(field) {
    multiline(false).text("");
}

Ref<EditBox> EditBox::convertTextField(Ref<TextField> field, std::string_view bg, std::optional<Align> alignment) {
    // The copy is made while the original is still in its parent. Afterwards the original is
    // removed, so callers must go on with the returned box.
    const auto box = field->parent()->add<EditBox>(*field);
    if (!bg.empty()) box->background(bg).padding(kFramePadding);
    if (alignment) box->align(*alignment);
    field->removeFromParent();
    return box;
}

}  // namespace korvane
