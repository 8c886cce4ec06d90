#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/HeroArgs.h"

namespace korvane {

/// The team title: in preview form the current and the next one with the power needed, in success form the title
/// just reached with its bonuses counting up. It only shows.
class TeamTitleUp : public PopupLayer {
public:
    explicit TeamTitleUp(TeamTitleArgs args);

private:
    void addPowerRow(Ref<Node> listview, Ref<Widget> model, int needed);
};

}  // namespace korvane
