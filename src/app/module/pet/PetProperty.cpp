/*
 * Fills a pop-up with one pet, either the player's own or a preview. The constructor settles which
 * pet to show, finds its table row, and draws the figure and heading; fillDetail then pushes the
 * scrolling text into the PropertyView that takes the place of the layout's panel_detail. Two
 * sources feed the sheet: the pet message gives level, power, stars and base attributes, while the
 * row gives name, quality, grade, skill and growth.
 */
#include "app/module/pet/PetProperty.h"

#include <algorithm>
#include <cctype>

#include "app/comm/Quality.h"
#include "app/component/PropertyView.h"
#include "app/component/UnitSheet.h"
#include "app/config/Lang.h"
#include "app/csv/rows/SkillRow.h"
#include "app/face/Layouts.h"
#include "app/global/PetManager.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/UnitDisplay.h"
#include "app/module/pet/PetFrame.h"
#include "app/text/MyString.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kFigureScale = 1.5;
// Here x is a shift from the middle of the space and y is used as it stands: with a half width of
// 200 the figure goes to x 90, y 130.
constexpr Vec2 kFigureAt{-10, 130};

}  // namespace

PetProperty::PetProperty(PetPropertyArgs args) : PopupLayer({.closable = true}) {
    const auto pet = unit_sheet::shownUnit(
        args.unit, [](std::int64_t id, bool other) { return state::pet().getPetInfo(id, other); },
        &LogicMsg_pb::PetInfo::set_pet_id);
    const auto row = pet_frame::rowOf(pet);
    const auto root = Layouts::loadJson(*this, "PetProperty.csb");
    // Everything further down reads the row, so a pet without one leaves the layout as it was
    // loaded.
    if (!row) return;
    const bool owned = !args.unit.preview;
    const auto at = [](Size half) { return Vec2{half.width / 2 + kFigureAt.x, kFigureAt.y}; };
    const unit_sheet::Heading heading{.name = row->name(),
                                      .quality = row->quality(),
                                      .level = owned ? std::optional(pet.level()) : std::nullopt,
                                      .power = pet.attrs().power(),
                                      .star = pet.star()};
    unit_sheet::showUnit(this, *root, {row->resource_name(), kFigureScale, at}, heading);
    fillDetail(*PropertyView::replace(root->child("panel_detail")), pet, row, owned);
}

// Blocks appear in the order they are pushed, so moving a push moves its section on the sheet.
void PetProperty::fillDetail(PropertyView& view, const LogicMsg_pb::PetInfo& pet, const PetRow& row, bool owned) {
    const auto tag = helper::logic::getQualityRichTag(row->quality());
    view.pushText(LANG("CARRIER_DESC"), {.marker = true});
    view.pushText(LANG("PET_RANK", {{"tag", tag}, {"level", helper::mystring::upper(row->aptitude())}}));
    view.pushText(
        LANG("PET_QUALITY", {{"tag", tag}, {"quality", LANG(fmt::format("QUALITY_NAME_{}", row->quality()))}}));
    view.pushText(row->desc());
    view.pushSpace();
    view.pushText(LANG("SKILL"), {.marker = true});
    // Star and skill text come from the same row, so the number after Lv. matches the skill row
    // that was looked up. Without such a row the heading stands alone.
    if (const auto skill = csv<SkillRow>(row->skill1(), row->star())) {
        const auto block = Layouts::loadJson("skill_panel.csb");
        block->child<Text>("tittle")->setRich(fmt::format("<o>{} <g>Lv.{}", skill->name(), row->star()));
        block->child<Text>("desc")->setRich(skill->des());
        const auto icon = block->child<Image>("icon");
        icon->texture(fmt::format("icon/skill/{}.png", skill->icon()));
        view.pushCenterNode(block);
    }
    view.pushSpace();
    // A preview has no level in its heading and no base attributes here; growth comes from the
    // table and is shown either way.
    if (owned) {
        view.pushText(LANG("BASE_ATTRS"), {.marker = true});
        const auto& attrs = pet.attrs();
        unit_sheet::pushPairs(view, "j",
                              {{"PHY_ATK", attrs.phy_atk()}, {"ENG_ATK", attrs.eng_atk()}, {"CRIT", attrs.crit()}});
        view.pushSpace();
    }
    view.pushText(LANG("GROWTH"), {.marker = true});
    unit_sheet::pushPairs(view, "r",
                          {{"GROWTH_PHY_ATK", row->growth_p_atk()},
                           {"GROWTH_ENG_ATK", row->growth_e_atk()},
                           {"GROWTH_CRIT", row->growth_crit()}});
    view.pushSpace();
}

}  // namespace korvane
