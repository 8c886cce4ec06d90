#pragma once

#include "app/csv/rows/PetRow.h"
#include "app/face/PopupLayer.h"
#include "app/helper/links/ArsenalArgs.h"

namespace korvane {

class PropertyView;

/// A pet's sheet: figure, name, stars and power, grade, quality, description, skill, attributes and growth. A pet not
/// owned yet is shown as it is first made.
class PetProperty : public PopupLayer {
public:
    explicit PetProperty(PetPropertyArgs args);

private:
    void fillDetail(PropertyView& view, const LogicMsg_pb::PetInfo& pet, const PetRow& row, bool owned);
};

}  // namespace korvane
