#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "app/Prelude.h"
#include "engine/widget/Image.h"

namespace LogicMsg_pb {
class ItemInfo;
}

namespace korvane {

/// `createItemIcon(id, {.count = 3, .max = 10, .tip = true})`.
struct ItemIconOptions {
    enum class Light { None, Normal, Strong };

    /// A number, or a ready text such as "1~3".
    std::optional<std::variant<std::int64_t, std::string>> count;
    /// Shown behind the count: "3/10".
    std::optional<std::int64_t> max;
    /// A press shows the item's tooltip.
    bool tip = false;
    /// Circles round the frame of `createItemIcon`.
    Light light = Light::None;
    /// Shows the name below the cell, at `name_size` or else at the usual size.
    bool name = false;
    std::optional<double> name_size;
    /// A shine passes over the cell once.
    bool cost_animation = false;
};

}  // namespace korvane

/// The standard cell of an item: a quality frame around "img_icon", "label_num", "label_name" and "level_tag".
namespace korvane::helper::component {

/// An id without a row is logged and gives a cell without a picture, so that the rest of its list is still drawn.
Ref<Image> createItemIcon(int item_id, const ItemIconOptions& options = {});
/// Fills a frame of the caller's, and returns "img_icon"; empty for an id without a row. Filling it again changes the
/// picture and the level tag, and keeps the count, name and tooltip that it has.
Ref<Image> addItemIcon(Ref<Node> cell, int item_id, const ItemIconOptions& options = {});

struct ItemImgOptions {
    /// The name and the description, on a press.
    bool tip = true;
    /// A new one unless given.
    Ref<Image> image;
};

/// The bare picture of an item; logged and without a picture for an id without a row.
Ref<Image> createItemImg(int item_id, const ItemImgOptions& options = {});
/// The frame that is laid over a chosen cell.
Ref<Node> createItemSelect();
/// Moves that frame onto the cell, which it rings from then on, in `seconds`.
void moveItemSelect(const Ref<Node>& frame, const Node& cell, double seconds);

/// The count that the bag's cell of a stack shows: none for a piece of equipment, which stands one to a stack, and
/// none for a record that names only its item, as a worn accessory's does.
std::optional<std::int64_t> stackCount(const LogicMsg_pb::ItemInfo& stack);

}  // namespace korvane::helper::component
