/*
 * Fills a property pop-up from the carrier's team_percent_attrs and refills it from scratch when
 * the carrier manager reports a change, so the first drawing and later updates take the same path.
 */
#include "app/module/carrier/CarrierFeedback.h"

#include <cmath>

#include "app/component/CommProperty.h"
#include "app/config/Lang.h"
#include "app/global/CarrierManager.h"
#include "app/global/Changed.h"

namespace korvane::carrier_feedback {
namespace {

void fill(CommProperty& popup, const LogicMsg_pb::CarrierInfo& carrier) {
    const auto& attrs = carrier.team_percent_attrs();
    popup.listview->removeAllItems();
    popup.pushSpace();
    popup.pushText(LANG("CARRIER_FEEDBACK_DETAIL"), {.marker = true});
    const std::pair<const char*, double> lines[] = {{"PHY_ATK", attrs.phy_atk()},    {"PHY_DEF", attrs.phy_def()},
                                                    {"ENG_ATK", attrs.eng_atk()},    {"ENG_DEF", attrs.eng_def()},
                                                    {"MAX_HP", attrs.max_hp()},      {"CRIT", attrs.crit()},
                                                    {"ANTI_CRIT", attrs.anti_crit()}};
    // Counts the lines drawn, not the entries of the table, so the stripes still alternate when
    // zeros are skipped: with PHY_DEF at zero, PHY_ATK is 1 and plain, ENG_ATK is 2 and striped.
    int count = 0;
    for (const auto& [key, value] : lines) {
        const int whole = shown(value);
        if (whole == 0) continue;
        popup.pushText(LANG(key), {.value = RowText(fmt::format("<g>{}", whole)), .stripe = ++count % 2 == 0});
    }
    popup.pushSpace();
    popup.pushText(LANG("CARRIER_POWER_FEEDBACK"), {.marker = true});
    popup.pushText(LANG("POWER"), {.value = RowText(fmt::format("<g>{}", shown(attrs.power())))});
}

}  // namespace

int shown(double value) {
    // The small subtraction absorbs floating-point noise: 12.0000000001 shows as 12, while 12.3
    // shows as 13.
    return static_cast<int>(std::ceil(value - 1e-9));
}

void open(Record<LogicMsg_pb::CarrierInfo> carrier) {
    const auto popup = CommProperty::open(LANG("CARRIER_TEAM_FEEDBACK_PROPERTY"));
    fill(*popup, *carrier);
    // The subscription belongs to the pop-up, which is why the lambda can hold it by a bare
    // pointer; the record is captured by value.
    follow(state::carrier().changed, Owner(popup.get()), [view = popup.get(), carrier] { fill(*view, *carrier); });
}

}  // namespace korvane::carrier_feedback
