#pragma once

#include "app/face/PopupLayer.h"
#include "app/global/Record.h"
#include "app/helper/links/ArsenalArgs.h"

namespace korvane {

class TopBar;

/// Where an owned gun grows: its enhance, remodel and star-up tabs over the weapon manager's own record of it, one
/// shown at a time. Back runs the opener's callbacks and closes it.
class GunStrengthen : public PopupLayer {
public:
    explicit GunStrengthen(GunStrengthenArgs args);

    /// After a tab's success: the level and the tabs' badges again.
    void update();

protected:
    void onEnter() override;

private:
    void selectTab(GunTab tab);
    Ref<Widget> tabButton(GunTab tab) const;
    void drawBadges();
    void onBack();

    GunStrengthenArgs args;
    Record<LogicMsg_pb::GunInfo> gun;
    Ref<Panel> root;
    Ref<TopBar> top_bar;
    std::optional<GunTab> shown;
};

}  // namespace korvane
