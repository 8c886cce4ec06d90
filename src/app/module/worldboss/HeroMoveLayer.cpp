/*
 * Runs a shared map on which each account is an animated figure, kept by account id. Server
 * notices add, remove and walk the figures; the player's own is driven by touch instead. While a
 * finger is down, the stick gives a step, and a timer turns it into a clamped target that starts
 * the walk, glides the map and is told to the server. A second, faster timer reports where the
 * figure really is. Lifting the finger stops all of this and sends the final position. Walks and
 * glides carry tags, so a new one replaces the old.
 */
#include "app/module/worldboss/HeroMoveLayer.h"

#include <string>

#include "app/config/Colors.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/worldboss/JoyStick.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace worldboss;

constexpr double kStepSeconds = 0.2;
// Four checks fall within one step of 0.2 seconds, so the listener also hears of places passed
// between two targets.
constexpr double kCheckSeconds = 0.05;
constexpr double kRunSpeed = 1.5;
constexpr Vec2 kStripPos{425, 105};
constexpr int kStripZ = 10000;
// A figure lower on the map is drawn in front: at y 100 it gets 1899, at y 300 only 1699.
constexpr int kDepthBase = 1999;
/// Behind every figure, whose draw order is above 1999 less the map's height.
constexpr int kBackZ = 0;
constexpr double kNameGap = 10;
constexpr double kNameSize = 20;
/// Figures are drawn smaller on this map, so that their heads stay below the walk bounds' top where the portal is.
constexpr double kFigureScale = 0.6;
constexpr Vec2 kStickDock{145.5, 143};
constexpr int kWalkTag = 71;
constexpr int kGlideTag = 72;
constexpr auto kStandOnce = "stand_090_02";
constexpr auto kIdle = "stand_090_01";
constexpr auto kRun = "run_090_01";

Vec2 posOf(const Base_pb::Position& pos) {
    return {pos.x(), pos.y()};
}

}  // namespace

HeroMoveLayer::HeroMoveLayer(OnPosition position, Ref<Node> map, std::vector<Decoration> decorations, Bounds walk,
                             Ref<Node> strip)
    : on_position(std::move(position)),
      map_image(std::move(map)),
      bounds(walk),
      enter(this, PLAYER_ENTER_MAP, &HeroMoveLayer::onEnterMap) {
    name("HeroMoveLayer");
    addChild(map_image);
    map_image->anchor({0.5, 0.5});
    if (strip) map_image->addChild(strip->anchor({0.5, 0}).pos(kStripPos), kStripZ);
    // The stick only stores the step; moveStep applies it at its own pace, however often the stick
    // reports.
    stick = add<JoyStick>(owned(this, [this](Vec2 v, double) { step = stepOf(v); }));
    size(screenSize());
    touchable(true);
    addToBack(decorations);
    hear<LogicMsg_pb::MapUnit>(UNIT_ENTER_VIEW_NOTIFY, this, &HeroMoveLayer::addUnit);
    hear<LogicMsg_pb::UnitLeaveViewNotify>(UNIT_LEAVE_VIEW_NOTIFY, this,
                                           [this](const auto& left) { removeUnit(left.account_id()); });
    hear<LogicMsg_pb::UnitMoveNotifyList>(UNIT_MOVE_NOTIFY, this, &HeroMoveLayer::onMoves);
}

void HeroMoveLayer::onEnter() {
    Layer::onEnter();
    // The layer covers the screen from its corner, so the stick's centre stands at these screen points.
    stick->pos(kStickDock);
    map_image->pos(screenSize().at({0.5, 0.5}));
    step = {};
    // Walking changes a figure's height on the map without any call here, so the draw order is
    // worked out anew each frame.
    runtime().scheduler.eachFrame(this, [this](double) {
        for (auto& [id, figure] : figures) {
            if (figure.body) figure.body->zOrder(kDepthBase - static_cast<int>(figure.body->pos().y));
        }
    });
}

void HeroMoveLayer::onExit() {
    // The layer may leave while a finger is still down. Without this the timers could go on moving
    // the figure and sending positions.
    move_timer.cancel();
    check_timer.cancel();
    Layer::onExit();
}

void HeroMoveLayer::enterMap(int map_id) {
    enter.send(PROTO<Base_pb::Int32ID>(map_id));
}

void HeroMoveLayer::addToBack(const std::vector<Decoration>& decorations) {
    for (const auto& [node, at] : decorations) {
        if (!node) continue;
        if (at) node->pos(*at);
        map_image->addChild(node, kBackZ);
    }
}

