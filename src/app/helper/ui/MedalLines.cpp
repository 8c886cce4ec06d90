/*
 * Turns attribute bonuses into rows of a list: each bonus becomes one piece of markup, and each
 * piece a panel with a background picture and a label.
 */
#include "app/helper/ui/MedalLines.h"

#include <cmath>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kFontSize = 20;

void addLine(ListView& list, const std::string& markup) {
    // The list needs its final width before this call, as the row and its background are sized
    // from it once.
    const double width = list.size().width;
    const auto label = make<Text>();
    label->fontSize(kFontSize).setRich(markup);
    const auto line = make<Panel>();
    // The label has its text by now, so its height is known; the row is 2 higher.
    line->size(width, label->size().height + 2);
    const auto bg = make<Image>("ui/public/property_text_bg.png");
    bg->size(width - 25, line->size().height);
    bg->anchor(0, 0.5).pos(10, line->size().height / 2);
    line->addChild(bg);
    label->anchor(0, 0.5).pos(30, line->size().height / 2);
    line->addChild(label);
    list.pushItem(line);
}

}  // namespace

std::string medalLineText(int type, double value, bool percent) {
    const auto name = attributeName(type);
    // A percent value of 1250 becomes "12.50%", and a flat 12.5 becomes "13", since `lround`
    // rounds halves away from zero.
    const auto amount = percent ? fmt::format("{:.2f}%", value / 100) : fmt::format("{}", std::lround(value));
    // A blank keeps the name from running into the amount.
    return fmt::format("<w>{}{}<g>+{}", name, name.empty() ? "" : " ", amount);
}

void addMedalAdd(Ref<ListView> list, const Base_pb::AttributeAddList& adds, const Base_pb::AttributeAddList& percents) {
    for (const auto& entry : adds.list()) addLine(*list, medalLineText(entry.type(), entry.value(), false));
    for (const auto& entry : percents.list()) addLine(*list, medalLineText(entry.type(), entry.value(), true));
}

}  // namespace korvane
