#pragma once

#include "app/csv/rows/PotentialNodeRow.h"
#include "app/face/PopupLayer.h"

namespace korvane {

/// A normal node at its highest level: its name and what all its levels add.
class PotentialNodeOpen : public PopupLayer {
public:
    PotentialNodeOpen(int potential_id, int node, int level);

    /// Fills a panel's `img_name` with the node's attribute and `atlas_power` with what its levels add, centred in
    /// reading order.
    static void drawBonus(Ref<Node> panel, const PotentialNodeRow& row, int level);
};

}  // namespace korvane
