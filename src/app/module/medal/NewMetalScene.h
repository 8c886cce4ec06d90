#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "app/component/DockView.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/helper/links/HeroArgs.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/scene/Layer.h"

namespace engine {
class Panel;
class Widget;
}  // namespace engine

namespace korvane {

class PageArrow;
class PropertyView;
class TabControl;

/// A hero's medals: the heroes in a dock, and three tabs: every medal with its bonuses, the levels paid in merit and
/// the stars paid in items. It shows the chosen hero's record and follows the heroes' change; each reply brings the
/// hero's whole record, which goes into the session's heroes.
class NewMetalScene : public Layer {
public:
    explicit NewMetalScene(MedalArgs args);

protected:
    void onEnter() override;

private:
    enum Tab { Overview = 1, Level = 2, Star = 3 };
    using Medal = LogicMsg_pb::MedalInfo;
    using Heroes = DockView<Record<LogicMsg_pb::MercenaryInfo>>;
    using Cards = DockView<Medal>;

    void buildDock();
    void chooseHero(int index);
    void selectTab(int tab);
    void buildOverview();
    void showOverview();
    void buildLevels();
    /// The tab shown, drawn again where it stands after a change of the heroes' records.
    void showChanges();
    void fillCard(Widget& card, const LogicMsg_pb::MedalInfo& medal, bool level_tab);
    void fillOverviewAttributes(PropertyView& view, const LogicMsg_pb::MedalInfo& medal) const;
    void showLevelPanel();
    void showStarPage();
    void fillStarPanel(Ref<Node> panel, const LogicMsg_pb::MedalInfo& medal, bool right);
    void onBtnUp(int item_id);
    void onBtnPin(Ref<Widget> button);
    void onLevelResp(const LogicMsg_pb::MercenaryInfo& hero, const std::int64_t& hero_id);
    void onStarResp(const LogicMsg_pb::MercenaryInfo& hero, const std::int64_t& hero_id);
    static void takeReply(const LogicMsg_pb::MercenaryInfo& hero);
    void checkBadges();
    /// The open medals of the hero shown, in the record's order.
    std::vector<LogicMsg_pb::MedalInfo> openMedals() const;

    std::optional<std::int64_t> start_hero;
    /// The chosen hero's place in the dock.
    int chosen = -1;
    /// The chosen hero's record.
    Record<LogicMsg_pb::MercenaryInfo> hero;
    int tab = Overview;
    int level_page = 0;
    int star_page = 0;

    Ref<Panel> root;
    Ref<TabControl> tabs;
    Ref<Heroes> dock;
    Ref<Panel> pages[4];
    Ref<Cards> overview_list;
    Ref<Cards> level_list;
    Ref<PropertyView> level_attrs;
    Ref<PageArrow> star_arrows;
    Kept<Widget> card_model;
    /// Each keeps the hero that it was sent for.
    Request<LogicMsg_pb::MercenaryInfo, std::int64_t> level_up;
    Request<LogicMsg_pb::MercenaryInfo, std::int64_t> star_up;
};

}  // namespace korvane
