#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "app/face/Request.h"
#include "app/helper/links/HeroArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

class HeroSingleLayer;
class TopBar;

/// What the back button of the equipment screen closes: the panel that is open over the hero sheet, one level at a
/// time, and without one the screen itself.
enum class EquipState {
    /// Nothing is open over the sheet.
    List,
    /// The slot panel.
    Equip,
    /// The quality-up pop-up, in the slot panel's place.
    EquipJin,
    /// The comparison, over the slot panel.
    Compise,
    /// The compose pop-up, in the slot panel's place.
    EquipCompise,
};

/// The equipment screen: the hero sheet under the currency bar, whose back button it owns. It changes a hero's gun
/// from the gun list and puts it on.
class EquipScene : public Layer {
public:
    explicit EquipScene(HeroSheetArgs args);

    /// What is open over the sheet follows the state, and closes what the state no longer holds.
    void setState(EquipState state);
    EquipState state() const { return status; }
    void onBack();
    Ref<HeroSingleLayer> sheet() const { return list_layer; }

    /// Opens the gun list to choose the gun of a hand, which holds that gun or none.
    void showGunScene(std::int64_t hero_id, std::optional<std::int64_t> gun_id, bool is_main);

private:
    void onChangeGunBack(std::int64_t hero_id, std::int64_t gun_id);
    void leave();

    EquipState status = EquipState::List;
    Ref<TopBar> top_bar;
    Ref<HeroSingleLayer> list_layer;
    Request<> gun_put;
};

}  // namespace korvane
