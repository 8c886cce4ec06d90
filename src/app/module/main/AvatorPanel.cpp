/*
 * Copies fields of the player's record into the widgets under panel_avator. Each method reads the
 * record afresh, so one can be called alone after its field has changed.
 */
#include "app/module/main/AvatorPanel.h"

#include "app/csv/rows/MercenaryRow.h"
#include "app/global/PlayerManager.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {

void AvatorPanel::showAll() const {
    showAvator();
    showName();
    showLevelAndPower();
    showVip();
}

void AvatorPanel::showAvator() const {
    // A hero id without a row in the table leaves the portrait as it was, instead of asking for a
    // texture that has no name.
    if (const auto hero = csv<MercenaryRow>(state::player().hero_id())) {
        panel_avator->child<Image>("img_avator")->texture(fmt::format("icon/avator/{}.png", hero->pic()));
    }
}

void AvatorPanel::showName() const {
    panel_avator->child<Text>("label_name")->text(state::player().name());
}

void AvatorPanel::showLevelAndPower() const {
    panel_avator->child<Text>("label_lv")->text(fmt::format("Lv.{}", state::player().level()));
    panel_avator->child<DigitStrip>("atlas_power")->text(fmt::format("{}", state::player().power()));
}

void AvatorPanel::showVip() const {
    panel_avator->child<Text>("label_vip")->text(fmt::format("VIP {}", state::player().vip()));
}

}  // namespace korvane
