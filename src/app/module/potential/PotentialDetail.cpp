/*
 * Fills a property list from one hero's record: the constructor pushes the total power first and
 * then a row for each of seven attributes, and open() passes the record's content to the router,
 * which makes the pop-up.
 */
#include "app/module/potential/PotentialDetail.h"

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"

namespace korvane {
namespace {

constexpr double kGap = 20;

}  // namespace

PotentialDetail::PotentialDetail(const LogicMsg_pb::MercenaryInfo& hero) : CommProperty(LANG("POTENTIAL_SUMMARY")) {
    name("PotentialDetail");
    const auto& adds = hero.potential_adds();
    pushText(LANG("POTENTIAL_ADD_DESC"));
    pushSpace(kGap);
    pushPower(static_cast<std::int64_t>(adds.power()), true);
    pushSpace();
    pushText(LANG("POTENTIAL_PROPERTY_DETAIL"), {.marker = true});
    const std::pair<const char*, double> lines[] = {{"PHY_ATK", adds.phy_atk()},    {"PHY_DEF", adds.phy_def()},
                                                    {"ENG_ATK", adds.eng_atk()},    {"ENG_DEF", adds.eng_def()},
                                                    {"MAX_HP", adds.max_hp()},      {"CRIT", adds.crit()},
                                                    {"ANTI_CRIT", adds.anti_crit()}};
    int line = 0;
    for (const auto& [key, value] : lines) {
        // Counting starts at 1 before the test, so PHY_ATK is plain, PHY_DEF striped and
        // ANTI_CRIT, the seventh, plain again. The cast drops the fraction, so 12.9 is shown as
        // +12.
        ++line;
        pushText(LANG(key), {.value = RowText(fmt::format("+{}", static_cast<std::int64_t>(value)), 20, COLOR_GREEN),
                             .stripe = line % 2 == 0});
    }
}

Ref<PotentialDetail> PotentialDetail::open(const Record<LogicMsg_pb::MercenaryInfo>& hero) {
    return Router::openPopup<PotentialDetail>(*hero);
}

}  // namespace korvane
