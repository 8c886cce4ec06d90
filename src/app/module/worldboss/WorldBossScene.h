#pragma once

#include <cstdint>
#include <optional>

#include "app/face/Request.h"
#include "app/helper/links/WorldBossArgs.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/WorldBoss.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"

namespace korvane {

class HeroMoveLayer;

/// The shared map of the daily world boss. Every player present walks on it; walking the own figure into the
/// portal's circle asks for a battle, which the server starts with its battle-start push. Around the map stand the
/// player's panel, the boss's name and health, the event's countdown and the player's own wait.
class WorldBossScene : public Layer {
public:
    explicit WorldBossScene(WorldBossArgs args);

    /// The own figure's screen position, from the map while the player steers.
    void checkPortal(Vec2 world);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onServerTime(std::int64_t server_now);
    void onBossInfo(const LogicMsg_pb::BossInfo& info);
    void onHealth(const Base_pb::Int64ID& health);
    void showHealth();
    void showLord();
    void showBuff();
    void showPanel();
    void tick();
    bool isLord() const;
    void checkBadge();

    void onInspire();
    void onReply();
    void onQuick();

    Ref<Node> root;
    Ref<HeroMoveLayer> map_layer;
    Ref<Node> lord_marker;
    std::optional<LogicMsg_pb::BossInfo> boss;
    /// From the last health reply; the boss's maximum until the first.
    std::optional<std::int64_t> health;
    std::optional<std::int64_t> clock_offset;
    bool in_portal = false;
    Timer ticker;
    Timer health_poll;
    /// Asks for the boss until it is refused; after that, the same without a word.
    Request<LogicMsg_pb::BossInfo> info_request;
    Request<LogicMsg_pb::BossInfo> info_again;
    bool boss_refusal_told = false;
    Request<Base_pb::Int64ID> health_request;
    Request<> enter_battle;
    Request<> buff_request;
    Request<> recover_request;
};

}  // namespace korvane
