// Placing heroes and carriers in the saved line-ups.

#include <algorithm>

#include "sandbox/Feature.h"

namespace sandbox {
namespace {

constexpr int kHeroPlace = 0;
constexpr int kCarrierPlace = 1;

void requireFit(const MercenaryInfo& hero, BattleListTypes type) {
    require(hero.unlock() == 1, ERROR_HERO_LOCKED);
    for (const auto& health : hero.battle_hps().array()) {
        require(health.id() != type || health.value() > 0, ERROR_HERO_DIE);
    }
}

/// A unit that stands elsewhere in the line-up changes places with the one that it displaces.
void placeUnit(Role& role, const HeroToBattleSingleRequest& request) {
    const bool is_hero = request.type() == kHeroPlace;
    require(is_hero || request.type() == kCarrierPlace, ERROR_REQUEST_PARAM_ERROR);
    const auto id = is_hero ? role.hero(request.id_hero()).id() : role.carrier(request.id_hero()).id();
    if (is_hero) requireFit(role.hero(id), request.battle_list_type());

    auto& line_up = role.lineUp(request.battle_list_type());
    auto& places = *(is_hero ? line_up.mutable_id_heros() : line_up.mutable_id_carriers())->mutable_array();
    require(request.battle_pos() >= 1 && request.battle_pos() <= places.size(), ERROR_REQUEST_PARAM_ERROR);
    const auto displaced = places[request.battle_pos() - 1];
    std::replace(places.begin(), places.end(), id, displaced);
    places[request.battle_pos() - 1] = id;
}

}  // namespace

void addLineUps(Rules& rules) {
    rules.on<HeroToBattleSingleRequest>(HERO_TO_BATTLE_SINGLE, placeUnit);
}

}  // namespace sandbox
