#pragma once

#include <cstdint>
#include <optional>

#include "app/csv/rows/PetRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

class TopBar;

/// One step of a pet's quality or of its stars: the values now and after it, what it costs against what the player
/// holds, and the button that asks for it. It stays open across any number of steps.
class PetStepLayer : public PopupLayer {
public:
    explicit PetStepLayer(PetQualityArgs args);
    explicit PetStepLayer(PetStarArgs args);

private:
    enum class Axis { Quality, Star };

    PetStepLayer(Axis axis, UnitGrowth pet);
    /// The pet stepped, as the pet manager holds it.
    const LogicMsg_pb::PetInfo& pet() const;
    void initUI();
    void drawLevels(const PetRow& present, const PetRow& next);
    void drawRows(const PetRow& present, const PetRow& next);
    void drawCost(const PetRow& present);
    void onBtnUp(Ref<Widget> button);
    void onStepResp(const LogicMsg_pb::PetInfo& pet);
    void onBack();

    Axis axis;
    Answer<void()> on_close;
    std::int64_t pet_id = 0;
    Ref<Node> root;
    Request<LogicMsg_pb::PetInfo> step;
};

}  // namespace korvane
