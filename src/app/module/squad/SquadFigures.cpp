/*
 * Stands the squad screen's figures in their slots, one arrival at a time. Queued units wait in a
 * list until createArmature takes the front one, clears its slot, and gets its figure from the
 * cache or builds it on the spot. The figure then fades in under a beam and drives itself with
 * timed movements. Queue, clear and lookup work together because each slot holds one figure under
 * a common name.
 */
#include "app/module/squad/SquadFigures.h"

#include "app/csv/rows/ArmatureRow.h"
#include "app/global/CarrierManager.h"
#include "app/global/HeroManager.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/HeroFigure.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using Unit = SquadFigures::Unit;
using enum SquadFigures::Kind;

// createArmature, clear and figureIn find a slot's figure by this name alone, so whatever stands a
// figure must set it.
constexpr auto kFigureName = "my_armature";
constexpr auto kSpareCarrier = "yongbingtanke1";
constexpr auto kIdle = "stand_090_01";
constexpr auto kInterest = "stand_090_02";
constexpr auto kAttack = "attack_090_02";

constexpr int kFigureZ = 2;
constexpr double kHeroScale = 1.5;
/// The beam comes down first.
constexpr double kBeamLead = 0.2;
constexpr double kFadeIn = 0.5;
constexpr int kShotsInBurst = 3;

std::string resourceName(Unit unit) {
    if (unit.kind == Hero) return csv<MercenaryRow>(state::hero().getHero(unit.id)->mercenary_id())->resource_name();
    return CarrierManager::getCarrierArmature(state::carrier().getCarrierInfo(unit.id)->carrier_id()).resource_name;
}

Ref<Armature> build(Unit unit) {
    using namespace helper::armature;
    if (unit.kind == Hero) return createHero(unit.id);
    const auto row = getConfig(resourceName(unit));
    // A carrier with no config row, or whose row yields no figure, falls back to the spare model.
    const auto figure = row ? createByConfig(row) : nullptr;
    return figure ? figure : createByName(kSpareCarrier);
}

void beam(Node& slot, double y, double scale) {
    const auto light = helper::animation::createByName("pass_obj_show", {act::remove()});
    light->pos(slot.size().width / 2 + 15, y).scale(scale).addTo(slot, kFigureZ + 1);
}

// Plays the interest movement once and books the next round; the handler set in standHero returns
// the hero to idle.
void interestCycle(Ref<Armature> hero) {
    hero->play(kInterest, false);
    hero->perform([hero] { interestCycle(hero); }, runtime().random.between(5, 9));
}

void attackCycle(Ref<Armature> carrier) {
    carrier->play(kAttack, true);
    carrier->perform([carrier] { attackCycle(carrier); }, runtime().random.between(8, 12));
}

void standHero(Ref<Armature> hero, Node& slot, double delay) {
    hero->onMovement([](Armature& figure, MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::Complete && movement == kInterest) figure.play(kIdle, true);
    });
    hero->play(kIdle, true).stop().name(kFigureName).pos(slot.size().width / 2, 100).addTo(slot, kFigureZ);
    // Invisible and with no width until the delay is over, so the hero seems to unfold out of the
    // beam.
    hero->opacity(0).scale(0, kHeroScale);
    hero->run(act::sequence({act::delay(delay), act::spawn({act::fadeIn(kFadeIn), act::scaleTo(0.2, kHeroScale)}),
                             act::call([hero] { interestCycle(hero); })}));
    beam(slot, 244, 1);
}

void standCarrier(Ref<Armature> carrier, Node& slot) {
    struct Burst {
        int shots = 0;
    };
    carrier->onMovement([](Armature& figure, MovementEvent event, const std::string& movement) {
        if (event != MovementEvent::LoopComplete || movement != kAttack) return;
        // The count runs on from burst to burst, so idle returns at loops 3, 6, 9 and so on.
        if (++figure.state<Burst>().shots % kShotsInBurst == 0) figure.play(kIdle, true);
    });
    // An aircraft is anchored at its middle.
    carrier->play(kIdle, true).name(kFigureName).anchor(0.5, 0).pos(slot.size().width / 2, 40).addTo(slot, kFigureZ);
    carrier->opacity(0).run(
        act::sequence({act::delay(kBeamLead), act::fadeIn(kFadeIn), act::call([carrier] { attackCycle(carrier); })}));
    beam(slot, 250, 1.48);
}

}  // namespace

void SquadFigures::cache(Unit unit) {
    // Units that share a resource name share one entry, and a later call replaces the earlier
    // figure.
    armature_caches[resourceName(unit)] = build(unit);
}

Ref<Armature> SquadFigures::take(Unit unit) {
    // Extracting empties the entry, so a second unit with the same name gets a newly built figure.
    const auto cached = armature_caches.extract(resourceName(unit));
    return cached ? Ref<Armature>(cached.mapped()) : build(unit);
}

void SquadFigures::queue(Unit unit, Ref<Node> slot) {
    armature_node_list.push_back({unit, std::move(slot)});
}

void SquadFigures::createArmature() {
    if (armature_node_list.empty()) return;
    // A copy, since pop_front destroys the arrival it came from.
    const auto [unit, slot] = armature_node_list.front();
    armature_node_list.pop_front();
    slot->removeChild(kFigureName);
    const auto figure = take(unit);
    if (!figure) return;
    unit.kind == Hero ? standHero(figure, *slot, kBeamLead) : standCarrier(figure, *slot);
}

void SquadFigures::clear(Ref<Node> slot) {
    // Without this, a later createArmature would fill the emptied slot again.
    std::erase_if(armature_node_list, [&](const Arrival& arrival) { return arrival.slot == slot; });
    slot->removeChild(kFigureName);
}

Ref<Armature> SquadFigures::figureIn(Ref<Node> slot) {
    return slot->child<Armature>(kFigureName);
}

void SquadFigures::moveHero(Ref<Armature> figure, Ref<Node> slot) {
    standHero(std::move(figure), *slot, 0);
}

}  // namespace korvane
