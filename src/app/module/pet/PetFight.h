#pragma once

#include <array>
#include <cstdint>

#include "app/comm/PetGrowth.h"
#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ArsenalArgs.h"

namespace korvane {

/// Fills three slots with the player's pets: the battle list that the server keeps, or the team of an adventure, which
/// goes back to the set-up screen on OK.
class PetFight : public PopupLayer {
public:
    using Slots = std::array<std::int64_t, PetGrowth::kFightSlots>;
    /// The player's pets by id.
    using Pets = RecordView<std::int64_t>;

    explicit PetFight(PetFightArgs args);

    /// The slots after a tap on a pet: into the first empty slot, unless it stands in one or none is empty.
    static Slots placed(Slots slots, std::int64_t pet_id);
    /// The pets that are not out, in order, from slot 1 on, as far as they reach; the rest keep what they held.
    static Slots oneKey(Slots slots, const std::vector<std::int64_t>& pets, const std::vector<std::int64_t>& out);

private:
    void freshFight();
    void onPetBattleListResp(const Base_pb::Int64Array& list);
    void onBtnOneKey();
    void onBtnOk();
    void onBtnHelp();
    void onBack();
    void close(const std::optional<PetSlots>& slots);
    bool isAlreadyHunt(std::int64_t pet_id) const;
    std::vector<std::int64_t> petIds() const;
    /// The pets that can take a slot: all but those out on an adventure.
    std::vector<std::int64_t> freePets() const;

    Slots fight_list{};
    bool to_hunt;
    std::vector<std::int64_t> hunt_already;
    Answer<void(const std::optional<PetSlots>&)> close_callback;
    /// In battle mode OK stays grey until the server's list has come, so that it never sends empty slots for it.
    bool list_known;
    Ref<Node> root;
    Ref<Pets> list;
    Request<Base_pb::Int64Array> battle_list;
};

}  // namespace korvane
