// Pet adventures: up to three pets go to a spot for some hours, meet events on the server's clock, and bring back
// their rewards once, when the time is up.

#include "app/comm/PetGrowth.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/PetEventRow.h"
#include "app/csv/rows/PetRow.h"
#include "sandbox/features/pet/Pets.h"
#include "sandbox/rules/Roles.h"

namespace sandbox {
namespace {

using korvane::PetGrowth::kSpots;

constexpr int kSpotTeams = 7000;
constexpr int kSecondsPerHour = 60 * 60;
constexpr int kBaseMoneyPerPetHour = 1000;
constexpr int kRewardSlots = 5;
constexpr int kExtraSlots = 2;
constexpr int kWon = 1;
constexpr int kLost = 2;
constexpr int kFight = 2;
/// Met in the first fight of each adventure, then bots. Its name is markup, as a player may choose, and must show as
/// it stands.
const Words kStranger{"<r>夜鸦</r>$result", "<r>Night Crow</r>$result"};

std::vector<std::int64_t> petsOf(const AdventureInfo& info) {
    std::vector<std::int64_t> pets;
    for (const auto id : {info.id_pet1(), info.id_pet2(), info.id_pet3()}) {
        if (id != 0) pets.push_back(id);
    }
    return pets;
}

AdventureInfoEvent* adventureOn(Role& role, int spot) {
    for (auto& adventure : *role.get(kAdventures).mutable_list()) {
        if (korvane::PetGrowth::spotOf(adventure.info().map_id()) == spot) return &adventure;
    }
    return nullptr;
}

/// By the `index` of the spot's team row, as the requests name it.
int spotOfIndex(int index) {
    for (int spot = 1; spot <= kSpots; ++spot) {
        if (const auto team = csv<EnemyTeamRow>(kSpotTeams + spot); team && team->index() == index) return spot;
    }
    refuse(ERROR_REQUEST_PARAM_ERROR);
}

void addGoods(google::protobuf::RepeatedPtrField<Int32IDValue>& list, Role& role, int item_id, int low, int high) {
    if (item_id <= 0 || high <= 0) return;
    *list.Add() = PROTO<Int32IDValue>(item_id, role.world.random().between(std::max(low, 1), std::max(low, high)));
}

/// Someone met on the way: the stranger, whose pet matches the adventurers', or a bot with its pet.
void meet(Role& role, AdventureEventInfo& event, int own_power, bool first_fight) {
    if (first_fight) {
        const auto kinds = csvAll<PetRow>();
        const auto& kind = role.world.random().pick(kinds);
        event.set_target_name(role.world.say(kStranger));
        event.set_target_pet_id(kind->id());
        event.set_target_pet_name(kind->name());
        event.set_target_pet_power(own_power);
        return;
    }
    auto& other = bot(role.world, role.world.random().between(1, kBotCount));
    event.set_target_name(other.player().name());
    if (other.pets().empty()) return;
    const auto& pet = other.pets()[0];
    event.set_target_pet_id(pet.pet_id());
    event.set_target_pet_name(csv<PetRow>(pet.pet_id(), pet.star(), pet.quality())->name());
    event.set_target_pet_power(static_cast<int>(pet.attrs().power()));
}

/// One event of the spot by the weights of `pet_event`; a fight is won by chance in the ratio of the powers.
AdventureEventInfo rollEvent(Role& role, const AdventureInfoEvent& adventure, int time) {
    const auto& info = adventure.info();
    const int spot = korvane::PetGrowth::spotOf(info.map_id());
    std::vector<PetEventRow> rows;
    int total = 0;
    for (const auto& row : csvAll<PetEventRow>()) {
        if (row->city() != spot || row->result_id() != kWon || row->probability() <= 0) continue;
        rows.push_back(row);
        total += row->probability();
    }
    AdventureEventInfo event;
    event.set_account_id(info.account_id());
    event.set_map_id(info.map_id());
    event.set_time(time);
    if (total == 0) return event;
    int roll = role.world.random().between(1, total);
    auto row = *std::ranges::find_if(rows, [&](const PetEventRow& each) { return (roll -= each->probability()) <= 0; });
    if (row->type() == kFight) {
        const int own = std::max(powerOf(role, petsOf(info)), 1);
        const bool first_fight =
            std::ranges::none_of(adventure.events(), [](const auto& each) { return each.type() == kFight; });
        meet(role, event, own, first_fight);
        const double chance = double(own) / (own + std::max(event.target_pet_power(), 0));
        if (!role.world.random().chance(chance)) {
            if (const auto lost = csv<PetEventRow>(row->id(), kLost)) row = lost;
        }
    }
    event.set_id(row->id());
    event.set_result_id(row->result_id());
    event.set_type(row->type());
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
        addGoods(*event.mutable_rewards(), role, row->cell("id{}", slot).integer(),
                 row->cell("id{}_min", slot).integer(), row->cell("id{}_max", slot).integer());
    }
    for (int slot = 1; slot <= kExtraSlots; ++slot) {
        addGoods(*event.mutable_ext_rewards(), role, row->cell("ext_id{}", slot).integer(),
                 row->cell("ext_id{}_min", slot).integer(), row->cell("ext_id{}_max", slot).integer());
    }
    return event;
}

/// The events that have fallen due by the server's clock.
void catchUpEvents(Role& role) {
    for (auto& adventure : *role.get(kAdventures).mutable_list()) {
        const auto& info = adventure.info();
        const int due = korvane::PetGrowth::eventsDue(info.begin_time(), info.end_time(), role.world.now());
        while (adventure.events_size() < due) {
            const int time = info.begin_time() + (adventure.events_size() + 1) * korvane::PetGrowth::kEventInterval;
            auto event = rollEvent(role, adventure, time);
            *adventure.add_events() = std::move(event);
        }
    }
}

AdventureInfoEventList adventures(Role& role) {
    catchUpEvents(role);
    return role.get(kAdventures);
}

void startAdventure(Role& role, const AdventureStartReq& request) {
    const int spot = spotOfIndex(request.index());
    if (role.player().level() < korvane::PetGrowth::kSpotLevels.at(spot - 1)) refuse(ERROR_PLAYER_LEVEL_LESS);
    if (adventureOn(role, spot)) refuse(ERROR_PET_ADVENTURE_STARTED);
    require(korvane::PetGrowth::isDuration(request.cost_time()), ERROR_REQUEST_PARAM_ERROR);
    require(request.strategy() >= 0 && request.strategy() < korvane::PetGrowth::kStrategies, ERROR_REQUEST_PARAM_ERROR);

    AdventureInfo info;
    info.set_id_pet1(request.id_pet1());
    info.set_id_pet2(request.id_pet2());
    info.set_id_pet3(request.id_pet3());
    const auto pets = petsOf(info);
    if (pets.empty()) refuse(ERROR_PET_EMPTY, Words{"请选择出发的宠物", "Choose the pets that go."});
    for (const auto id : pets) {
        role.pet(id);
        require(std::ranges::count(pets, id) == 1, ERROR_PET_SAME_PLACE);
        for (const auto& other : role.get(kAdventures).list()) {
            if (std::ranges::count(petsOf(other.info()), id) > 0)
                refuse(ERROR_PET_ALREADY_IN_ADVENTURE, Words{"该宠物正在探险中", "That pet is already away."});
        }
    }
    const int now = role.world.now();
    info.set_account_id(role.player().account_id());
    info.set_map_id(spot);
    info.set_strategy(request.strategy());
    info.set_cost_time(request.cost_time());
    info.set_begin_time(now);
    info.set_end_time(now + request.cost_time() * kSecondsPerHour);
    const auto base = csv<EnemyTeamRow>(kSpotTeams + spot)->reward_list_text();
    if (!base.empty()) {
        info.set_base_id(base.front().id);
        info.set_base_value(base.front().count * request.cost_time());
    }
    info.set_base_money(kBaseMoneyPerPetHour * request.cost_time() * static_cast<int>(pets.size()));
    *role.get(kAdventures).add_list()->mutable_info() = info;
}

/// A start as the client asks for it: the map hears the new list.
void startAndShow(Role& role, const AdventureStartReq& request) {
    startAdventure(role, request);
    role.push(PET_ADVENTURE_INFO_GET, role.get(kAdventures));
}

/// Collects an adventure: what its pets have gathered by now, which the running and the end views list, the base
/// reward included. One ended early has met fewer events. Either way the spot is free again.
MissionRewardList endAdventure(Role& role, const Int32ID& request) {
    const int spot = spotOfIndex(request.id());
    catchUpEvents(role);
    const auto* adventure = adventureOn(role, spot);
    if (!adventure)
        refuse(ERROR_PET_ADVENTURE_NOT_START, Words{"这里没有进行中的探险", "No adventure is under way here."});
    Goods goods;
    for (const auto& reward : korvane::PetGrowth::rewardsOf(*adventure))
        goods.push_back({reward.item_id, static_cast<int>(std::min<std::int64_t>(reward.count, INT32_MAX))});
    removeIf(*role.get(kAdventures).mutable_list(),
             [&](const AdventureInfoEvent& each) { return korvane::PetGrowth::spotOf(each.info().map_id()) == spot; });
    role.push(PET_ADVENTURE_INFO_GET, role.get(kAdventures));
    return grant(role, goods);
}

/// The veteran's last pet went to the farthest spot for an hour, two hours ago, and waits there with its rewards.
void bringBackFromAfar(Role& role) {
    if (role.pets().empty()) return;
    const auto team = csv<EnemyTeamRow>(kSpotTeams + kSpots);
    if (!team || role.player().level() < korvane::PetGrowth::kSpotLevels.back()) return;
    constexpr int kHours = korvane::PetGrowth::kDurations.front();
    AdventureStartReq request;
    request.set_index(team->index());
    request.set_cost_time(kHours);
    request.set_id_pet1(role.pets()[role.pets().size() - 1].id());
    startAdventure(role, request);
    auto& info = *role.get(kAdventures).mutable_list()->rbegin()->mutable_info();
    const int begun = role.world.now() - 2 * kHours * kSecondsPerHour;
    info.set_begin_time(begun);
    info.set_end_time(begun + kHours * kSecondsPerHour);
}

}  // namespace

void addPetAdventures(Rules& rules) {
    rules.on(PET_ADVENTURE_INFO_GET, adventures);
    rules.on<AdventureStartReq>(PET_ADVENTURE_START, startAndShow);
    rules.on<Int32ID>(PET_ADVENTURE_END, endAdventure);
    rules.on_veteran.push_back(bringBackFromAfar);
}

}  // namespace sandbox
