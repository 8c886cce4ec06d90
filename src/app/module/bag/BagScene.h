#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/component/RecordView.h"
#include "app/helper/links/ItemArgs.h"
#include "app/module/bag/BagOrder.h"
#include "engine/scene/Layer.h"

namespace korvane {

class BagDetail;
class RankButtonManager;
class TopBar;

/// The bag: a grid of four columns under up to four tabs, kept current by the items' records, with the detail panel of
/// the chosen stack beside it. It is also the chooser of a piece for an empty slot, of accessories to feed to one, and
/// of pieces to split, which the workshop lays over itself.
class BagScene : public Layer {
public:
    using Grid = RecordView<bag::BagCell>;

    explicit BagScene(BagArgs args);

    /// Ticks or unticks a piece for splitting.
    void backGou(const LogicMsg_pb::ItemInfo& piece);
    /// Leaves: the split chooser hands its list over and uncovers the workshop; the others enter a scene.
    void onBack();
    /// Returns the accessories ticked, and those picked before, to the hero's sheet.
    void onStarUp();

    int currentTab() const { return tab; }
    Ref<BagDetail> detail() const { return detail_node; }
    Ref<TopBar> topBar() const { return top_bar; }

protected:
    void onEnter() override;

private:
    struct LastCell {
        int tab = 0;
        std::int64_t id64 = 0;
    };

    /// The tabs' first choice and the stack asked for, a moment after entering.
    void start();
    bool isChooser() const { return args.hero_id || args.is_fenjie; }
    /// Where the selection frame leaves from for its next cell.
    std::optional<Vec2> selectionFrom();
    void glideSelection(int place, std::optional<Vec2> from);
    void initTabs(Ref<Node> root);
    void onTabChanged(int chosen);
    /// The stacks of the tab shown, in the order laid out, as the items' records have them now.
    Records<LogicMsg_pb::ItemInfo> tab_items() const;
    /// The places of the tab shown, from its stacks.
    std::vector<bag::BagCell> cells() const;
    void fillCell(Widget& cell, const bag::BagCell& place);
    bool isTicked(const bag::BagCell& place) const;
    bool isSplitTicked(std::int64_t id) const;
    void onItemClick(const bag::BagCell& place, int index);
    void selectStack(int item_id);

    BagArgs args;
    bag::BagMode mode;
    int tab = 0;
    std::optional<LastCell> last_cell;
    /// The accessory units ticked, in tap order.
    std::vector<bag::BagCell> select_star;
    /// The tutorial's step on carrier experience points at the first such cell only.
    bool carrier_exp_guided = false;

    Ref<Grid> grid;
    Ref<RankButtonManager> tabs;
    Ref<BagDetail> detail_node;
    Ref<TopBar> top_bar;
};

}  // namespace korvane
