#pragma once

#include <algorithm>

#include "app/config/Module.h"
#include "app/csv/Row.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/hints/red/RedManager.h"

/// What the files of rules share.
namespace korvane::red_rules {

using std::ranges::any_of;

inline const PlayerManager& player() {
    return state::player();
}

inline bool holds(int item_id, int count) {
    return state::item().getItemNum(item_id) >= count;
}

/// Whether the player's level has opened a feature. Nothing is shown when it has not.
bool isOpen(Module feature);
/// Whether a hero's equipment in one of the four regular slots can be bettered.
bool hasEquipmentToTend(std::int64_t hero_id);

}  // namespace korvane::red_rules
