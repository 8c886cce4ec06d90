#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/WorldBoss.pb.h"
#include "engine/base/Scheduler.h"

namespace korvane {

/// Backing one of the boss's candidates before the fight opens. Once the player has backed one, or the preparing is
/// over, every card is decided: the backed one marked, the others greyed. It shows itself when the server's clock is
/// known, and goes when the candidates cannot be had.
class DamageQuiz : public PopupLayer {
public:
    static constexpr auto kName = "damage_quiz";

    /// Without the boss, support counts as closed.
    explicit DamageQuiz(std::optional<LogicMsg_pb::BossInfo> boss);

protected:
    void onEnter() override;

private:
    void onCandidates(const LogicMsg_pb::AccountIDNameNumList& list);
    void onSupport(const Base_pb::Int64ID& backed);
    void draw();
    void tick();
    bool closed() const;

    Ref<Node> root;
    std::optional<LogicMsg_pb::BossInfo> boss;
    std::optional<std::vector<LogicMsg_pb::AccountIDNameNum>> candidates;
    std::optional<std::int64_t> clock_offset;
    bool decided_for_good = false;
    Timer ticker;
    Request<LogicMsg_pb::AccountIDNameNumList> list_request;
    Request<Base_pb::Int64ID> support_request;
};

}  // namespace korvane
