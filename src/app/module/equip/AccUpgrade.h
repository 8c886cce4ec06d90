#pragma once

#include <cstdint>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/module/equip/EquipDisplay.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

/// Stars up a worn accessory by feeding it up to eight accessories of its slot from the bag: the accessory with its
/// stars and bonuses, the cells of what it is fed, and the experience that they bring. It follows the hero's record,
/// which names the accessory and its experience, and the bag's.
class AccUpgrade : public PopupLayer {
public:
    struct Options {
        /// The accessory's slot, the first or the second after the regular ones.
        int index = 5;
        std::int64_t hero_id = 0;
        /// Chosen in the bag before, a unit to a cell.
        std::vector<LogicMsg_pb::ItemInfo> star_select;
    };
    explicit AccUpgrade(Options options);

protected:
    void onEnter() override;

private:
    /// The item id of the accessory that the hero's record has in the slot; 0 without one.
    int accessoryId() const;
    void init();
    void onFreshExp();
    void onAddSpecial(int cell);
    void onBtnAll();
    void onShiPinUp(Ref<Widget> button);
    void onUpgradeRespond(const Base_pb::Int32IDValue& grown);
    void flyFedUnits();
    void showWays();
    void drawCells();
    /// The accessories of the slot's position in the bag, a unit each.
    int items_num() const;
    /// The cells filled.
    int select_num() const;

    Options options;
    Ref<Node> root;
    equip_display::FeedCells cells;
    Request<Base_pb::Int32IDValue> star_up;
};

}  // namespace korvane
