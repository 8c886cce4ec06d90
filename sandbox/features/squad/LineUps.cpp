// Placing heroes and carriers in the saved line-ups.

#include <algorithm>

#include "sandbox/Feature.h"

namespace sandbox {
namespace {

constexpr int kHeroPlace = 0;
constexpr int kCarrierPlace = 1;

// Judges one kind of line-up at a time: the hero must be unlocked, and its health entry for this
// type, if it has one, must be above 0.
void requireFit(const MercenaryInfo& hero, BattleListTypes type) {
    require(hero.unlock() == 1, ERROR_HERO_LOCKED);
    for (const auto& health : hero.battle_hps().array()) {
        // Entries for other types pass at once, so a hero that fell in one kind of battle can
        // still be placed for another.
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
    // With places 7, 8, 9 and unit 9 sent to position 1, the replacement gives 7, 8, 7 and the
    // last write 9, 8, 7. A unit from outside finds nothing to replace, so the displaced one
    // leaves the line-up.
    std::replace(places.begin(), places.end(), id, displaced);
    places[request.battle_pos() - 1] = id;
}

/// A whole line-up at once; 0 leaves a place empty, and no unit stands twice.
void placeAll(Role& role, const HeroToBattleRequest& request) {
    const std::int64_t heroes[] = {request.id_hero_1(), request.id_hero_2(), request.id_hero_3()};
    auto& line_up = role.lineUp(request.battle_list_type());
    auto& places = *line_up.mutable_id_heros()->mutable_array();
    // The request carries exactly three heroes, so a longer saved list would read past the end of
    // the array.
    require(places.size() == std::ssize(heroes), ERROR_REQUEST_PARAM_ERROR);
    for (int i = 0; i < places.size(); ++i) {
        const auto id = heroes[i];
        if (id != 0) {
            requireFit(role.hero(id), request.battle_list_type());
            // Counted among the requested ids, not the saved ones; 0 is skipped above and may
            // repeat.
            require(std::count(std::begin(heroes), std::end(heroes), id) == 1, ERROR_REQUEST_PARAM_ERROR);
        }
        places[i] = id;
    }
    if (request.id_carrier_1() != 0) role.carrier(request.id_carrier_1());
    // Protobuf's indexed setter replaces an element and adds none, so the list must already hold
    // its first place.
    line_up.mutable_id_carriers()->set_array(0, request.id_carrier_1());
}

/// Another role's line-up, as its opponents see it: the heroes in the order of their places, then the carrier.
PlayerBattleInfo lineUpOf(Role& role, const Int64IDValue& request) {
    auto& other = role.world.role(request.id());
    const auto type = static_cast<BattleListTypes>(request.value());
    // The cast lets any number through, so the value is tested against the enum before a line-up
    // is looked up by it.
    require(BattleListTypes_IsValid(type), ERROR_REQUEST_PARAM_ERROR);
    const auto& line_up = other.lineUp(type);
    PlayerBattleInfo reply;
    reply.set_hero_id(other.player().hero_id());
    reply.set_battle_list_type(type);
    double power = 0;
    for (const auto id : line_up.id_heros().array()) {
        // Indexes count from 1 into the list of heroes, and are taken before the hero is added:
        // places 5, 0, 9 give 1, 0, 2.
        reply.mutable_mercenary_indexs()->add_array(id == 0 ? 0 : reply.mercenary_list().list_size() + 1);
        if (id == 0) continue;
        const auto& hero = other.hero(id);
        power += hero.attrs().power();
        *reply.mutable_mercenary_list()->add_list() = hero;
    }
    for (const auto id : line_up.id_carriers().array()) {
        if (id != 0) *reply.mutable_carrier_list()->add_list() = other.carrier(id);
    }
    reply.set_power(static_cast<int>(power));
    return reply;
}

}  // namespace

void addLineUps(Rules& rules) {
    rules.on<HeroToBattleSingleRequest>(HERO_TO_BATTLE_SINGLE, placeUnit);
    rules.on<HeroToBattleRequest>(HERO_TO_BATTLE, placeAll);
    rules.on<Int64IDValue>(GET_PLAYER_BATTLE_INFO, lineUpOf);
}

}  // namespace sandbox
