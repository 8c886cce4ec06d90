// Pets: making them from pieces, their quality and stars, their talents, and the fight slots.

#include "sandbox/features/pet/Pets.h"

#include "app/comm/PetGrowth.h"
#include "app/csv/rows/PetRow.h"
#include "app/csv/rows/PetTalentRow.h"

namespace sandbox {
namespace {

// Answers the requests that make a pet, raise its quality or star, fill the fight slots, and lock,
// wash and save talents. A pet has two sets of talents: washTalents rolls into temp_talents, and
// saveWash either moves that set over talents or discards it. Until then requireNoWash blocks
// another wash and any lock change. A pet's star and quality pick its table row through rowOf,
// which gives the next step and the wash price. lightPetBadges works out the badge flags from the
// stored slots and adventures.
constexpr int kFirstQuality = 10;
constexpr int kTopTalentQuality = 40;

PetRow rowOf(const PetInfo& pet) {
    return csv<PetRow>(pet.pet_id(), pet.star(), pet.quality());
}

/// A talent by the weights of `pet_talent`, among those of at least `quality`.
PetTalent rollTalent(Role& role, int index, int quality = 0) {
    std::vector<PetTalentRow> rows;
    int total = 0;
    for (const auto& row : csvAll<PetTalentRow>()) {
        if (row->quality() < quality || row->rate() <= 0) continue;
        rows.push_back(row);
        total += row->rate();
    }
    require(total > 0, ERROR_PET_CONFIG);
    int roll = role.world.random().between(1, total);
    // Subtracts the weights in turn and takes the row that brings the roll to 0 or below. With
    // weights 30, 50 and 20, a roll of 45 leaves 15 after the first and -35 after the second, so
    // the second wins. The roll is at most total, so a row is found.
    const auto& row =
        *std::ranges::find_if(rows, [&](const PetTalentRow& each) { return (roll -= each->rate()) <= 0; });
    const bool is_percent = row->per_max() > 0;
    PetTalent talent;
    talent.set_index(index);
    talent.set_talent_id(row->id());
    talent.set_is_percent(is_percent ? 1 : 0);
    talent.set_value(is_percent ? role.world.random().between(row->per_min(), row->per_max())
                                : role.world.random().between(row->value_min(), row->value_max()));
    talent.set_is_lock(0);
    return talent;
}

// Fills only the missing slots, so a full set stays as it is. The right side of the assignment is
// evaluated before Add() runs, so the first talent of an empty set gets index 1, not 2.
void giveTalents(Role& role, PetInfo& pet) {
    auto& talents = *pet.mutable_talents()->mutable_list();
    while (talents.size() < korvane::PetGrowth::kTalentSlots) *talents.Add() = rollTalent(role, talents.size() + 1);
}

PetInfo makePet(Role& role, const Int32ID& request) {
    const auto row = require(csv<PetRow>(request.id(), 1, kFirstQuality), ERROR_PET_CONFIG);
    require(!findBy(role.pets(), &PetInfo::pet_id, request.id()), ERROR_PET_SAME_NAME);
    if (row->preposing_id() > 0 && row->preposing_lv() > 0) {
        const auto* before = findBy(role.pets(), &PetInfo::pet_id, row->preposing_id());
        if (!before || before->level() < row->preposing_lv())
            refuse(ERROR_PET_PRE_LEVEL, Words{"前置宠物等级不足", "The pet before it is not far enough yet."});
    }
    pay(role, row->piece_id(), row->need_exp());
    auto& pet = addPet(role, request.id());
    giveTalents(role, pet);
    return role.refreshed(pet);
}

// Expects a step whose next row exists; both callers refuse without one. Both prices are paid
// before the pet changes, and next supplies star and quality together, so one helper serves either
// kind of step.
PetInfo& grow(Role& role, PetInfo& pet, const korvane::PetGrowth::Step& step) {
    pay(role, REWARD_TYPE_MONEY, step.money);
    pay(role, step.item_id, step.count);
    pet.set_star(step.next->star());
    pet.set_quality(step.next->quality());
    return pet;
}

PetInfo raisePetQuality(Role& role, const Int64ID& request) {
    auto& pet = role.pet(request.id());
    const auto step = korvane::PetGrowth::qualityStep(rowOf(pet));
    if (!step.next) refuse(ERROR_PET_QUALITY_MAX, Words{"宠物已达最高品质", "This pet is at its best quality."});
    return role.refreshed(grow(role, pet, step));
}

PetInfo raisePetStar(Role& role, const Int64ID& request) {
    auto& pet = role.pet(request.id());
    const auto step = korvane::PetGrowth::starStep(rowOf(pet));
    if (!step.next) refuse(ERROR_PET_STAR_MAX, Words{"宠物已达最高星级", "This pet has all its stars."});
    return role.refreshed(grow(role, pet, step));
}

Int64Array fightSlots(Role& role) {
    Int64Array slots;
    for (const auto id : korvane::PetGrowth::fightSlots(role.get(kBattlePets))) slots.add_array(id);
    return slots;
}

/// Three slots at most, each empty or holding a pet of the role that stands in no other.
void setFightSlots(Role& role, const Int64Array& request) {
    require(request.array_size() <= korvane::PetGrowth::kFightSlots, ERROR_REQUEST_PARAM_ERROR);
    std::vector<std::int64_t> seen;
    for (const auto id : request.array()) {
        // Empty slots may repeat, so 0 skips the duplicate check: 5, 0, 0 passes it, while 5, 0, 5
        // is refused at the last entry.
        if (id == 0) continue;
        role.pet(id);
        require(std::ranges::count(seen, id) == 0, ERROR_PET_SAME_PLACE);
        seen.push_back(id);
    }
    // Written only after all ids have passed, so a refused request leaves the former slots
    // standing.
    auto& stored = role.get(kBattlePets);
    stored.clear_array();
    for (const auto id : korvane::PetGrowth::fightSlots(request)) stored.add_array(id);
}

PetTalent& talentAt(PetInfo& pet, int index) {
    return *require(findBy(*pet.mutable_talents()->mutable_list(), &PetTalent::index, index),
                    ERROR_REQUEST_PARAM_ERROR);
}

int lockedOf(const PetInfo& pet) {
    return static_cast<int>(
        std::ranges::count_if(pet.talents().list(), [](const auto& t) { return t.is_lock() != 0; }));
}

// A waiting set blocks changes for two reasons. A second wash would append its talents to the
// first's, and saving replaces the whole list, lock flags included, so a lock changed meanwhile
// would be undone.
void requireNoWash(const PetInfo& pet) {
    if (!pet.temp_talents().list().empty())
        refuse(ERROR_PET_PRE_WASH_EXIST, Words{"请先保存或放弃上次洗练的结果", "Keep or drop the last wash first."});
}

/// Locking is free; each locked talent makes a wash dearer. One talent at least stays open to washing.
PetInfo lockTalent(Role& role, const PetTalnetLockReq& request) {
    auto& pet = role.pet(request.id_pet());
    requireNoWash(pet);
    require(request.lock() == 0 || request.lock() == 1, ERROR_REQUEST_PARAM_ERROR);
    auto& talent = talentAt(pet, request.index());
    // With four talents, two of them locked, a third may be locked, as 2 + 1 is below 4; the
    // fourth is refused. Locking one that is locked already passes and changes nothing.
    if (request.lock() == 1 && talent.is_lock() == 0 && lockedOf(pet) + 1 >= pet.talents().list_size())
        refuse(ERROR_PET_LOCK_MAX, Words{"至少保留一项天赋不锁定", "Leave at least one talent unlocked."});
    talent.set_is_lock(request.lock());
    return role.refreshed(pet);
}

/// Rolls the unlocked talents anew into a set that waits. Each wash fills the luck by one; a wash with full luck gives
/// one new talent of the top grade and empties it.
PetInfo washTalents(Role& role, const Int64IDValue& request) {
    auto& pet = role.pet(request.id());
    requireNoWash(pet);
    // Fills missing slots first, so that the locked count and the rolled set cover a full list.
    giveTalents(role, pet);
    auto& flags = role.flags();
    if (flags.pet_talent_wash_times() >= flags.pet_talent_wash_times_max()) refuse(ERROR_TODAY_TIMES_MAX);
    const int locked = lockedOf(pet);
    if (locked >= pet.talents().list_size()) refuse(ERROR_PET_LOCK_MAX);
    const auto row = rowOf(pet);
    pay(role, row->wash_item_id(), korvane::PetGrowth::washPrice(row, locked));
    flags.set_pet_talent_wash_times(flags.pet_talent_wash_times() + 1);

    // From 0 it takes kMaxWashLuck washes to fill the luck, and the one after them is lucky. The
    // luck moves here and not in saveWash, so dropping the result does not give it back.
    const bool lucky = pet.wash_exp() >= korvane::PetGrowth::kMaxWashLuck;
    bool top_given = false;
    for (const auto& talent : pet.talents().list()) {
        auto& rolled = *pet.mutable_temp_talents()->add_list();
        if (talent.is_lock() != 0) {
            // Copied as it stands, since saveWash replaces the full list and would lose a locked
            // talent left out here.
            rolled = talent;
            continue;
        }
        rolled = rollTalent(role, talent.index(), lucky && !top_given ? kTopTalentQuality : 0);
        // In a lucky wash the first unlocked talent uses up the raised minimum; the rest roll
        // without it.
        top_given = lucky;
    }
    pet.set_wash_exp(lucky ? 0 : pet.wash_exp() + 1);
    return role.refreshed(pet);
}

/// Keeps the waiting set with 1, drops it with 0.
PetInfo saveWash(Role& role, const Int64IDValue& request) {
    auto& pet = role.pet(request.id());
    if (pet.temp_talents().list().empty())
        refuse(ERROR_REQUEST_PARAM_ERROR, Words{"没有待保存的洗练结果", "No wash is waiting."});
    require(request.value() == 0 || request.value() == 1, ERROR_REQUEST_PARAM_ERROR);
    if (request.value() == 1) *pet.mutable_talents() = pet.temp_talents();
    // Runs for both answers. The copy above must come first, as it reads the set cleared here.
    pet.clear_temp_talents();
    return role.refreshed(pet);
}

/// The pet badge's two flags: an adventure whose time is up waits to be collected, and a fight slot stands empty while
/// a pet of the role stands in none.
void lightPetBadges(Role& role) {
    const int now = role.world.now();
    const bool ended = std::ranges::any_of(role.get(kAdventures).list(), [now](const AdventureInfoEvent& adventure) {
        return adventure.info().end_time() <= now;
    });
    const auto slots = korvane::PetGrowth::fightSlots(role.get(kBattlePets));
    const bool free_slot = std::ranges::count(slots, 0) > 0;
    const bool idle_pet =
        std::ranges::any_of(role.pets(), [&](const PetInfo& pet) { return std::ranges::count(slots, pet.id()) == 0; });
    auto& flags = role.flags();
    flags.set_pet_adventure_red(ended ? 1 : 0);
    flags.set_pet_to_battle_red(free_slot && idle_pet ? 1 : 0);
}

}  // namespace

// Sums as a double and truncates once at the end, so fractions of single pets add up. An id given
// twice counts twice.
int powerOf(Role& role, const std::vector<std::int64_t>& pet_ids) {
    double power = 0;
    for (const auto id : pet_ids) {
        if (const auto* pet = findBy(role.pets(), &PetInfo::id, id)) power += pet->attrs().power();
    }
    return static_cast<int>(power);
}

void addPets(Rules& rules) {
    rules.on<Int32ID>(PET_MAKE, makePet);
    rules.on<Int64ID>(PET_QUALITY_UP, raisePetQuality);
    rules.on<Int64ID>(PET_STAR_UP, raisePetStar);
    rules.on(PET_BATTLE_LIST, fightSlots);
    rules.on<Int64Array>(PET_TO_BATTLE, setFightSlots);
    rules.on<PetTalnetLockReq>(PET_TALENT_LOCK, lockTalent);
    rules.on<Int64IDValue>(PET_TALENT_WASH, washTalents);
    rules.on<Int64IDValue>(PET_TALENT_WASH_SAVE, saveWash);
    // Also before each request, as an adventure's time runs out.
    rules.on_request.push_back(lightPetBadges);
    rules.on_refresh.push_back(lightPetBadges);
    rules.on_veteran.push_back([](Role& role) {
        for (auto& pet : role.pets()) giveTalents(role, pet);
        // The pet that the veteran lacks can be made at once.
        for (const auto& row : csvAll<PetRow>()) {
            // Leaves the row that makePet reads, so raising the earlier pet to preposing_lv meets
            // its level check.
            if (row->star() != 1 || row->quality() != kFirstQuality || row->preposing_id() <= 0) continue;
            if (findBy(role.pets(), &PetInfo::pet_id, row->id())) continue;
            if (auto* before = findBy(role.pets(), &PetInfo::pet_id, row->preposing_id()))
                before->set_level(std::max(before->level(), row->preposing_lv()));
        }
    });
}

}  // namespace sandbox
