/*
 * Builds a battle line-up request by ranking candidates and copying the leading ids into its
 * slots. The overload that takes only a type gathers the player's units and hands them to the
 * other, which works on its arguments alone. Neither sends the request.
 */
#include "app/helper/ui/LineUpRules.h"

#include <algorithm>

#include "app/config/Module.h"
#include "app/face/FeatureGates.h"
#include "app/global/CarrierManager.h"
#include "app/global/HeroManager.h"

namespace korvane {

LogicMsg_pb::HeroToBattleRequest autoLineUp(LogicMsg_pb::BattleListTypes type, std::vector<FillCandidate> heroes,
                                            std::vector<FillCandidate> carriers, bool carriers_open) {
    // Unlock outranks power, so a locked hero of power 900 stands behind an unlocked one of 100.
    // Equal candidates keep their incoming order, as the sort is stable.
    const auto stronger = [](const FillCandidate& a, const FillCandidate& b) {
        if (a.unlock != b.unlock) return a.unlock > b.unlock;
        return a.power > b.power;
    };
    std::ranges::stable_sort(heroes, stronger);
    std::ranges::stable_sort(carriers, stronger);
    // The index is tested before the hero is read, so with two unlocked heroes the third slot
    // becomes 0.
    const auto hero = [&](std::size_t index) -> std::int64_t {
        return index < heroes.size() && heroes[index].unlock != 0 ? heroes[index].id : 0;
    };
    LogicMsg_pb::HeroToBattleRequest request;
    request.set_battle_list_type(type);
    request.set_id_hero_1(hero(0));
    request.set_id_hero_2(hero(1));
    request.set_id_hero_3(hero(2));
    request.set_id_carrier_1(carriers_open && !carriers.empty() ? carriers.front().id : 0);
    return request;
}

LogicMsg_pb::HeroToBattleRequest autoLineUp(LogicMsg_pb::BattleListTypes type) {
    std::vector<FillCandidate> heroes;
    for (const auto& hero : state::hero().getHeroList()) {
        heroes.push_back({hero->id(), hero->attrs().power(), hero->unlock()});
    }
    std::vector<FillCandidate> carriers;
    for (const auto& carrier : state::carrier().getCarrierList()) {
        // `unlock` keeps its default of 1, so carriers rank by power alone.
        carriers.push_back({carrier->id(), carrier->attrs().power()});
    }
    return autoLineUp(type, std::move(heroes), std::move(carriers), FeatureGates::isModuleOpen(Module::CARRIER, true));
}

}  // namespace korvane
