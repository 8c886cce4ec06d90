#pragma once

#include "app/helper/links/SportArgs.h"
#include "app/module/sport/LineUpPopup.h"

namespace korvane {

/// The line-up of one battle list, for the honour battles, the guild war and the team stages: three heroes, a carrier,
/// the total power, and the automatic fill.
class HonorBattleTeam : public LineUpPopup {
public:
    explicit HonorBattleTeam(HonorBattleTeamArgs args);

protected:
    void draw() override;
    Ref<Widget> heroSlot(int slot) const override;
};

}  // namespace korvane
