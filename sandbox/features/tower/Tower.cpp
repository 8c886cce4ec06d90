// The trial tower: fifteen floors a climb, each with an enemy team drawn from three and a reward row by the role's
// level; buffs and the upper floors paid in tower energy (or diamonds for what it lacks); boxes found on the way,
// opened again and again at a rising price; resets within the day's limit, and a sweep of the previous climb's
// lower floors for sweep tickets.

#include "sandbox/features/tower/Tower.h"

#include "app/comm/TowerRules.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/TowerBuffRow.h"
#include "app/csv/rows/TowerRewardsRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/tower/Tower.pb.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

using namespace korvane::tower;

const Record<TowerBoxes> kBoxes{"tower_boxes"};

constexpr int kFirstTowerTeam = 2500;
constexpr int kTeamsPerFloor = 3;
constexpr int kLevelBands = 13;
constexpr int kLevelsPerBand = 10;
constexpr int kRewardsPerFloor = 20;
constexpr int kEnergyPerFloor = 10;
constexpr int kSweepFee = 1;
constexpr int kBoxEveryFloors = 3;
/// The pool of `itemtreasure` that a box draws from, and how many of its goods it shows.
constexpr int kBoxPool = 4950;
constexpr int kBoxShown = 6;
constexpr int kLeave = 0;
constexpr int kOpen = 1;

/// A draw of its own for each role, climb and floor, which leaves the world's random source to the other features.
int drawOf(Role& role, int salt, int count) {
    auto mixed = static_cast<std::uint64_t>(role.player().account_id()) * 0x9E3779B97F4A7C15ULL;
    mixed ^= static_cast<std::uint64_t>(salt + 1) * 0xBF58476D1CE4E5B9ULL;
    mixed ^= static_cast<std::uint64_t>(role.flags().tower_resets() + 1) * 0x94D049BB133111EBULL;
    mixed ^= mixed >> 31;
    return static_cast<int>(mixed % static_cast<std::uint64_t>(count));
}

int teamOf(Role& role, int floor) {
    return kFirstTowerTeam + kTeamsPerFloor * (floor - 1) + 1 + drawOf(role, floor, kTeamsPerFloor);
}

int rewardRowOf(Role& role, int floor) {
    const int band = std::clamp((role.player().level() + kLevelsPerBand - 1) / kLevelsPerBand, 1, kLevelBands);
    return kRewardsPerFloor * (floor - 1) + band;
}

void offerBuffs(Role& role) {
    auto& flags = role.flags();
    flags.set_tower_buff_id(0);
    std::vector<int> kinds;
    for (const auto& row : csvAll<TowerBuffRow>()) kinds.push_back(row->buff_id());
    if (kinds.size() < kBuffSlots) kinds.assign(kBuffSlots, 0);
    // Three different offers, drawn for the floor that comes next.
    const int salt = 100 * (flags.tower_finish() + 1);
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        const int count = static_cast<int>(kinds.size()) - slot;
        std::swap(kinds[slot], kinds[slot + drawOf(role, salt + slot, count)]);
    }
    flags.set_tower_buff_id_1(kinds[0]);
    flags.set_tower_buff_id_2(kinds[1]);
    flags.set_tower_buff_id_3(kinds[2]);
}

/// Takes tower energy for a price, and diamonds for what it lacks.
void payEnergy(Role& role, int price) {
    auto& flags = role.flags();
    const int shortfall = shortfallDiamonds(price, flags.tower_energy());
    if (shortfall > 0) pay(role, REWARD_TYPE_POINT, shortfall);
    flags.set_tower_energy(std::max(flags.tower_energy() - price, 0));
}

