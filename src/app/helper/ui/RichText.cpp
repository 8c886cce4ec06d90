/*
 * Turns markup into styled runs and icon sprites and hands them to `RichFlow` as pieces.
 * `pushText` parses the string, resolves the colour key and font size of each run, makes the
 * icons, and appends everything in one go. Icons are also listed in `custom_images`, in the order
 * they were added, so that `getIconSprite` can find them without counting the other pieces.
 */
#include "app/helper/ui/RichText.h"

#include <algorithm>
#include <array>

#include "app/config/Config.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// The copy constructor tells icons from other pieces by this name alone.
constexpr auto kIconName = "rich_icon";

constexpr std::array<std::pair<int, std::string_view>, 16> kIcons{{
    {1, "#ui/public/diamond_small.png"},
    {2, "#ui/public/coin_small.png"},
    {3, "#ui/public/luck_coin.png"},
    {10, "#ui/public/next_small.png"},
    {11, "#ui/public/heart_pink.png"},
    {12, "#ui/public/power_small.png"},
    {13, "#ui/public/public_icon_food.png"},
    {14, "#ui/public/richtext_star.png"},
    {15, "#ui/public/battery_small.png"},
    {16, "#ui/public/sao_dang_quan.png"},
    {17, "#ui/league/league_con.png"},
    {18, "#ui/public/military.png"},
    {19, "#ui/public/zuanshi_dian.png"},
    {20, "#ui/public/kx_zhanlue_1pick.png"},
    {21, "#ui/public/kx_zhanlue_10picks.png"},
    {30, "#ui/league/league_exp.png"},
}};

}  // namespace

Ref<Sprite> RichText::makeIcon(int slot) {
    const auto entry = std::ranges::find(kIcons, slot, [](const auto& icon) { return icon.first; });
    const auto picture = entry == kIcons.end() ? std::nullopt : findPicture(entry->second);
    if (!picture) return nullptr;
    const auto icon = make<Sprite>(*picture);
    icon->name(kIconName);
    return icon;
}

// The bounds widen to take in the base, so a step of 0 never alters the size that the caller
// chose. Base 20 with step 40 gives 48; base 60 with step 0 stays 60.
double RichText::steppedSize(double base, int step) {
    return std::clamp(base + step, std::min(base, kSmallestFont), std::max(base, kLargestFont));
}

RichText::RichText(std::string_view text, const RichTextOptions& options) {
    pushText(text, options);
}

RichText::RichText(const RichText& other) : RichFlow(other) {
    // The list must point at this object's own icons, so it is rebuilt from its pieces and not
    // copied from the other text.
    for (const auto& piece : pieces()) {
        if (piece->name() == kIconName) custom_images.push_back(piece.as<Sprite>());
    }
}

void RichText::install() {
    director().service<Markup>().build = [](const std::string& text, double font_size, Color color) {
        return make<RichText>(text, RichTextOptions{.font_size = font_size, .color_escapes = {{"=", color}}});
    };
}

Color RichText::getColor(std::string_view key, const ColorEscapes& escapes) {
    if (const auto escape = escapes.find(key); escape != escapes.end()) {
        if (const auto* color = std::get_if<Color>(&escape->second)) return *color;
        // An alias is followed once: the new key is looked up only in the game's colours, so two
        // escapes that name each other cannot loop.
        key = std::get<std::string>(escape->second);
    }
    const auto entry = std::ranges::find(GameConfig::RICH_COLOR, key, [](const auto& known) { return known.first; });
    return entry == GameConfig::RICH_COLOR.end() ? COLOR_WHITE : entry->second;
}

RichText& RichText::pushText(std::string_view text, const RichTextOptions& options) {
    using Kind = markup::Segment::Kind;
    std::vector<Element> parts;
    for (auto& segment : markup::parse(text, {.right_to_left = !ISLEFT()})) {
        if (segment.kind != Kind::Icon) {
            parts.emplace_back(Run{segment.kind == Kind::Break ? "\n" : std::move(segment.text),
                                   getColor(segment.key, options.color_escapes),
                                   steppedSize(options.font_size, segment.number), options.font_name});
        } else if (const auto icon = makeIcon(segment.number)) {
            // A slot without an icon is skipped, so it takes no number in `getIconSprite`.
            custom_images.push_back(icon);
            parts.emplace_back(icon);
        }
    }
    if (options.content_size) {
        auto boxed = style();
        boxed.size = options.font_size;
        format(boxed, options.content_size);
    }
    append(std::move(parts));
    return *this;
}

RichText& RichText::pushNode(Ref<Node> node) {
    if (node) append({std::move(node)});
    return *this;
}

Ref<Node> RichText::getSubNodeByIndex(int index) const {
    const int count = std::ssize(pieces());
    // With no pieces the clamp below would have an upper bound of -1, under its lower one, which
    // is undefined. With 3 pieces, index 1 gives the first, -1 the last, and -9 the first again.
    if (index == 0 || count == 0) return nullptr;
    return pieces()[std::clamp(index > 0 ? index - 1 : count + index, 0, count - 1)];
}

Ref<Sprite> RichText::getIconSprite(int index) const {
    return index >= 1 && index <= std::ssize(custom_images) ? custom_images[index - 1] : nullptr;
}

}  // namespace korvane
