/*
 * Edits the slots in fight_list, where 0 marks an empty one, and hands them to the opener's
 * callback; the only request it sends itself is the one for the current battle list. In battle
 * mode the slots come from that reply, while for an adventure they come with the arguments and
 * list_known is true from the start. Taps, the one-key button and the reply change fight_list and
 * then call freshFight to repaint it. OK and back both leave through close.
 */
#include "app/module/pet/PetFight.h"

#include <algorithm>

#include "app/component/CommProperty.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PetManager.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/pet/PetFrame.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {

// Works on a copy, which the caller stores. Slots {5, 0, 0} with pet 7 become {5, 7, 0}; a second
// tap on 7 changes nothing, and neither does pet 8 on the full slots {5, 7, 9}.
PetFight::Slots PetFight::placed(Slots slots, std::int64_t pet_id) {
    if (std::ranges::count(slots, pet_id) > 0) return slots;
    if (const auto empty = std::ranges::find(slots, 0); empty != slots.end()) *empty = pet_id;
    return slots;
}

// Slots {4, 7, 9} with pets {7, 4} and nobody out: 7 takes slot 1 and is cleared from slot 2, then
// 4 takes slot 2, which gives {7, 4, 9}.
PetFight::Slots PetFight::oneKey(Slots slots, const std::vector<std::int64_t>& pets,
                                 const std::vector<std::int64_t>& out) {
    // A pet that the walk puts in one slot leaves any other that held it, so that it stands in one alone.
    std::size_t slot = 0;
    for (const auto id : pets) {
        if (slot == slots.size()) break;
        // A pet that is out is passed over without using up a slot.
        if (std::ranges::count(out, id) > 0) continue;
        // Searching the later slots is enough, as the earlier ones already hold other pets from
        // this walk, provided that pets names no id twice.
        for (std::size_t other = slot + 1; other < slots.size(); ++other) {
            if (slots[other] == id) slots[other] = 0;
        }
        slots[slot++] = id;
    }
    return slots;
}

PetFight::PetFight(PetFightArgs args)
    : PopupLayer({.opacity = 100}),
      to_hunt(args.to_hunt),
      hunt_already(std::move(args.hunting)),
      close_callback(std::move(args.on_close)),
      list_known(args.to_hunt),
      battle_list(this, GameCmd_pb::PET_BATTLE_LIST, &PetFight::onPetBattleListResp) {
    if (args.fight_list) {
        // Stops at the shorter of the two: missing entries stay 0 and surplus ones are dropped.
        for (std::size_t k = 0; k < fight_list.size() && k < args.fight_list->size(); ++k)
            fight_list[k] = (*args.fight_list)[k];
    }
    root = Layouts::loadJson(*this, "PetFight.csb");
    pet_frame::dress(*this, root, handler(this, &PetFight::onBack));
    list = Pets::inPlaceOf(
        root->child<ListView>("list"), root->child<Widget>("item"), [](Widget& cell, const std::int64_t& id, int) {
            const auto pet = state::pet().getPetInfo(id);
            cell.child<Text>("txt")->text(pet ? std::to_string(static_cast<std::int64_t>(pet->attrs().power())) : "");
            pet_frame::showPetIcon(cell.child("bg"), id);
        });
    list->onTap([this](const std::int64_t& id, int) {
        fight_list = placed(fight_list, id);
        freshFight();
    });
    // The pets follow the player's, and so do the slots, which show a pet that has gone as empty.
    list->records(state::pet().changed, [this] { return freePets(); });
    follow(state::pet().changed, this, &PetFight::freshFight);
    for (int slot = 1; slot <= PetGrowth::kFightSlots; ++slot) {
        root->child<Widget>(fmt::format("hero{}", slot))->onTouch(ClickServices::commClickHandler(this, [this, slot] {
            // The captured slot counts from 1 like the node names, the array from 0.
            fight_list[slot - 1] = 0;
            freshFight();
        }));
    }
    root->child<Widget>("btn_onekey")->onTouch(ClickServices::commClickHandler(this, &PetFight::onBtnOneKey));
    root->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &PetFight::onBtnOk));
    root->child<Widget>("btn_help")->onTouch(ClickServices::commClickHandler(this, &PetFight::onBtnHelp));
    // For an adventure nothing is asked, since the reply would overwrite the team that came with
    // the arguments.
    if (!to_hunt) battle_list.send();
    freshFight();
}

std::vector<std::int64_t> PetFight::petIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& pet : state::pet().getPetList()) ids.push_back(pet->id());
    return ids;
}

bool PetFight::isAlreadyHunt(std::int64_t pet_id) const {
    return to_hunt && std::ranges::count(hunt_already, pet_id) > 0;
}

// In battle mode isAlreadyHunt is false for every pet, so the list then shows all of them.
std::vector<std::int64_t> PetFight::freePets() const {
    std::vector<std::int64_t> free;
    for (const auto id : petIds()) {
        if (!isAlreadyHunt(id)) free.push_back(id);
    }
    return free;
}

// Repaints the slots and the OK button from fight_list and list_known, so it has to follow each
// change to either.
void PetFight::freshFight() {
    for (int slot = 1; slot <= PetGrowth::kFightSlots; ++slot) {
        const auto cell = root->child(fmt::format("hero{}/item", slot));
        const auto id = fight_list[slot - 1];
        pet_frame::showPetIcon(cell, id);
        // A slot whose pet the player no longer has shows as empty.
        cell->child("plus")->visible(!cell->child("icon"));
    }
    gray(root->child("btn_ok"), !list_known, {.touch = list_known});
}

void PetFight::onPetBattleListResp(const Base_pb::Int64Array& reply) {
    const auto slots = PetGrowth::fightSlots(reply);
    // The server's slots replace those the player may have tapped in before the reply came.
    std::ranges::copy(slots, fight_list.begin());
    list_known = true;
    freshFight();
}

void PetFight::onBtnOneKey() {
    std::vector<std::int64_t> out;
    if (to_hunt) out = hunt_already;
    // The walk gets all pets and leaves out the hunting ones through out, which stays empty in
    // battle mode.
    fight_list = oneKey(fight_list, petIds(), out);
    freshFight();
}

void PetFight::onBtnOk() {
    if (!list_known) return;
    PetSlots slots(fight_list.begin(), fight_list.end());
    // The list beneath sends the slots, and shows the outcome after this has closed.
    close(slots);
}

void PetFight::onBtnHelp() {
    CommProperty::open(LANG("PET_FIGHT_RULE_TITLE"))->pushText(LANG("PET_FIGHT_RULE"));
}

void PetFight::onBack() {
    close(std::nullopt);
}

void PetFight::close(const std::optional<PetSlots>& slots) {
    // Removal may destroy this view along with its members, so the callback moves to a local first
    // and no member is used after removeFromParent. A nullopt tells the opener that nothing was
    // chosen.
    const auto callback = std::move(close_callback);
    removeFromParent();
    if (callback) callback(slots);
}

}  // namespace korvane