/// What a floor's row gives: its certain items, a roll for the others, its coins and diamonds; each good once, as
/// the victory lists them.
Goods floorRewards(Role& role, int floor) {
    Goods goods;
    const auto add = [&goods](int item, int count) {
        const auto same = std::ranges::find(goods, item, &korvane::cells::Reward::item_id);
        if (same == goods.end()) {
            goods.push_back({item, count});
        } else {
            same->count += count;
        }
    };
    const auto row = csv<TowerRewardsRow>(rewardRowOf(role, floor));
    if (!row) return goods;
    for (int slot = 1; slot <= 10; ++slot) {
        const int item = row->cell("item_id{}", slot).integerOr(0);
        const int count = row->cell("item_count{}", slot).integerOr(0);
        const int rate = row->cell("rate{}", slot).integerOr(0);
        if (item == 0 || count <= 0 || role.world.random().between(1, korvane::cells::kCertain) > rate) continue;
        // Item 8 stands for coins by the role's level.
        item == 8 ? add(REWARD_TYPE_MONEY, count * role.player().level()) : add(item, count);
    }
    if (row->money() > 0) add(REWARD_TYPE_MONEY, row->money());
    if (row->point() > 0) add(REWARD_TYPE_POINT, row->point());
    return goods;
}

/// Clears a floor: its rewards, tower energy, a box on every third floor, and fresh buffs for the next.
MissionRewardList clearFloor(Role& role, int floor, bool& box) {
    auto& flags = role.flags();
    flags.set_tower_finish(floor);
    flags.set_tower_history_max(std::max(flags.tower_history_max(), floor));
    flags.set_tower_energy(flags.tower_energy() + kEnergyPerFloor);
    box = floor % kBoxEveryFloors == 0;
    if (box) findTowerBox(role);
    offerBuffs(role);
    return grant(role, floorRewards(role, floor));
}

void checkFloorBattle(Role& role, const Battle& battle) {
    const auto stage = csv<EnemyTeamRow>(battle.stage());
    if (!stage || stage->type() != PASS_TYPE_TOWER) return;
    const auto& flags = role.flags();
    const int floor = flags.tower_finish() + 1;
    require(floor <= kFloors, ERROR_REQUEST_PARAM_ERROR);
    require(!needsVipOpening(floor, flags.tower_vip_open()), ERROR_TOWER_VIP_NOT_OPEN);
    require(floorEntry(role.player().tower_enemy_teams(), floor) == battle.stage(), ERROR_REQUEST_PARAM_ERROR);
}

void settleFloorBattle(Role& role, const Battle& battle, BattleResult& result) {
    const auto stage = csv<EnemyTeamRow>(battle.stage());
    if (!stage || stage->type() != PASS_TYPE_TOWER || result.result_rows_size() == 0) return;
    auto& row = *result.mutable_result_rows(0);
    if (!row.is_win()) return;
    bool box = false;
    const int floor = role.flags().tower_finish() + 1;
    const auto rewards = clearFloor(role, floor, box);
    row.set_level(floor);
    row.set_tower_treasure(box ? 1 : 0);
    for (const auto& reward : rewards.list()) *row.mutable_rewards()->add_list() = reward;
}

void reset(Role& role) {
    auto& flags = role.flags();
    require(resetsLeft(flags) > 0, ERROR_TODAY_TIMES_MAX);
    flags.tower_free_reset() > 0 ? flags.set_tower_free_reset(flags.tower_free_reset() - 1)
                                 : flags.set_tower_resets(flags.tower_resets() + 1);
    flags.set_last_tower_finish(flags.tower_finish());
    beginClimb(role);
}

void useBuff(Role& role, const Int32ID& request) {
    auto& flags = role.flags();
    const int offer = buffOffer(flags, request.id());
    require(offer != 0, ERROR_REQUEST_PARAM_ERROR);
    require(!chosenBuffSlot(flags), ERROR_REQUEST_PARAM_ERROR);
    const auto buff = require(csv<TowerBuffRow>(offer), ERROR_TOWER_BUFF_CFG_ERROR);
    payEnergy(role, buff->money());
    flags.set_tower_buff_id(offer);
}

void openVipFloors(Role& role) {
    auto& flags = role.flags();
    require(flags.tower_vip_open() <= 0, ERROR_TOWER_VIP_OPENED);
    payEnergy(role, kVipPrice);
    flags.set_tower_vip_open(1);
}

