/*
 * Fills the parts that unit sheets share from plain values. The heading is written at once, while
 * the figure is added to its panel later, when its body is ready. Attribute rows are built as
 * tagged text and pushed to the caller's view.
 */
#include "app/component/UnitSheet.h"

#include <algorithm>
#include <cctype>

#include "app/component/PropertyView.h"
#include "app/config/Lang.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/UnitDisplay.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane::unit_sheet {
namespace {

constexpr double kFontSize = 20;

std::string cell(std::string_view colour, std::string_view key, double value) {
    // `colour` becomes the opening tag and the value loses its fraction: "w" with 12.7 gives
    // "<w>", the key's text, then " : <g>12".
    return fmt::format("<{}>{} : <g>{}", colour, LANG(key), static_cast<std::int64_t>(value));
}

}  // namespace

void showUnit(Owner owner, Node& root, const Figure& figure, const Heading& heading) {
    const auto half = root.child("panel_half");
    // The callback runs later, so it holds its own copy of `figure` and a reference to the panel.
    helper::unit::figureLater(std::move(owner), figure.resource_name, [half, figure](Ref<Node> body) {
        body->scale(figure.scale).pos(figure.at(half->size()));
        half->addChild(body);
    });
    showHeading(root, heading);
}

void showHeading(Node& root, const Heading& heading) {
    const bool owned = heading.level.has_value();
    const auto power = root.child("panel_power");
    power->child("power_pre")->visible(owned);
    power->child("atlas_power")->visible(owned);
    if (owned) {
        power->child<DigitStrip>("atlas_power")->text(std::to_string(static_cast<std::int64_t>(heading.power)));
        helper::unit::linkPower(power->child("power_pre"), power->child("atlas_power"));
        // Stars beyond `kStars` are ignored, as the layout has no image for them. Those above the
        // unit's count keep the picture they have.
        for (int star = 1; star <= std::min(heading.star, helper::unit::kStars); ++star)
            root.child<Image>(fmt::format("star{}", star))->texture("#ui/public/hex_star.png");
    }
    power->child<Image>("img_name")->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", heading.quality));
    helper::logic::setQualityName(power->child<Text>("label_name"), heading.name, heading.quality,
                                  {.level = heading.level});
}

void pushPairs(PropertyView& view, std::string_view colour, const std::vector<std::pair<const char*, double>>& values) {
    // Each turn takes two values; an odd last one gets a line alone, so five values make three
    // lines.
    for (std::size_t at = 0; at < values.size(); at += 2) {
        std::vector<RowCell> line{{cell(colour, values[at].first, values[at].second), kFontSize}};
        if (at + 1 < values.size())
            line.push_back({cell(colour, values[at + 1].first, values[at + 1].second), kFontSize});
        view.pushSubText(line);
    }
}

}  // namespace korvane::unit_sheet