Ref<Armature> HeroMoveLayer::figure(std::int64_t account_id) const {
    const auto found = figures.find(account_id);
    return found == figures.end() ? Ref<Armature>() : found->second.body;
}

void HeroMoveLayer::onEnterMap(const LogicMsg_pb::MapObjects& objects) {
    // Accounts that are not in the reply keep their figures; only the listed ones are added or
    // replaced.
    for (const auto& unit : objects.player_list().list()) addUnit(unit);
}

// Builds a figure at its reported position and starts it towards its target, so someone met
// halfway goes on walking. A hero without a row is dropped before the old figure is touched; if
// the figure itself cannot be created, the old one is already gone.
void HeroMoveLayer::addUnit(const LogicMsg_pb::MapUnit& unit) {
    const auto& info = unit.unit_info();
    const auto row = csv<MercenaryRow>(info.hero_id());
    if (!row) return;
    const auto account_id = info.account_id();
    // An account seen again takes the place of its old figure, so that no ghost stays behind.
    removeUnit(account_id);
    const auto body = helper::armature::createByName(
        row->resource_name(), {[this, account_id](Armature& self, MovementEvent event, const std::string& movement) {
            // The standing movement plays once and then passes into the looping idle. Other
            // movements ending here change nothing.
            if (event == MovementEvent::Complete && movement == kStandOnce) self.play(kIdle, true);
        }});
    if (!body) return;
    const bool is_own = account_id == state::player().account_id();
    const auto label = make<Text>(info.name());
    label->fontSize(kNameSize).color(is_own ? COLOR_GREEN : COLOR_GOLDEN);
    label->name("name");
    // Undoes the figure's scale, so the name keeps its size: 1 / 0.6 on the label times 0.6 on the
    // body gives 1. The gap below is divided for the same reason: about 16.7 inside the figure is
    // 10 on the map.
    label->anchor({0.5, 0.5}).scale(1 / kFigureScale);
    body->addChild(label);
    body->scale(kFigureScale);
    // The name stands above the feet, whatever the figure's own anchor.
    label->pos(body->size().width * body->anchor().x, body->size().height + kNameGap / kFigureScale);
    body->play(kStandOnce, false);
    helper::armature::changeWeapon(body, info.gun_id());
    base_speed = body->speed();
    body->pos(posOf(unit.action().pos()));
    body->zOrder(kDepthBase - static_cast<int>(body->pos().y));
    body->name(std::to_string(account_id));
    map_image->addChild(body);
    // Must be stored before walkTo, which finds the figure by its account id and does nothing for
    // an unknown one.
    figures[account_id] = Figure{body, unit, false};
    if (is_own) {
        // The map first jumps to where the figure stands, then glides along with its walk to the
        // target.
        moveCamera(posOf(unit.action().pos()), false);
        moveCamera(posOf(unit.action().target_pos()), true);
    }
    walkTo(account_id, posOf(unit.action().target_pos()));
}

void HeroMoveLayer::removeUnit(std::int64_t account_id) {
    const auto found = figures.find(account_id);
    if (found == figures.end()) return;
    if (found->second.body) found->second.body->removeFromParent();
    figures.erase(found);
}

void HeroMoveLayer::onMoves(const LogicMsg_pb::UnitMoveNotifyList& moves) {
    const auto own_id = state::player().account_id();
    for (const auto& move : moves.list()) {
        // The player's figure has already been moved by the stick; following its own echo would
        // pull it back to an older target.
        if (move.account_id() == own_id) continue;
        walkTo(move.account_id(), posOf(move.target_pos()));
    }
}

// Starts a walk from wherever the figure is now, dropping one still under way. The time follows
// from the distance, so the speed is the same for near and far targets.
void HeroMoveLayer::walkTo(std::int64_t account_id, Vec2 target) {
    const auto found = figures.find(account_id);
    if (found == figures.end() || !found->second.body) return;
    auto& figure = found->second;
    const auto body = figure.body;
    // Stopping the old sequence also drops its closing call, which would otherwise end the run in
    // the middle of the new walk.
    body->stop(kWalkTag);
    const Vec2 from = body->pos();
    const double seconds = (target - from).length() / kWalkSpeed;
    body->run(act::sequence({act::moveTo(seconds, target), act::call([this, account_id] {
                                 // The figure is looked up again at the end of the walk, since the
                                 // account may have left or been replaced meanwhile.
                                 if (const auto found = figures.find(account_id); found != figures.end()) {
                                     stopFigure(found->second);
                                 }
                             })}),
              kWalkTag);
    body->speed(base_speed * kRunSpeed);
    // While the stick is held a new walk starts every 0.2 seconds; the flag keeps the running
    // movement from starting over each time.
    if (!figure.running) {
        figure.running = true;
        body->play(kRun, true);
    }
    // A purely vertical walk keeps the present facing. The absolute value makes the sign depend on
    // the direction alone: a figure at -0.6 turning right gets 0.6, and turning left again gets
    // -0.6.
    if (target.x != from.x) {
        const double facing = target.x > from.x ? 1 : -1;
        body->scaleX(facing * std::abs(body->scaleX()));
        // A mirrored figure mirrors its name again, so that it reads.
        if (const auto label = body->child("name")) label->scaleX(facing / kFigureScale);
    }
}

