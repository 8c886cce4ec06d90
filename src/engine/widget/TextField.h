#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/TextBlock.h"
#include "engine/widget/Widget.h"

namespace engine {

/// `Changed` reports the player's edits only. In a single line the return key gives `Return` and then `Ended`.
enum class EditEvent { Began, Changed, Ended, Return };

/// A box that the player types into after a tap. The node's colour is that of the letters.
class TextField : public Widget {
public:
    struct Placeholder {
        std::string text;
        Color color{150, 150, 150};
        /// Absent for the size of the field's own text.
        std::optional<double> font_size;
    };

    explicit TextField(Size size = {200, 40}, TextStyle style = {});

    /// Without what the input method has not yet committed.
    std::string text() const;
    /// Keeps only what could have been typed, and puts the caret at the end.
    TextField& text(std::string_view text);
    const Placeholder& placeholder() const { return hint; }
    TextField& placeholder(Placeholder placeholder);
    const TextStyle& style() const { return text_style; }
    TextField& style(TextStyle style);
    TextField& align(Align align);
    /// A picture behind the text, by a name as for `loadPicture`.
    TextField& background(std::string_view picture);
    /// The room kept clear at the left and right and, with several lines, above and below.
    TextField& padding(double points);

    /// In characters; 0 for no limit.
    TextField& maxLength(int characters);
    bool password() const { return masked; }
    TextField& password(bool on);
    /// Takes digits only.
    TextField& numeric(bool on);
    TextField& multiline(bool on);

    /// Sets the one handler of the field's events.
    TextField& onEdit(std::function<void(EditEvent)> handler);
    bool editing() const;
    void beginEditing();
    void endEditing();
    /// In the field's own space, where it is always in view.
    Rect caretBox() const;

    void inspect(Inspection& inspection) const override;

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    void react(const TouchEvent& event) override;
    void takeText(const TextInput& input) override;
    void onResize() override { layOut(); }
    void onExit() override { endEditing(); }
    Ref<Node> copy() const override;

private:
    void insert(std::string_view typed);
    void edit(const TextInput& input);
    void notify(EditEvent event) const;

    void layOut();
    void scrollToCaret();
    Rect view() const;
    double lineHeight() const { return text_style.size * TextStyle::kLineHeight; }
    std::size_t lineOf(std::size_t index) const;
    Vec2 lineOrigin(std::size_t line) const;
    /// The bottom of the gap before the cell `index`.
    Vec2 pointOf(std::size_t index) const;
    std::size_t indexAt(Vec2 local) const;
    void drawContent(Canvas& canvas, const Paint& paint) const;

    std::u32string content;
    std::u32string composition;
    std::size_t caret = 0;
    /// When the caret last moved; it blinks from then on.
    double caret_since = 0;
    std::function<void(EditEvent)> edit_handler;

    TextStyle text_style;
    Placeholder hint;
    Picture backdrop;
    double margin = 0;
    std::size_t max_length = 0;
    bool masked = false;
    bool digits_only = false;
    bool several_lines = false;

    /// What shows: the content with the composition at the caret, masked in a password field.
    std::vector<Cell> cells;
    std::vector<Line> lines;
    std::vector<TextBlock> line_blocks;
    TextBlock hint_block;
    /// How far the text is moved to the left, or with several lines upwards.
    double scroll = 0;
};

}  // namespace engine
