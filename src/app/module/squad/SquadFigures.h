#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "app/Prelude.h"
#include "engine/animation/Armature.h"

namespace korvane {

/// The figures that stand in the slots of the squad screen. Building one is slow, so the first are made ahead of time,
/// and all arrive one by one.
class SquadFigures {
public:
    enum class Kind { Hero, Carrier };
    struct Unit {
        Kind kind;
        std::int64_t id;
    };

    /// Builds the figure now, for one later use.
    void cache(Unit unit);
    /// The unit's figure will replace the one in the slot.
    void queue(Unit unit, Ref<Node> slot);
    /// Puts the next figure of the queue into its slot.
    void createArmature();
    /// Takes away what stands in the slot, and what was on its way there.
    void clear(Ref<Node> slot);

    static Ref<Armature> figureIn(Ref<Node> slot);
    /// Brings a hero's figure over from another slot.
    static void moveHero(Ref<Armature> figure, Ref<Node> slot);

private:
    struct Arrival {
        Unit unit;
        Ref<Node> slot;
    };

    Ref<Armature> take(Unit unit);

    std::deque<Arrival> armature_node_list;
    /// By resource name.
    std::map<std::string, Kept<Armature>> armature_caches;
};

}  // namespace korvane
