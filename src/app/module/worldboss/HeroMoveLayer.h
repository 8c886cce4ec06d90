#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/face/Request.h"
#include "app/module/worldboss/WorldBossRules.h"
#include "app/protobuf/logic/WorldBoss.pb.h"
#include "engine/animation/Armature.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"

namespace korvane {

class JoyStick;

/// The walkable map of the world boss: a figure for every player in view, the own one steered by a touch held
/// anywhere, whose direction runs from the stick's centre to the finger. The camera follows the own figure; while
/// the player steers, the own figure's place goes to the server every step and to `on_position` every twentieth of a
/// second.
class HeroMoveLayer : public Layer {
public:
    /// The own figure's screen position and its box.
    using OnPosition = Answer<void(Vec2, Rect)>;
    using Decoration = std::pair<Ref<Node>, std::optional<Vec2>>;

    HeroMoveLayer(OnPosition on_position, Ref<Node> map, std::vector<Decoration> decorations, worldboss::Bounds bounds,
                  Ref<Node> strip);

    /// Joins the map; its reply brings the figures.
    void enterMap(int map_id);
    /// Behind the figures.
    void addToBack(const std::vector<Decoration>& decorations);

    Ref<Node> map() const { return map_image; }
    /// The figure of an account, if it is shown.
    Ref<Armature> figure(std::int64_t account_id) const;
    std::size_t figureCount() const { return figures.size(); }

protected:
    void onEnter() override;
    void onExit() override;
    TouchClaim claimTouch(const Touch& touch) override;
    void followTouch(const Touch& touch) override;

private:
    struct Figure {
        Ref<Armature> body;
        LogicMsg_pb::MapUnit unit;
        bool running = false;
    };

    void onEnterMap(const LogicMsg_pb::MapObjects& objects);
    void addUnit(const LogicMsg_pb::MapUnit& unit);
    void removeUnit(std::int64_t account_id);
    void onMoves(const LogicMsg_pb::UnitMoveNotifyList& moves);
    void walkTo(std::int64_t account_id, Vec2 target);
    void stopFigure(Figure& figure);
    void moveCamera(Vec2 point, bool glide);
    void moveStep();
    void checkPosition();
    void release();
    Figure* own();
    void sendMove(Vec2 pos);

    OnPosition on_position;
    Ref<Node> map_image;
    Ref<JoyStick> stick;
    worldboss::Bounds bounds;
    std::map<std::int64_t, Figure> figures;
    Vec2 step;
    double base_speed = 1;
    Timer move_timer;
    Timer check_timer;
    Request<LogicMsg_pb::MapObjects> enter;
};

}  // namespace korvane
