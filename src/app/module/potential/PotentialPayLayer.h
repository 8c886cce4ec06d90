#pragma once

#include <optional>
#include <vector>

#include "app/comm/CostEntry.h"
#include "app/face/PopupLayer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace korvane {

/// What the pop-ups that pay for a potential step share: the row of material items with their counts, kept current
/// while the pop-up stands, and the ways to obtain one of them, which slides in beside it.
class PotentialPayLayer : public PopupLayer {
protected:
    explicit PotentialPayLayer(PopupOptions options) : PopupLayer(options) {}
    void onExit() override;

    /// Lays the items of a price into `panel`, centred, each named "item_" and its id.
    void drawItems(Ref<Node> panel, const std::vector<CostEntry>& items, bool animate);
    /// Reads the bag again and recolours the counts; the first short item, if any.
    std::optional<CostEntry> refreshItems();
    /// Opens, or moves to this item, the ways to obtain it beside the pop-up. With `always`, also for an item that
    /// is not short, and without an open panel.
    void openWays(const CostEntry& item, bool always);
    /// After a refusal: the ways for the first short item or, with a panel open, for the first item.
    void waysAfterRefusal();
    void closeWays();
    /// The open ways to obtain an item turn to another item.
    virtual void onWaysSwitched() {}
    /// A tap on an item of the price opens its ways when it is short, or turns an open panel to it.
    virtual void onItemTap(const CostEntry& item) { openWays(item, false); }

    Ref<Node> background;
    std::vector<CostEntry> cost_items;

private:
    Ref<Node> panel_items;
    Ref<Node> acc_popup;
    Ref<Node> marker;
    std::optional<double> first_x;
    int ways_item = 0;
};

}  // namespace korvane
