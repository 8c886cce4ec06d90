// The potential tree: nodes activated and raised one level at a time, and the break that ends each layer.

#include "app/comm/PotentialUtil.h"
#include "app/csv/rows/MercenaryRow.h"
#include "sandbox/features/hero/Heroes.h"

namespace sandbox {
namespace {

using korvane::PotentialUtil::Cost;

// The layer is looked up by the hero's open_potential, and the reference points into the hero, so
// changes to its nodes are changes to the hero.
PotentialInfo& openLayer(MercenaryInfo& hero) {
    auto& layers = *hero.mutable_potentials()->mutable_list();
    return *require(findBy(layers, &PotentialInfo::potential_id, hero.open_potential()), ERROR_POTENTIAL_NOT_OPEN);
}

// Shared by node raises and breaks: items first, then money, then points.
void payCost(Role& role, const Cost& cost) {
    for (const auto& item : cost.items) pay(role, item.item_id, item.item_num);
    pay(role, REWARD_TYPE_MONEY, cost.money);
    pay(role, REWARD_TYPE_POINT, cost.point);
}

/// Activation takes a node from level 0, a level-up from any other; either only on the open layer's current node.
void raiseNode(Role& role, const PotentialRequest& request, bool activation) {
    auto& hero = unlockedHero(role, request.id_mercenary());
    require(request.potential_id() == hero.open_potential(), ERROR_POTENTIAL_NOT_OPEN);
    auto& layer = openLayer(hero);
    auto& nodes = *layer.mutable_nodes()->mutable_list();
    const auto place = std::ranges::find(nodes, request.node(), &PotentialNode::node);
    require(place != nodes.end(), ERROR_POTENTIAL_CONFIG_ERROR);
    // States are read by index, in the same order as the layer's nodes, so the place found above
    // selects the state too.
    const auto state = korvane::PotentialUtil::nodeStates(layer, hero.level()).at(place - nodes.begin());
    // The layer's last node is kept for breakThrough and cannot be raised here.
    require(!state.is_last && state.max_up > 0, ERROR_POTENTIAL_CONFIG_ERROR);
    require(!state.is_done, ERROR_POTENTIAL_NODE_MAX);
    require(state.is_current, ERROR_POTENTIAL_PREV_NODE_ACTIVED);
    require(state.can_active, ERROR_HERO_LEVEL_LOW);
    // Activation needs a node that is not yet active, and a level-up one that is; the wrong kind
    // of request is refused before payment.
    require(state.is_active != activation, ERROR_REQUEST_PARAM_ERROR);
    const auto row = csv<PotentialNodeRow>(layer.potential_id(), place->node());
    // The cost is that of the level being reached: a node at level 2 pays for level 3.
    payCost(role, korvane::PotentialUtil::calcNormalCost(row, state.level + 1, holdingsOf(role)));
    place->set_level(state.level + 1);
}

/// The hero takes the layer's quality and passive skill, and the next layer opens.
void breakThrough(Role& role, const Int64ID& request) {
    auto& hero = unlockedHero(role, request.id());
    auto& layer = openLayer(hero);
    const auto row = require(csv<PotentialRow>(layer.potential_id()), ERROR_POTENTIAL_CONFIG_ERROR);
    // A layer without a following row cannot be broken, so the final layer stays open.
    require(row->next_id() > 0 && csv<PotentialRow>(row->next_id()), ERROR_POTENTIAL_MAX);
    const auto states = korvane::PotentialUtil::nodeStates(layer, hero.level());
    // The check for an empty list also guards the uses of back() below.
    require(!states.empty() && !states.back().is_done, ERROR_POTENTIAL_MAX);
    require(states.back().is_current, ERROR_POTENTIAL_NODE_NOT_FULL);
    require(states.back().can_active, ERROR_HERO_LEVEL_LOW);
    payCost(role, korvane::PotentialUtil::calcSuperCost(row, holdingsOf(role)));
    // Level 1 on the last node records the break.
    layer.mutable_nodes()->mutable_list()->rbegin()->set_level(1);

    // The type is read before the loop, which changes mercenary_id. The hero moves to the row of
    // its own type with the layer's quality; without such a row it keeps its present one.
    const int type = csv<MercenaryRow>(hero.mercenary_id())->hero_type();
    if (row->quality() > 0) {
        for (const auto& grade : csvAll<MercenaryRow>()) {
            if (grade->hero_type() == type && grade->quality() == row->quality()) hero.set_mercenary_id(grade->id());
        }
    }
    auto& skills = *hero.mutable_skills()->mutable_array();
    // A passive skill is added at value 1, unless the hero has it already, so it is never listed
    // twice by this step.
    if (row->passive_id() > 0 && !findBy(skills, &Int32IDValue::id, row->passive_id()))
        *skills.Add() = PROTO<Int32IDValue>(row->passive_id(), 1);
    // This comes last, because the steps above work on the layer that is still open.
    openPotentialLayer(hero, row->next_id());
}

}  // namespace

// Activation and level-up share raiseNode and differ in the flag alone, which the lambdas supply.
void addPotential(Rules& rules) {
    rules.on<PotentialRequest>(HERO_POTENTIAL_NODE_ACTIVE,
                               [](Role& role, const PotentialRequest& request) { raiseNode(role, request, true); });
    rules.on<PotentialRequest>(HERO_POTENTIAL_NODE_UP,
                               [](Role& role, const PotentialRequest& request) { raiseNode(role, request, false); });
    rules.on<Int64ID>(HERO_POTENTIAL_BREAK, breakThrough);
}

}  // namespace sandbox
