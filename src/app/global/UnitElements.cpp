/*
 * Combines table rows, owned units and piece counts into one element per type of carrier or pet.
 * The owned record in an element follows later pushes, while the row and the counts stay as they
 * were when it was built.
 */
#include "app/global/UnitElements.h"

#include "app/global/CarrierManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PetManager.h"

namespace korvane {

CarrierElement carrierElement(int carrier_id) {
    const auto first = CarrierManager::Roster::firstRow(carrier_id);
    // A type that the tables don't know gives an element with its id alone.
    if (!first) return {{carrier_id}};
    const auto owned = state::carrier().getCarrierInfo(carrier_id);
    const auto row = owned ? csv<CarrierRow>(carrier_id, owned->star(), owned->quality()) : first;
    // The piece id is read from the first row, owned or not.
    const int pieces = state::item().getItemNum(first->piece_id(), ConfigMsg_pb::ITEM_PAGE_CARRIER_PIECE);
    // With 30 loose pieces and an owned carrier worth 80, the total is 110; unowned, it is 30.
    return {
        {carrier_id, first->resource_name()}, owned, row, pieces, pieces + (owned && row ? row->to_piece_num() : 0)};
}

PetElement petElement(int pet_id) {
    const auto first = PetManager::Roster::firstRow(pet_id);
    if (!first) return {{pet_id}};
    const auto owned = state::pet().getPetInfo(pet_id);
    const auto row = owned ? csv<PetRow>(pet_id, owned->star(), owned->quality()) : first;
    const int pieces = state::item().getItemNum(first->piece_id(), ConfigMsg_pb::ITEM_PAGE_PET_PIECE);
    return {{pet_id, first->resource_name()}, owned, row, first->piece_id(), pieces};
}

std::vector<CarrierElement> getCarrierInfoList() {
    std::vector<CarrierElement> elements;
    for (const auto& type : CarrierManager::getCarrierArmature()) elements.push_back(carrierElement(type.id));
    // The sort is stable, so equal totals keep the order of `getCarrierArmature`.
    std::ranges::stable_sort(elements, std::greater(), &CarrierElement::total_piece);
    return elements;
}

}  // namespace korvane
