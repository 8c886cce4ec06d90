#pragma once

#include "app/component/UnitSheet.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/face/PopupLayer.h"
#include "app/helper/links/ArsenalArgs.h"

namespace korvane {

class PropertyView;

/// A carrier's sheet: figure, name, power, stars, rank, the best quality and level it can reach, description,
/// attributes and growth. A carrier not owned yet is shown as it is first made; the player's own follows the carrier
/// manager.
class CarrierProperty : public PopupLayer {
public:
    explicit CarrierProperty(CarrierPropertyArgs args);

private:
    LogicMsg_pb::CarrierInfo shown() const;
    unit_sheet::Heading headingOf(const LogicMsg_pb::CarrierInfo& carrier, const CarrierRow& row) const;
    /// All but the figure, from the carrier as it stands.
    void draw();
    void fillDetail(PropertyView& view, const LogicMsg_pb::CarrierInfo& carrier, const CarrierRow& row, bool owned);

    UnitView unit;
    Ref<Node> root;
    Ref<PropertyView> detail;
};

}  // namespace korvane
