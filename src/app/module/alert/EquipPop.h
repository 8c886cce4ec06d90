#pragma once

#include <string>

#include "app/csv/rows/EquipPosUpRow.h"
#include "app/module/alert/ShiningPop.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

/// Shows a piece of equipment before and after it was improved.
class EquipPop : public ShiningPop {
public:
    using Item = LogicMsg_pb::ItemInfo;

    /// A refine step, from the record as it was before.
    explicit EquipPop(const Item& before);
    /// A quality advance. `slot_level` is the row of the slot in which it is worn, and may be missing.
    EquipPop(const Item& before, const Item& after, const EquipPosUpRow& slot_level);

private:
    EquipPop();

    Ref<Node> showItem(std::string_view side, int item_id);
    void addBaseRows(int old_id, int new_id, const EquipPosUpRow& slot_level);
    void addRandomRows(const LogicMsg_pb::EquipInfo& info, const Base_pb::AttributeAddList& attributes,
                       const std::string& tag);
    void addRow(const std::string& before, const std::string& after);
};

}  // namespace korvane
