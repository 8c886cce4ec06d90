#pragma once

#include <cstdint>

#include "app/Prelude.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// A viewed player's hero, read-only: his figure, grades, power and attributes, and the guns he carries.
class OtherHeroSheet : public Panel {
public:
    explicit OtherHeroSheet(std::int64_t hero_id);
};

}  // namespace korvane