void HeroMoveLayer::stopFigure(Figure& figure) {
    // A figure already standing is left alone, so stopping twice does not restart its standing
    // movement.
    if (!figure.running || !figure.body) return;
    figure.running = false;
    figure.body->speed(base_speed);
    figure.body->play(kStandOnce, false);
}

void HeroMoveLayer::moveCamera(Vec2 point, bool glide) {
    const auto screen = screenSize();
    // The screen's centre in the map's own coordinates, which depend on where the map is at this
    // moment, even in the middle of a glide.
    const Vec2 centre = map_image->toLocal(toWorld(screen.at({0.5, 0.5})));
    const auto target = cameraPos(map_image->pos(), centre, point, map_image->size(), screen);
    map_image->stop(kGlideTag);
    if (!glide) {
        map_image->pos(target);
        return;
    }
    // The glide moves at the walking speed, so the map keeps pace with the figure.
    map_image->run(act::moveTo((target - map_image->pos()).length() / kWalkSpeed, target), kGlideTag);
}

TouchClaim HeroMoveLayer::claimTouch(const Touch& touch) {
    stick->setPos(touch.pos);
    // A touch that begins before the last one was released must not leave two sets of timers
    // running.
    move_timer.cancel();
    check_timer.cancel();
    move_timer = runtime().scheduler.every(this, kStepSeconds, [this] { moveStep(); });
    check_timer = runtime().scheduler.every(this, kCheckSeconds, [this] { checkPosition(); });
    // The first step is taken at once; the timer would only bring it after 0.2 seconds.
    moveStep();
    return TouchClaim::Swallow;
}

void HeroMoveLayer::followTouch(const Touch& touch) {
    // Every phase other than a move, a cancelled touch included, ends the walk.
    if (touch.phase == TouchPhase::Moved) return stick->setPos(touch.pos);
    release();
}

void HeroMoveLayer::release() {
    move_timer.cancel();
    check_timer.cancel();
    step = {};
    stick->resetPos();
    auto* figure = own();
    if (!figure) return;
    // This cuts the walk short, so its closing call never runs and the figure is stopped by hand
    // below.
    figure->body->stop(kWalkTag);
    map_image->stop(kGlideTag);
    // Sends where the figure really stopped. The last position sent was the target of a step it
    // may not have reached.
    sendMove(figure->body->pos());
    stopFigure(*figure);
}

void HeroMoveLayer::moveStep() {
    auto* figure = own();
    if (!figure || (step.x == 0 && step.y == 0)) return;
    const auto box = figure->body->box();
    // The step is added to the present position, not to the last target, so unfinished steps do
    // not pile up. The figure's size goes into the clamp along with the walk bounds.
    const auto target = clampTarget(figure->body->pos() + step, {box.width, box.height}, bounds);
    walkTo(figure->unit.unit_info().account_id(), target);
    moveCamera(target, true);
    sendMove(target);
}

void HeroMoveLayer::checkPosition() {
    auto* figure = own();
    // Without a listener, or before the player's own figure has been added, there is nothing to
    // report.
    if (!figure || !on_position) return;
    on_position(map_image->toWorld(figure->body->pos()), figure->body->worldBox());
}

// Gives null until the player's own unit has been added, so callers must test it. The pointer
// leads into the stored figures and must not be kept past a removal.
HeroMoveLayer::Figure* HeroMoveLayer::own() {
    const auto found = figures.find(state::player().account_id());
    return found == figures.end() || !found->second.body ? nullptr : &found->second;
}

void HeroMoveLayer::sendMove(Vec2 pos) {
    Base_pb::Position position;
    position.set_x(static_cast<float>(pos.x));
    position.set_y(static_cast<float>(pos.y));
    tell(PLAYER_MOVE, position);
}

}  // namespace korvane
