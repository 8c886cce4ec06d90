#pragma once

#include "app/face/PopupLayer.h"

namespace korvane {

/// A normal node at its highest level: its name and what all its levels add.
class PotentialNodeOpen : public PopupLayer {
public:
    PotentialNodeOpen(int potential_id, int node, int level);
};

}  // namespace korvane
