#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/component/RecordView.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class TabControl;
class TopBar;
class GunDetail;

/// The guns the player owns, main and vice on two tabs, two to a row. It browses them into their detail, or picks
/// one for a hero's hand or for melting and hands it to the opener, closing itself.
class GunScene : public Layer {
public:
    using Cells = RecordView<GunEntry>;

    explicit GunScene(GunListArgs args);

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Tab {
        bool is_main = true;
        Ref<Panel> page;
        Ref<Cells> cells;
    };

    bool picking() const { return args.mode != GunListType::TO_DETAIL; }
    bool isOverlay() const {
        return args.overlay || static_cast<bool>(args.on_pick) || static_cast<bool>(args.on_detail_back) ||
               static_cast<bool>(args.on_close);
    }
    /// Which lists the tabs show, in tab order.
    std::vector<bool> tabKinds() const;
    void addTabs();
    void buildTab(int index);
    /// The owned guns of a kind as the weapon manager holds them now, only the enhanced ones for melting.
    std::vector<GunEntry> gunsOf(bool is_main) const;
    /// Fills the current tab's list again, with its badges.
    void updateListView();
    /// Shows the guns as they stand after a change, where the list stands, while no detail covers it.
    void showGuns();
    /// Puts the tab's guns in its list, and the store's way in when it has none; the guns as shown.
    std::vector<GunEntry> showRows(Tab& tab);
    void fillTab(Tab& tab);
    void fillCell(Widget& cell, const GunEntry& gun, int place) const;
    void drawTabBadges();

    void onCell(const GunEntry& gun);
    void openDetail(int gun_id, std::vector<GunEntry> guns);
    void onBack();
    void close();
    void openStore();

    GunListArgs args;
    Ref<TopBar> top_bar;
    Ref<TabControl> tabs;
    std::vector<Tab> tab_list;
    int current = 0;
    /// The `gun_id` of the gun last tapped, which stays marked.
    int last_gun_id = -1;
    Ref<GunDetail> detail;
    Ref<Node> store;
};

}  // namespace korvane
