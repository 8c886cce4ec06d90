#pragma once

#include <array>
#include <optional>

#include "app/comm/PetGrowth.h"
#include "app/face/PopupLayer.h"
#include "app/helper/links/ArsenalArgs.h"
#include "engine/base/Scheduler.h"

namespace korvane {

struct Reply;

/// The map of the three adventure spots: locked, open, running with its clock, or ended and waiting to be collected.
/// It draws each list of adventures that the server sends, which it asks for as it opens and when a running one is due.
class PetBao : public PopupLayer {
public:
    PetBao();

protected:
    void onEnter() override;

private:
    struct Spot {
        Ref<Node> node;
        int map_index = 0;
        PetGrowth::SpotState state = PetGrowth::SpotState::Locked;
        std::optional<LogicMsg_pb::AdventureInfoEvent> adventure;
        /// The server second at which the spot last asked about its adventure once its clock ran out: it asks once a
        /// second until a list says that the adventure has ended.
        std::optional<std::int64_t> asked_at;
    };

    void placeSpots();
    void fresh(const LogicMsg_pb::AdventureInfoEventList& list);
    void onIntervalTime();
    void onSpot(int spot);
    void onBack();

    Ref<Node> root;
    std::array<Spot, PetGrowth::kSpots> spots;
    LogicMsg_pb::AdventureInfoEventList adventures;
    bool placed = false;
    Timer timer;
    // Its reply is heard with those that others asked for.
    Request<> adventure_list;
    /// The set-up pop-up's start, which it sends as it closes.
    Request<> start;
};

}  // namespace korvane
