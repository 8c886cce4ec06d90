#pragma once

#include "app/helper/links/SportArgs.h"
#include "app/module/sport/LineUpPopup.h"

namespace korvane {

/// The player's side of a line-up, with the team's power: the ladder's and the factory's defence, the world boss, the
/// revenge raid and the apart-group battle, whose confirm button fills the list automatically.
class SportProtect : public LineUpPopup {
public:
    explicit SportProtect(SportProtectArgs args);

protected:
    void draw() override;
    Ref<Widget> heroSlot(int slot) const override;

private:
    bool defending() const;
};

}  // namespace korvane
