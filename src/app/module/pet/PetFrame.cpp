/*
 * Gives the pet pop-ups their common frame and turns a pet into something to draw. For an icon the
 * path runs from the instance id to the held pet, from its kind, star and quality to a table row,
 * and from the row to an image in the cell.
 */
#include "app/module/pet/PetFrame.h"

#include "app/comm/PicturePaths.h"
#include "app/component/TopBar.h"
#include "app/face/PopupLayer.h"
#include "app/global/PetManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/UnitDisplay.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "engine/widget/Image.h"

namespace korvane::pet_frame {
namespace {

constexpr int kTopBarZ = 1000;

}  // namespace

Ref<TopBar> dress(PopupLayer& layer, Ref<Node> panel, Answer<void()> on_back, bool background) {
    if (background) helper::logic::addMapSprite(&layer, "tower_bg.jpg", {.full_screen = true});
    const auto bar = make<TopBar>(std::move(on_back));
    layer.addChild(bar, kTopBarZ);
    // The panel may be null; the layer then gets its bar without the pop.
    if (panel) helper::action::scalePop(panel);
    return bar;
}

const LogicMsg_pb::PetInfo& heldPet(std::int64_t id) {
    const auto pet = state::pet().getPetInfo(id);
    // The fallback is protobuf's shared default instance, which outlives this call, so a reference
    // to it can be returned.
    return pet ? *pet : LogicMsg_pb::PetInfo::default_instance();
}

PetRow rowOf(const LogicMsg_pb::PetInfo& pet) {
    return csv<PetRow>(pet.pet_id(), pet.star(), pet.quality());
}

std::string iconOf(const PetRow& row) {
    return helper::logic::getItemPath(row->icon(), ConfigMsg_pb::ITEM_TYPE_PET);
}

void showPetIcon(Ref<Node> cell, std::int64_t pet_id, double scale) {
    // The old icon goes before the checks, so an id without a pet or a row clears the cell.
    // PetFight and PetBaoReady read a missing "icon" child as an empty slot.
    if (const auto old = cell->child("icon")) old->removeFromParent();
    const auto pet = state::pet().getPetInfo(pet_id);
    if (!pet) return;
    const auto row = rowOf(*pet);
    if (!row) return;
    const auto icon = make<Image>(iconOf(row));
    icon->name("icon").scale(scale);
    helper::layout::addChildCenter(cell, icon);
}

Ref<Node> figure(const PetRow& row, std::string_view movement) {
    return row ? helper::unit::figure(row->resource_name(), movement) : Ref<Node>();
}

}  // namespace korvane::pet_frame
