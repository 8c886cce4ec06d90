#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/widget/TextField.h"

namespace korvane {

struct EditBoxOptions {
    Size size{200, 40};
    /// A picture behind the text.
    std::string bg;
    bool password = false;
    double font_size = 20;
    Color font_color = kWhite;
    Align align = Align::Left;
    TextField::Placeholder place_holder;
};

/// The single-line text input of forms, in the game's font.
class EditBox : public TextField {
public:
    explicit EditBox(const EditBoxOptions& options = {});
    /// An empty box with the field's name, place, look and limits.
    explicit EditBox(const TextField& field);

    /// Puts an edit box in the place of a layout's text field, which is removed.
    static Ref<EditBox> convertTextField(Ref<TextField> field, std::string_view bg = {},
                                         std::optional<Align> alignment = {});

    void setString(std::string_view value) { text(value); }
    std::string getString() const { return text(); }

protected:
    Ref<Node> copy() const override { return copyOf(*this); }
};

}  // namespace korvane
