// Experience items fed to pets, as many at once as the request names. Carriers take theirs with their enhancement.

#include <limits>

#include "app/csv/rows/ItemRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

/// The experience of so many of an item of that type; refuses any other item.
int expOf(int item_id, int count, int type) {
    const auto item = require(csv<ItemRow>(item_id), ERROR_ITEM_CONFIG);
    require(item->item_type() == type && count > 0, ERROR_REQUEST_PARAM_ERROR);
    const auto exp = std::int64_t{item->contain_num().value_or(0)} * count;
    return static_cast<int>(std::min<std::int64_t>(exp, std::numeric_limits<int>::max()));
}

PetInfo feedPet(Role& role, const PetLevelUpReq& request) {
    auto& pet = role.pet(request.id_pet());
    const int exp = expOf(request.item_id(), request.item_num(), ITEM_TYPE_PET_EXP);
    require(pet.level() < role.player().level(), ERROR_PET_LEVEL_LIMIT);
    pay(role, request.item_id(), request.item_num());
    auto& fed = role.pet(request.id_pet());
    addPetExp(role, fed, exp);
    return role.refreshed(fed);
}

}  // namespace

void addFeeding(Rules& rules) {
    rules.on<PetLevelUpReq>(PET_LEVEL_UP, feedPet);
}

}  // namespace sandbox
