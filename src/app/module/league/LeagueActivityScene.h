#pragma once

#include <array>
#include <functional>

#include "app/face/Request.h"
#include "app/helper/links/SocialArgs.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

class TabControl;

/// The guild's activities as tabs: the meeting, the feast, the guild war and the guild boss.
class LeagueActivityScene : public Layer {
public:
    enum Tab { tab_meet = 1, tab_feast, tab_battle, tab_boss };
    /// Builds a tab's view the first time the tab is shown.
    using TabMaker = std::function<Ref<Node>()>;

    explicit LeagueActivityScene(LeagueActivityArgs args);

    /// Gives a tab its own view in place of the one it is built with; the war and the boss set theirs at start-up.
    static void setTabMaker(int tab, TabMaker maker);
    /// Outside 1 to 4 the nearest of them.
    static int clampTab(int tab);
    int selectedTab() const { return index; }

protected:
    void onEnter() override;

private:
    void onTabChanged(int tab);
    Ref<Node> buildTab(int tab);

    int index;
    bool settled = false;
    Ref<TabControl> tabs;
    std::array<Ref<Node>, 5> pages{};
};

/// The feast: a free battle against the guild's fixed enemy while the member has fought none, and after that a battle
/// paid for with food or with diamonds.
class LeagueFeast : public Panel {
public:
    LeagueFeast();

    /// Starts the feast battle, which comes back to the guild hub.
    static void startBattle();

protected:
    void onEnter() override;

private:
    void askPay(int kind);

    Ref<Panel> root;
    Ref<Node> ui;
    Request<Base_pb::Int32ID> pay;
};

}  // namespace korvane
