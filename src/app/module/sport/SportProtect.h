#pragma once

#include "app/helper/links/SportArgs.h"
#include "app/module/sport/LineUpPopup.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The player's side of a line-up, with the team's power: the ladder's and the factory's defence, the world boss, the
/// revenge raid and the apart-group battle, whose confirm button fills the list automatically.
class SportProtect : public LineUpPopup {
public:
    explicit SportProtect(SportProtectArgs args);

protected:
    void onEnter() override;
    void draw() override;
    Ref<Widget> confirmButton() const override { return confirm; }
    Ref<Widget> heroSlot(int slot) const override;

private:
    bool defending() const;

    Ref<Panel> root;
    Ref<Widget> confirm;
};

}  // namespace korvane
