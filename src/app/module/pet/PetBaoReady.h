#pragma once

#include <optional>

#include "app/face/PopupLayer.h"
#include "app/helper/links/ArsenalArgs.h"

namespace korvane {

/// Sets an adventure up: up to three pets, a duration and a strategy; Go starts it and closes.
class PetBaoReady : public PopupLayer {
public:
    explicit PetBaoReady(PetBaoReadyArgs args);

    /// The `cost_time` of duration node 1 to 3, and the `strategy` of strategy node 1 to 3.
    static int durationOf(int node);
    static int strategyOf(int node);

private:
    void choose(Ref<Node> marker, Ref<Node> node);
    void onPetSlot();
    void freshFight(const std::optional<PetSlots>& slots);
    void onBtnGo();
    void onBtnCancel();

    int map_index;
    SendThrough<> start;
    std::vector<std::int64_t> hunting;
    PetSlots chosen;
    int cost_time = 1;
    int strategy = 0;
    std::int64_t power_total = 0;
    Ref<Node> root;
    Ref<Node> time_marker;
    Ref<Node> skill_marker;
};

}  // namespace korvane
