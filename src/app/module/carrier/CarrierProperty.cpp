/*
 * Draws a carrier's property sheet from two sources: the carrier record, which gives level, power
 * and attributes, and the table row for its id, star and quality, which gives texts and growth.
 * The constructor places the figure and builds the detail list once. Later changes go through
 * draw, which reads the carrier again and redoes the heading and the list but leaves the figure
 * alone. The unit's preview and other flags decide whether attributes appear and whether changes
 * are followed.
 */
#include "app/module/carrier/CarrierProperty.h"

#include <algorithm>
#include <cctype>

#include "app/comm/Quality.h"
#include "app/component/PropertyView.h"
#include "app/component/UnitSheet.h"
#include "app/config/Lang.h"
#include "app/face/Layouts.h"
#include "app/global/CarrierManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/UnitDisplay.h"
#include "app/text/MyString.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using unit_sheet::kFirstQuality;
using unit_sheet::kFirstStar;
constexpr int kTopQuality = 40;
constexpr double kFigureScale = 0.9;

}  // namespace

CarrierProperty::CarrierProperty(CarrierPropertyArgs args) : PopupLayer({.closable = true}), unit(args.unit) {
    const auto carrier = shown();
    const auto row = csv<CarrierRow>(carrier.carrier_id(), carrier.star(), carrier.quality());
    root = Layouts::loadJson(*this, "CarrierProperty.csb");
    // Without a table row the sheet stays bare and nothing is followed, so draw cannot run while
    // detail is still unset.
    if (!row) return;
    // Places the figure at half the width and a quarter of the height: a panel of 400 by 800 gives
    // (200, 200).
    const auto at = [](Size half) { return Vec2{half.width / 2, half.height / 4}; };
    unit_sheet::showUnit(this, *root, {row->resource_name(), kFigureScale, at}, headingOf(carrier, row));
    detail = PropertyView::replace(root->child("panel_detail"));
    detail->arrow_below = true;
    // A carrier of another player counts as owned here, since its record holds real attributes; a
    // preview alone leaves them out.
    fillDetail(*detail, carrier, row, !unit.preview);
    // Another player's carriers and a preview are read once; the player's own are written by pushes and replies.
    if (!unit.other && !unit.preview) follow(state::carrier().changed, this, &CarrierProperty::draw);
}

// Returns a copy, so a caller holds a stable record for one drawing and must call again to see a
// later change.
LogicMsg_pb::CarrierInfo CarrierProperty::shown() const {
    return unit_sheet::shownUnit(
        unit, [](std::int64_t id, bool other) { return state::carrier().getCarrierInfo(id, other); },
        &LogicMsg_pb::CarrierInfo::set_carrier_id);
}

void CarrierProperty::draw() {
    const auto carrier = shown();
    const auto row = csv<CarrierRow>(carrier.carrier_id(), carrier.star(), carrier.quality());
    // Leaves before anything is cleared, so a missing row keeps the last sheet on the screen.
    if (!row) return;
    unit_sheet::showHeading(*root, headingOf(carrier, row));
    detail->removeAllItems();
    fillDetail(*detail, carrier, row, !unit.preview);
}

// A preview passes no level at all rather than a zero, while its power and star are still taken
// from the record.
unit_sheet::Heading CarrierProperty::headingOf(const LogicMsg_pb::CarrierInfo& carrier, const CarrierRow& row) const {
    return {.name = row->name(),
            .quality = row->quality(),
            .level = unit.preview ? std::nullopt : std::optional(carrier.level()),
            .power = carrier.total_attrs().power(),
            .star = carrier.star()};
}

void CarrierProperty::fillDetail(PropertyView& view, const LogicMsg_pb::CarrierInfo& carrier, const CarrierRow& row,
                                 bool owned) {
    view.pushText(LANG("CARRIER_DESC"), {.marker = true});
    view.pushText(LANG("CARRIER_RANK", {{"tag", helper::logic::getQualityRichTag(row->quality())},
                                        {"name", helper::mystring::upper(row->aptitude())}}));
    CarrierRow best;
    // Climbs in steps of 10 and stops at the first missing row, so a gap hides whatever lies above
    // it. Were kFirstQuality 10, the steps would be 20, 30 and 40, and a missing 30 would leave 20
    // as the best.
    for (int quality = kFirstQuality + 10; quality <= kTopQuality; quality += 10) {
        const auto found = csv<CarrierRow>(carrier.carrier_id(), kFirstStar, quality);
        if (!found) break;
        best = found;
    }
    // With no row above the first quality, both lines about the maximum are left out.
    if (best) {
        view.pushText(LANG("CARRIER_MAX_QUALITY", {{"tag", helper::logic::getQualityRichTag(best->quality())},
                                                   {"name", LANG(fmt::format("QUALITY_NAME_{}", best->quality()))}}));
        view.pushText(LANG("CARRIER_MAX_LEVEL", {{"level", best->intensify_lv()}}));
    }
    view.pushText(row->desc());
    view.pushSpace();
    if (owned) {
        const auto& attrs = carrier.total_attrs();
        view.pushText(LANG("BASE_ATTRS"), {.marker = true});
        unit_sheet::pushPairs(view, "j",
                              {{"PHY_ATK", attrs.phy_atk()},
                               {"PHY_DEF", attrs.phy_def()},
                               {"ENG_ATK", attrs.eng_atk()},
                               {"ENG_DEF", attrs.eng_def()},
                               {"MAX_HP", attrs.max_hp()},
                               {"CRIT", attrs.crit()},
                               {"ANTI_CRIT", attrs.anti_crit()}});
        view.pushSpace();
    }
    // Growth comes from the table row, not from the record, so it is shown for a preview as well.
    view.pushText(LANG("GROWTH"), {.marker = true});
    unit_sheet::pushPairs(view, "r",
                          {{"GROWTH_PHY_ATK", row->growth_p_atk()},
                           {"GROWTH_PHY_DEF", row->growth_p_def()},
                           {"GROWTH_ENG_ATK", row->growth_e_atk()},
                           {"GROWTH_ENG_DEF", row->growth_e_def()},
                           {"GROWTH_MAX_HP", row->growth_hp()},
                           {"GROWTH_CRIT", row->growth_crit()},
                           {"GROWTH_ANTI_CRIT", row->growth_anti_crit()}});
    view.pushSpace();
}

}  // namespace korvane
