#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/helper/links/HeroArgs.h"
#include "engine/widget/Image.h"

namespace korvane {

class BagExp;

/// Feeding experience: a strip of every experience item of the kind with what each holds and gives, over the
/// picker of the units that eat them. An item the player has none of offers to buy one.
class HeroExp : public PopupLayer {
public:
    explicit HeroExp(HeroExpArgs args);

    /// The picker has spent items of a stack, down to `count`.
    void updateItemNum(std::int64_t stack_id, int count);

protected:
    void onPopClose() override { onBtnClose(); }

private:
    struct ItemCell {
        int item_id = 0;
        Ref<Widget> cell;
        /// The count that the label showed last from a push.
        int count = 0;
        std::int64_t stack_id = 0;
    };

    void addAllItems(std::optional<int> default_item);
    void itemModeCheck(ItemCell& item);
    void moveSelectBox(ItemCell& item);
    void onItemClick(int index);
    void onItemsChanged();
    void onBtnClose();

    HeroExpArgs args;
    Ref<BagExp> bag_exp;
    std::vector<ItemCell> items;
    std::optional<std::size_t> cur_item;
    Ref<Image> select_box;
};

}  // namespace korvane
