#pragma once

#include <vector>

#include "app/component/RecordPages.h"
#include "app/face/PopupLayer.h"
#include "app/helper/links/ShopArgs.h"

namespace korvane {

class PageArrow;

/// The items that a chest shows in its preview for a player of that level, in the order of their places in the chest
/// table; a place that no row fills at that level leaves no gap.
std::vector<int> chestPreviewItems(int type, int level);

/// What a chest can give, as item icons on pages of ten.
class TreasurePre : public PopupLayer {
public:
    static constexpr int kPerPage = 10;
    /// A page's items.
    using Pages = RecordPages<std::vector<int>>;

    explicit TreasurePre(TreasurePreArgs args);

    const std::vector<int>& items() const { return list_item; }
    int pageCount() const { return page_count; }

protected:
    void onEnter() override;

private:
    void init();
    /// The items to show: the given list after its first entry, or the chest's for the player's level.
    std::vector<int> previewItems() const;
    /// Shows the items again after a write of the player's record that changes them, on the page that stood.
    void onPlayerChange();
    void showItems(std::vector<int> items);
    void showPage();
    /// Makes a page's icons; pages are made as they come into view.
    void fillPage(Widget& sheet, const std::vector<int>& items, int page);
    void onPageTurn();
    void onBtnArrow(bool is_left);
    Ref<Node> getItem(int item_id) const;

    int type;
    std::vector<DrawnItem> reward_list;
    std::vector<int> list_item;
    int page_count = 0;
    Ref<Pages> pageview;
    Ref<PageArrow> page_arrow;
};

}  // namespace korvane
