#pragma once

#include <cstdint>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/module/equip/EquipScene.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

class PropertyView;

/// Raises a worn purple piece to the next quality: the piece and its slot's level, its attributes now and after, the
/// pieces and coins that it costs. It follows the piece in the hero's record, the bag and the coins. However it
/// closes, the hero sheet stands alone after it.
class EquipMain : public PopupLayer {
public:
    struct Options {
        /// The slot of the hero whose piece it raises.
        int index = 1;
        std::int64_t hero_id = 0;
        /// Told that nothing is open over the sheet once it closes.
        Answer<void(EquipState state)> on_state;
    };
    explicit EquipMain(Options options);

protected:
    void onEnter() override;
    /// The mask closes it as its close button does, so that the next back leaves the screen.
    void onPopClose() override { close(); }

private:
    /// The piece worn in the slot, as the hero's record has it now; empty once the slot has none.
    LogicMsg_pb::ItemInfo piece() const;
    void initEquipUp();
    /// The pieces and coins that the raise costs, against what the player holds.
    void showCosts();
    void onEquipUpBt(Ref<Widget> button);
    void onUpgradeRespond(const LogicMsg_pb::ItemInfo& raised, const LogicMsg_pb::ItemInfo& before);
    void close();

    Options options;
    Ref<Node> root;
    Ref<PropertyView> attributes;
    int slot_level = 0;
    Request<LogicMsg_pb::ItemInfo, LogicMsg_pb::ItemInfo> raise;
};

}  // namespace korvane
