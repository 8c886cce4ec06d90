#pragma once

#include "app/csv/rows/PetRow.h"
#include "app/global/Changed.h"
#include "app/global/UnitRoster.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// The player's pets and, with `other`, those of the player being viewed.
class PetManager {
public:
    /// Raised after a reply or a push has been merged into the player's pets.
    Changed changed;

    using Info = LogicMsg_pb::PetInfo;
    using Roster = UnitRoster<Info, &Info::pet_id, PetRow>;

    void setPetList(const LogicMsg_pb::PetInfoList& list, bool other = false) { roster(other).replace(list); }
    const Roster& getPetList(bool other = false) const { return other ? other_pet_list : pet_list; }
    /// By `id` or by `pet_id`.
    Record<Info> getPetInfo(std::int64_t key, bool other = false) const { return getPetList(other).get(key); }

    /// Applies a push: known pets are overwritten and new ones appended.
    void changePetList(const LogicMsg_pb::PetInfoList& list) {
        for (const auto& pet : list.list()) pet_list.put(pet);
    }
    /// Overwrites a pet that is held.
    void updatePetList(const Info& pet) { pet_list.update(pet); }

    static UnitArmature getPetArmature(int id) { return Roster::armature(id); }
    static std::vector<UnitArmature> getPetArmature() { return Roster::armatures(); }
    bool isPreposingOK(const PetRow& row, bool other = false) const { return getPetList(other).unlocks(row); }

    Roster pet_list;
    Roster other_pet_list;

private:
    Roster& roster(bool other) { return other ? other_pet_list : pet_list; }
};

namespace state {

/// The session's pets. Throws before the first login.
PetManager& pet();

}  // namespace state

}  // namespace korvane
