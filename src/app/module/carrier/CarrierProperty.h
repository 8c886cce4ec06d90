#pragma once

#include "app/csv/rows/CarrierRow.h"
#include "app/face/PopupLayer.h"
#include "app/helper/links/ArsenalArgs.h"

namespace korvane {

class PropertyView;

/// A carrier's sheet: figure, name, power, stars, rank, the best quality and level it can reach, description,
/// attributes and growth. A carrier not owned yet is shown as it is first made.
class CarrierProperty : public PopupLayer {
public:
    explicit CarrierProperty(CarrierPropertyArgs args);

private:
    void fillDetail(PropertyView& view, const LogicMsg_pb::CarrierInfo& carrier, const CarrierRow& row, bool owned);
};

}  // namespace korvane
