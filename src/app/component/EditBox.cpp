#include "app/component/EditBox.h"

namespace korvane {

EditBox::EditBox(const EditBoxOptions& options)
    : TextField(options.size, {.size = options.font_size, .align = options.align}) {
    password(options.password).placeholder(options.place_holder).color(options.font_color);
    if (!options.bg.empty()) background(options.bg);
}

EditBox::EditBox(const TextField& field) : TextField(field) {
    multiline(false).text("");
}

Ref<EditBox> EditBox::convertTextField(Ref<TextField> field, std::string_view bg, std::optional<Align> alignment) {
    const auto box = field->parent()->add<EditBox>(*field);
    if (!bg.empty()) box->background(bg);
    if (alignment) box->align(*alignment);
    field->removeFromParent();
    return box;
}

}  // namespace korvane