void fillBox(Role& role) {
    auto& contents = *role.get(kBoxes).mutable_contents();
    contents.Clear();
    for (int draw = 0; draw < kBoxShown * 2 && contents.list_size() < kBoxShown; ++draw) {
        for (const auto& goods : drawPool(role, kBoxPool)) {
            if (contents.list_size() < kBoxShown) *contents.add_list() = rewardList({goods}).list(0);
        }
    }
}

MissionRewardList boxList(Role& role) {
    auto& boxes = role.get(kBoxes);
    if (boxes.waiting() <= 0) return {};
    if (boxes.contents().list_size() == 0) fillBox(role);
    return boxes.contents();
}

MissionReward selectBox(Role& role, const Int32ID& request) {
    auto& boxes = role.get(kBoxes);
    require(boxes.waiting() > 0, ERROR_REQUEST_PARAM_ERROR);
    if (boxes.contents().list_size() == 0) fillBox(role);
    auto& flags = role.flags();
    if (request.id() == kLeave) {
        boxes.set_waiting(boxes.waiting() - 1);
        flags.set_tower_treasure(0);
        // The next box has contents of its own.
        boxes.clear_contents();
        return {};
    }
    require(request.id() == kOpen, ERROR_REQUEST_PARAM_ERROR);
    pay(role, REWARD_TYPE_POINT, boxPrice(flags.tower_treasure()));
    flags.set_tower_treasure(flags.tower_treasure() + 1);
    const auto& goods = role.world.random().pick(boxes.contents().list());
    grant(role, goods.type_id(), static_cast<int>(goods.num()));
    return goods;
}

BattleResult sweep(Role& role) {
    auto& flags = role.flags();
    const int floors = floorsLeftToSweep(flags);
    require(floors > 0, ERROR_SAODANG_CANNOT);
    pay(role, kSweepTicket, static_cast<std::int64_t>(floors) * flags.tower_saodang_fee());
    BattleResult result;
    const int last = flags.tower_finish() + floors;
    for (int floor = flags.tower_finish() + 1; floor <= last; ++floor) {
        auto& row = *result.add_result_rows() = plainRow(role);
        bool box = false;
        *row.mutable_rewards() = clearFloor(role, floor, box);
        row.set_is_win(true);
        row.set_level(floor);
        row.set_tower_treasure(box ? 1 : 0);
    }
    return result;
}

}  // namespace

void beginClimb(Role& role) {
    auto& player = role.player();
    auto& flags = role.flags();
    flags.set_tower_finish(0);
    flags.set_tower_vip_open(0);
    player.clear_tower_enemy_teams();
    player.clear_tower_rewards();
    for (int floor = 1; floor <= kFloors; ++floor) {
        player.mutable_tower_enemy_teams()->add_array(teamOf(role, floor));
        player.mutable_tower_rewards()->add_array(rewardRowOf(role, floor));
    }
    offerBuffs(role);
}

void findTowerBox(Role& role) {
    // Its contents are drawn when it is first offered.
    auto& boxes = role.get(kBoxes);
    boxes.set_waiting(boxes.waiting() + 1);
}

void dropTowerBoxes(Role& role) {
    role.get(kBoxes).Clear();
}

void addTower(Rules& rules) {
    rules.on_new_role.push_back([](Role& role) {
        role.flags().set_tower_saodang_fee(kSweepFee);
        beginClimb(role);
    });
    rules.on_veteran.push_back([](Role& role) {
        auto& flags = role.flags();
        flags.set_last_tower_finish(12);
        flags.set_tower_energy(200);
        flags.set_tower_finish(2);
        findTowerBox(role);
    });
    rules.on_battle_start.push_back(checkFloorBattle);
    rules.on_battle_end.push_back(settleFloorBattle);
    rules.on(TOWER_RESET, reset);
    rules.on<Int32ID>(TOWER_BUFF_USE, useBuff);
    rules.on(TOWER_VIP_OPEN, openVipFloors);
    rules.on(TOWER_TREASURE_LIST, boxList);
    rules.on<Int32ID>(TOWER_TREASURE_SELECT, selectBox);
    rules.on(TOWER_SAODANG, sweep);
}

}  // namespace sandbox
