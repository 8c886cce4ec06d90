#pragma once

#include "app/csv/rows/PetRow.h"
#include "app/global/Changed.h"
#include "app/global/UnitRoster.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// The player's pets and, with `other`, those of the player being viewed.
class PetManager {
public:
    /// Raised after every write to the player's pets: a login's list, a push, a reply.
    Changed changed;

    /// Every write below raises `changed` itself, so the pushes' table raises it no second time.
    static constexpr bool kAnnouncesItself = true;

    using Info = LogicMsg_pb::PetInfo;
    using Roster = UnitRoster<Info, &Info::pet_id, PetRow>;

    /// Takes a whole list; the player's own says so, another player's is read by the screen that asked for it.
    void setPetList(const LogicMsg_pb::PetInfoList& list, bool other = false) {
        roster(other).replace(list);
        if (!other) changed.emit();
    }
    const Roster& getPetList(bool other = false) const { return other ? other_pet_list : pet_list; }
    /// By `id` or by `pet_id`.
    Record<Info> getPetInfo(std::int64_t key, bool other = false) const { return getPetList(other).get(key); }

    /// Applies a push, or a reply that brings a pet: known pets are overwritten and new ones appended, and says so.
    void changePetList(const LogicMsg_pb::PetInfoList& list) {
        for (const auto& pet : list.list()) pet_list.put(pet);
        changed.emit();
    }
    /// Overwrites a pet that is held, and says so; one that is not held changes nothing.
    void updatePetList(const Info& pet) {
        if (pet_list.update(pet)) changed.emit();
    }

    static UnitArmature getPetArmature(int id) { return Roster::armature(id); }
    static std::vector<UnitArmature> getPetArmature() { return Roster::armatures(); }
    bool isPreposingOK(const PetRow& row, bool other = false) const { return getPetList(other).unlocks(row); }

private:
    Roster& roster(bool other) { return other ? other_pet_list : pet_list; }

    Roster pet_list;
    Roster other_pet_list;
};

namespace state {

/// The session's pets. Throws before the first login.
PetManager& pet();

}  // namespace state

}  // namespace korvane
