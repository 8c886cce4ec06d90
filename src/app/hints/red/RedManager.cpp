/*
 * Decides whether a button gets a badge and puts it there or takes it away. A `RedQuery` passes
 * first through the tutorial gate of its code, then through its rule, and both must say yes. The
 * node form of `checkRed` hands that answer to `addRed` and then to the node's listener. No answer
 * is kept, so each call works it out afresh.
 */
#include "app/hints/red/RedManager.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "app/global/GlobalObj.h"
#include "app/global/HeroManager.h"
#include "app/hints/guide/GuideManager.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

namespace Kind = RedTypes;

constexpr auto kBadgeName = "RedPoint";
constexpr int kBadgeZ = 9999;
constexpr double kBobHeight = 5;
constexpr double kBobSeconds = 0.5;

struct Gate {
    int kind;
    int guide_id;
};

// A kind that isn't listed here has no gate and depends on its rule alone. Kinds may share a
// guide: all the 7xx kinds wait for guide 112.
constexpr Gate RedGuideGates[]{
    {Kind::Mission.code, 104},
    {Kind::Potential.code, 107},
    {Kind::PotentialBattle.code, 107},
    {Kind::MainGunHas.code, 109},
    {Kind::Sign.code, 110},
    {Kind::SkillUp.code, 111},
    {Kind::Seven.code, 112},
    {Kind::SevenLogin.code, 112},
    {Kind::SevenTarget.code, 112},
    {Kind::SevenLoginDay.code, 112},
    {Kind::SevenTargetDay.code, 112},
    {Kind::SevenChallenge.code, 112},
    {Kind::SevenChallengeDay.code, 112},
    {Kind::HeroUnLock.code, 115},
    {Kind::ViceGunHas.code, 128},
    {Kind::GunStore.code, 134},
    {Kind::BodyUp.code, 142},
    {Kind::CarrierStar.code, 146},
    {Kind::Carrier.code, 148},
    {Kind::CarrierSkill.code, 148},
    {Kind::CarrierSoon.code, 148},
    {Kind::MainGunUp.code, 152},
    {Kind::ViceGunUp.code, 154},
    {Kind::Treasure.code, 167},
    {Kind::EquipJin.code, 170},
};

// Only these kinds bob, and only when the look asks for it too: `kGrowthArrow` on a kind outside
// this list stays still.
constexpr std::array kGrowthKinds{Kind::GunLast.code, Kind::BodyUp.code,    Kind::GunUp.code,     Kind::GunShen.code,
                                  Kind::GunGai.code,  Kind::MainGunUp.code, Kind::ViceGunUp.code, Kind::EquipJin.code};

RedQuery queryOf(HeroBadge badge, const red_rules::HeroRecord& hero, int slot) {
    switch (badge) {
        case HeroBadge::BodyUp: return Kind::BodyUp(hero->id(), slot);
        case HeroBadge::Potential: return Kind::Potential(hero);
        case HeroBadge::SkillUp: return Kind::SkillUp(hero);
        case HeroBadge::MainGunHas: return Kind::MainGunHas(hero->id());
        case HeroBadge::ViceGunHas: return Kind::ViceGunHas(hero->id());
        case HeroBadge::MainGunUp: return Kind::MainGunUp(hero->id());
        case HeroBadge::ViceGunUp: return Kind::ViceGunUp(hero->id());
    }
    // A badge that matches no case gives a query without a rule, which `_checkRed` answers with
    // false.
    return {};
}

}  // namespace

RedManager::RedManager(GlobalObj& state) : state(state) {
    // The hook captures the registry, not this manager, and looks up `red()` and the hero's record
    // on each call.
    state.hooks.check_red = [&state](HeroBadge badge, const HeroManager::Hero& hero, int slot) {
        return state.red().checkRed(queryOf(badge, state.hero().getHero(hero.id()), slot));
    };
}

bool RedManager::checkRed(const RedQuery& query) const {
    // The gate comes first, so a rule behind a closed gate is never run.
    return checkRedGuide(query.code) && _checkRed(query);
}

bool RedManager::checkRed(Ref<Node> node, const RedQuery& query, Vec2 offset, const RedLook& look) const {
    const bool lit = checkRed(query);
    // Without a node the answer is still returned, but there is nothing to mark and no listener to
    // tell.
    if (!node) return lit;
    addRed(node, lit, offset, look, query.code);
    // The listener hears every answer, even one equal to the last, and only after the badge has
    // been updated.
    if (const auto* listener = node->findState<RedListener>(); listener && listener->onRed) listener->onRed(lit);
    return lit;
}

bool RedManager::checkRedGuide(int kind) const {
    const auto gate = std::ranges::find(RedGuideGates, kind, &Gate::kind);
    return gate == std::end(RedGuideGates) || state.guide().isGuideEndById(gate->guide_id);
}

bool RedManager::_checkRed(const RedQuery& query) {
    if (!query.rule) return false;
    // Reading the processor time is a system call, and one badge can ask hundreds of rules.
    if (!log::enabled(log::Level::Debug)) return query.rule();

    log::debug("_checkRed start: {}", query.code);
    const auto start = std::clock();
    const bool lit = query.rule();
    log::debug("_checkRed end: {} {:.3f}", query.code, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    return lit;
}

void RedManager::addRed(Ref<Node> node, bool show, Vec2 offset, const RedLook& look, int kind) {
    // The old badge goes first in either case: asking again never stacks a second one, and a false
    // answer leaves none. The node must not be null here.
    node->removeChild(kBadgeName);
    if (!show) return;

    const auto badge = make<Image>(look.image);
    badge->name(kBadgeName).rotation(look.rotation).scale(look.scale).anchor(0.5, 0.5);
    // On a node of 100 by 40, an offset of {-10, -20} centres the badge at (90, 20).
    badge->pos(Vec2(node->size().width, node->size().height) + offset).addTo(node, kBadgeZ);
    if (look.animate && std::ranges::count(kGrowthKinds, kind) > 0) {
        // The two moves cancel out, so the badge is back at its place after each second and
        // doesn't drift.
        badge->run(act::forever(
            act::sequence({act::moveBy(kBobSeconds, {0, kBobHeight}), act::moveBy(kBobSeconds, {0, -kBobHeight})})));
    }
}

bool isLit(const RedQuery& query) {
    return state::red().checkRed(query);
}

RedManager& state::red() {
    return global().red();
}

}  // namespace korvane
