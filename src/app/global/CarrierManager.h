#pragma once

#include "app/csv/rows/CarrierRow.h"
#include "app/global/Changed.h"
#include "app/global/UnitRoster.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// The player's carriers and, with `other`, those of the player being viewed.
class CarrierManager {
public:
    /// Raised after every write to the player's carriers: a login's list, a push, a reply.
    Changed changed;

    /// Every write below raises `changed` itself, so the pushes' table raises it no second time.
    static constexpr bool kAnnouncesItself = true;

    using Info = LogicMsg_pb::CarrierInfo;
    using Roster = UnitRoster<Info, &Info::carrier_id, CarrierRow>;

    /// Takes a whole list; the player's own says so, another player's is read by the screen that asked for it.
    void setCarrierList(const LogicMsg_pb::CarrierInfoList& list, bool other = false) {
        roster(other).replace(list);
        if (!other) changed.emit();
    }
    const Roster& getCarrierList(bool other = false) const { return other ? other_carrier_list : carrier_list; }
    /// By `id` or by `carrier_id`.
    Record<Info> getCarrierInfo(std::int64_t key, bool other = false) const { return getCarrierList(other).get(key); }

    /// Applies a push: known carriers are overwritten and new ones appended, and says so.
    void changeCarrierList(const LogicMsg_pb::CarrierInfoList& list) {
        for (const auto& carrier : list.list()) carrier_list.put(carrier);
        changed.emit();
    }
    /// Overwrites a carrier that is held, and says so; one that is not held changes nothing.
    void updateCarrierList(const Info& carrier) {
        if (carrier_list.update(carrier)) changed.emit();
    }

    static UnitArmature getCarrierArmature(int id) { return Roster::armature(id); }
    static std::vector<UnitArmature> getCarrierArmature() { return Roster::armatures(); }
    bool isPreposingOK(const CarrierRow& row, bool other = false) const { return getCarrierList(other).unlocks(row); }

private:
    Roster& roster(bool other) { return other ? other_carrier_list : carrier_list; }

    Roster carrier_list;
    Roster other_carrier_list;
};

namespace state {

/// The session's carriers. Throws before the first login.
CarrierManager& carrier();

}  // namespace state

}  // namespace korvane
