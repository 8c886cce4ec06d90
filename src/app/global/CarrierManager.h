#pragma once

#include "app/csv/rows/CarrierRow.h"
#include "app/global/Changed.h"
#include "app/global/UnitRoster.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// The player's carriers and, with `other`, those of the player being viewed.
class CarrierManager {
public:
    /// Raised after a reply or a push has been merged into the player's carriers.
    Changed changed;

    using Info = LogicMsg_pb::CarrierInfo;
    using Roster = UnitRoster<Info, &Info::carrier_id, CarrierRow>;

    void setCarrierList(const LogicMsg_pb::CarrierInfoList& list, bool other = false) { roster(other).replace(list); }
    const Roster& getCarrierList(bool other = false) const { return other ? other_carrier_list : carrier_list; }
    /// By `id` or by `carrier_id`.
    Record<Info> getCarrierInfo(std::int64_t key, bool other = false) const { return getCarrierList(other).get(key); }

    /// Applies a push: known carriers are overwritten and new ones appended.
    void changeCarrierList(const LogicMsg_pb::CarrierInfoList& list) {
        for (const auto& carrier : list.list()) carrier_list.put(carrier);
    }
    /// Overwrites a carrier that is held.
    void updateCarrierList(const Info& carrier) { carrier_list.update(carrier); }

    static UnitArmature getCarrierArmature(int id) { return Roster::armature(id); }
    static std::vector<UnitArmature> getCarrierArmature() { return Roster::armatures(); }
    bool isPreposingOK(const CarrierRow& row, bool other = false) const { return getCarrierList(other).unlocks(row); }

    Roster carrier_list;
    Roster other_carrier_list;

private:
    Roster& roster(bool other) { return other ? other_carrier_list : carrier_list; }
};

namespace state {

/// The session's carriers. Throws before the first login.
CarrierManager& carrier();

}  // namespace state

}  // namespace korvane
