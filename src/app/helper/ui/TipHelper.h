#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/ui/Bubble.h"

/// What the tooltips of items, equipment and guns say: `bubble(icon, helper::tip::item(id))`.
namespace korvane::helper::tip {

/// The name and the description; for equipment, its attributes, its set and the player's own copy.
BubbleContent item(int item_id);
/// The name and the description, whatever the item.
BubbleContent description(const ItemRow& item);

struct SuitBonus {
    int suit_id = 0;
    /// Of pieces worn.
    int count = 0;
    /// Which of that count's bonuses, from 1 to 3.
    int number = 1;
    /// The bonus for the pieces' quality, in place of a numbered one.
    bool special = false;
    /// Repeats the colour tag before each part.
    bool tagged = false;
};

/// One bonus of an equipment set as markup; empty when the set has none there.
std::string getSuitAttrs(const SuitBonus& bonus);

struct GunTipOptions {
    /// The instance whose level and attributes are shown.
    std::optional<std::int64_t> owned_id;
    /// Looks among the guns of the player being viewed.
    bool other = false;
};

/// A modal sheet of the gun's properties and sets; an empty bubble for a missing row.
BubbleContent gun(const GunRow& row, const GunTipOptions& options = {});
BubbleContent gun(int gun_id, int star, const GunTipOptions& options = {});

}  // namespace korvane::helper::tip
