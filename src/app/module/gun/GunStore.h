#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/component/DockView.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/net/Reply.h"
#include "engine/scene/Node.h"
#include "engine/widget/ListView.h"

namespace korvane {

class PageArrow;

/// The arsenal itself: every gun of the table on the board of its family, owned ones with their stars and the others
/// with their pieces, boards hung between chains that run and gears that turn as the list scrolls. A tap hands the
/// gun to the scene, which shows its detail.
class GunStore : public Node {
public:
    using OnClick = Answer<void(std::vector<GunPage> guns, int gun_id)>;

    GunStore(std::optional<int> start_group, OnClick on_click);

    /// After the detail closes: the gun last tapped, with its stars and badge.
    void updateGunStore();

protected:
    void onEnter() override;
    void update(double seconds) override;

private:
    /// A family's guns, by id.
    using Strip = DockView<int>;

    struct Board {
        int group = 0;
        Ref<Node> item;
        Ref<Strip> strip;
    };
    /// Every gun of the table as the player's guns make it, the main ones first, each by id.
    static Records<GunEntry> entries();
    void showOwnedCount();
    void buildList();
    void buildBoard(const GunEntry& first);
    void scrollToStart();
    void guideNext(Records<GunEntry> order, std::size_t next);
    void drawCell(Widget& cell, const GunEntry& entry);
    void drawStarPanel(Ref<Widget> cell, const GunEntry& entry);
    void guideCell(Ref<Widget> cell, const GunEntry& entry);
    /// The first gun of the first sidearms' board, as the store sorts them.
    bool isFirstSidearm(const GunEntry& entry) const;
    void guideSidearm(Ref<Widget> cell, int group);
    void buildChains();
    void addScrollArrows();
    void scrollHalf(bool further_down);
    void onItemClick(int gun_id);
    /// After a change of the player's guns: every cell, and the count.
    void showGuns();
    static Record<GunEntry> entryOf(int gun_id);
    Ref<Widget> cellOf(int gun_id) const;
    void openUnlockAdd();
    void openHelp();

    std::optional<int> start_group;
    OnClick on_click;
    Ref<Panel> root;
    Ref<ListView> list;
    Kept<Widget> bar_model;
    std::vector<Board> boards;
    std::vector<Ref<Node>> gears;
    std::vector<double> last_fire;
    std::vector<Ref<Node>> chains;
    bool entered = false;
    /// The gun of the last tap, whose cell a make reply lights up.
    std::optional<int> gun_click_info;
    std::optional<double> last_inner_y;
    Ref<Node> last_scroll_item;
    bool guide_strong_guns = false;
    bool guide_sidearms = false;
    Ref<Widget> guide_cell;
    Ref<PageArrow> scroll_arrows;
};

}  // namespace korvane
