#pragma once

#include <vector>

#include "app/global/CarrierManager.h"
#include "app/global/PetManager.h"

namespace korvane {

/// A type of carrier as the player stands with it now, for the lists and the badges.
struct CarrierElement {
    UnitArmature monster_info;
    /// Empty while it is not owned.
    Record<LogicMsg_pb::CarrierInfo> car_server_info;
    /// Of the owned carrier's star and quality, or else of the first.
    CarrierRow car_csv_info;
    int piece_cnt = 0;
    /// With the pieces that the owned carrier is worth.
    int total_piece = 0;
};

/// The same for a type of pet.
struct PetElement {
    UnitArmature monster_info;
    Record<LogicMsg_pb::PetInfo> pet_server_info;
    PetRow pet_csv_info;
    int piece_id = 0;
    int piece_cnt = 0;
};

/// The owned unit of a type; empty while it is not owned.
inline const Record<LogicMsg_pb::CarrierInfo>& ownedUnit(const CarrierElement& element) {
    return element.car_server_info;
}
inline const Record<LogicMsg_pb::PetInfo>& ownedUnit(const PetElement& element) {
    return element.pet_server_info;
}

CarrierElement carrierElement(int carrier_id);
PetElement petElement(int pet_id);
/// Every type of carrier, by falling `total_piece` and then by id.
std::vector<CarrierElement> getCarrierInfoList();

}  // namespace korvane
