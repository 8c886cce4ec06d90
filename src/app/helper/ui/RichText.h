#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/Prelude.h"
#include "app/text/Markup.h"
#include "engine/render/Sprite.h"
#include "engine/widget/RichFlow.h"

namespace korvane {

/// From a colour key to a colour or to another key. "=" is the key of untagged text.
using ColorEscapes = std::map<std::string, std::variant<Color, std::string>, std::less<>>;

struct RichTextOptions {
    double font_size = 20;
    /// Lines wrap at its width. With the height 0 the text grows downwards; with another it shrinks to fit.
    std::optional<Size> content_size;
    /// Empty for the game's font.
    std::string font_name;
    ColorEscapes color_escapes;
};

/// Text with colours, size steps, line breaks and icons, from the markup of "app/text/Markup.h".
/// It only grows: for another text, make another one, or use a label's `setRich`. Names go in through `literal`.
class RichText : public RichFlow {
public:
    /// A size step stays within these, since other players write markup too.
    static constexpr double kSmallestFont = 8;
    static constexpr double kLargestFont = 48;

    RichText() = default;
    explicit RichText(std::string_view text, const RichTextOptions& options = {});
    RichText(const RichText& other);

    /// Gives the markup its meaning in every label's `setRich`.
    static void install();
    static Color getColor(std::string_view key, const ColorEscapes& escapes = {});
    static double steppedSize(double base, int step);
    /// The icon of the tag "<*slot>"; empty when there is none.
    static Ref<Sprite> makeIcon(int slot);

    RichText& pushText(std::string_view text, const RichTextOptions& options = {});
    /// An empty handle adds nothing.
    RichText& pushNode(Ref<Node> node);

    /// A laid-out piece, from 1, or from -1 at the end. An index beyond an end gives the piece there; 0 gives none.
    Ref<Node> getSubNodeByIndex(int index) const;
    /// An icon of the markup, from 1; empty when there is none.
    Ref<Sprite> getIconSprite(int index) const;

protected:
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    std::vector<Ref<Sprite>> custom_images;
};

}  // namespace korvane
