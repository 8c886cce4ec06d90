/*
 * Moves all goods in and out of a role: it prices, checks, takes and gives currencies, items,
 * equipment and units, and rolls random drops. findPurse decides where an item id is kept: a purse
 * over a record's field, or, if there is none, stacks in the role's items. Both pay and grant go
 * through that choice, so a new currency needs only a purse. Granting experience can raise the
 * level, which calls grant again for the level's gifts. Tables supply the rest, and table data
 * that cannot be used makes the call fail.
 */
#include "sandbox/rules/Economy.h"

#include "app/comm/Bounds.h"
#include "app/comm/EquipRules.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/csv/rows/RoleLvRow.h"
#include "app/csv/rows/VipRow.h"
#include "sandbox/core/World.h"
#include "sandbox/rules/Units.h"

namespace sandbox {
namespace {

/// A currency that is one field of a record.
template <class Holder>
struct Counter {
    // Ties an item id to its getter and setter, and to the error that pay gives when the amount
    // falls short. Entries that name no error use the general one for items.
    int item_id;
    std::int32_t (Holder::*get)() const;
    void (Holder::*set)(std::int32_t);
    int shortage = ERROR_ITEM_NOT_ENOUGH;
};

using P = PlayerInfo;
const Counter<PlayerInfo> kPlayerCounters[] = {
    {REWARD_TYPE_MONEY, &P::money, &P::set_money, ERROR_MONEY_NOT_ENOUGH},
    {REWARD_TYPE_POINT, &P::point, &P::set_point, ERROR_POINT_NOT_ENOUGH},
    {REWARD_TYPE_EXP, &P::exp, &P::set_exp},
    {REWARD_TYPE_PRESITGE, &P::military_contribution, &P::set_military_contribution, ERROR_PRESTIGE_NOT_ENOUGH},
    {REWARD_TYPE_ARENA_SCORE, &P::arena_score, &P::set_arena_score},
    {REWARD_TYPE_BULLET_SHELL, &P::bullet_shell, &P::set_bullet_shell, ERROR_BULLET_SHELL_NOT_ENOUGH},
    {REWARD_TYPE_VIP_EXP, &P::vip_score, &P::set_vip_score},
    {REWARD_TYPE_TOWER_STAR, &P::tower_star, &P::set_tower_star, ERROR_TOWER_STAR_NOT_ENOUGH},
    {REWARD_TYPE_CARRIER_ENERGY, &P::carrier_energy, &P::set_carrier_energy, ERROR_CARRIER_ENERGY_NOT_ENOUGH},
    {REWARD_TYPE_RA_MARITAL, &P::ra_marital, &P::set_ra_marital, ERROR_RA_MARITAL_NOT_ENOUGH},
    {kOreGold, &P::factory_gold, &P::set_factory_gold, ERROR_FACTORY_RES_NOT_ENOUGH},
    {kOreCrystal, &P::factory_crystal, &P::set_factory_crystal, ERROR_FACTORY_RES_NOT_ENOUGH},
    {kOreCopper, &P::factory_copper, &P::set_factory_copper, ERROR_FACTORY_RES_NOT_ENOUGH},
    {kOreIron, &P::factory_iron, &P::set_factory_iron, ERROR_FACTORY_RES_NOT_ENOUGH},
};
const Counter<PlayerFlag> kFlagCounters[] = {
    {REWARD_TYPE_ENERGY, &PlayerFlag::energy, &PlayerFlag::set_energy, ERROR_ENERGY_NOT_ENOUGH},
    {REWARD_TYPE_TALENT_SCORE, &PlayerFlag::talent_score, &PlayerFlag::set_talent_score},
};

/// One currency of one role.
struct Purse {
    // The amount is a snapshot from when the purse was found. Find a new purse for each change,
    // and do not keep one for later.
    int amount;
    int shortage;
    std::function<void(std::int64_t change)> add;
};

template <class Holder>
Purse purseOf(Holder& holder, const Counter<Holder>& counter) {
    const int amount = (holder.*counter.get)();
    // The new value is worked out from the captured amount, so a second add on the same purse
    // would overwrite the first. The sum is made in 64 bits and then clamped, so it cannot wrap
    // round.
    return {amount, counter.shortage, [&, amount](auto change) { (holder.*counter.set)(clampToInt(amount + change)); }};
}

/// Contribution is kept as all that was ever earned, and what is spent of it.
Purse contributionOf(LeagueMemberInfo& member) {
    // With 500 earned and 200 used, 300 can be spent. Paying 100 raises the used part to 300 and
    // leaves the 500 alone, so the total earned never falls through spending.
    return {member.contribution() - member.contr_used(), ERROR_CONTRIBUTION_NOT_ENOUGH, [&](auto change) {
                if (change > 0) member.set_contribution(clampToInt(member.contribution() + change));
                if (change < 0) member.set_contr_used(clampToInt(member.contr_used() - change));
            }};
}

// No purse means that the id is looked for among the item stacks instead.
std::optional<Purse> findPurse(Role& role, int item_id) {
    for (const auto& counter : kPlayerCounters) {
        if (counter.item_id == item_id) return purseOf(role.player(), counter);
    }
    for (const auto& counter : kFlagCounters) {
        if (counter.item_id == item_id) return purseOf(role.flags(), counter);
    }
    if (item_id == REWARD_TYPE_CONTRIBUTION) return contributionOf(role.get(kMembership));
    return std::nullopt;
}

// Stacks on the buy-back page still lie in the role's items, but they neither count as owned, nor
// pay for anything, nor take in new items.
bool isOwnedStack(const ItemInfo& stack, int item_id) {
    return stack.item_id() == item_id && stack.page() != ITEM_PAGE_BUY_BACK;
}

// Removes stacks from the list itself, so a reference to a stack must not be used after this call.
void removeEmptyStacks(Role& role) {
    removeIf(role.items(), [](const ItemInfo& stack) { return stack.item_num() == 0; });
}

// Expects that the caller has checked the amount, as it would otherwise just take what there is.
// Taking 7 from stacks of 5 and 4 empties the first and leaves 2 in the second. Empty stacks go
// after the loop, so the list does not change while it is walked.
void removeItems(Role& role, int item_id, std::int64_t count) {
    for (auto& stack : role.items()) {
        if (!isOwnedStack(stack, item_id)) continue;
        const int taken = std::min(clampToInt(count), stack.item_num());
        stack.set_item_num(stack.item_num() - taken);
        count -= taken;
    }
    removeEmptyStacks(role);
}

// The new stack holds 0 pieces, so the caller must set its number before removeEmptyStacks next
// runs.
ItemInfo& addStack(Role& role, const ItemRow& item) {
    auto& stack = *role.items().Add();
    stack.set_id(role.newId());
    stack.set_item_id(item->item_id());
    stack.set_page(pageOf(item->item_id()));
    stack.set_price(item->price());
    stack.set_use_level(item->use_level());
    if (item->item_type() == ITEM_TYPE_EQUIP && csv<EquipRow>(item->item_id())) {
        // The refine level goes in first because describePiece derives everything else from it.
        stack.mutable_equip_info()->set_refine_lv(EquipRules::firstRefineLevel(item->item_id()));
        describePiece(stack);
    }
    return stack;
}

void addItems(Role& role, const ItemRow& item, int count) {
    // Each piece of equipment has a state of its own.
    if (item->item_type() == ITEM_TYPE_EQUIP) {
        for (int i = 0; i < count; ++i) addStack(role, item).set_item_num(1);
        return;
    }
    auto& stacks = role.items();
    const auto held = std::find_if(stacks.begin(), stacks.end(),
                                   [id = item->item_id()](const auto& stack) { return isOwnedStack(stack, id); });
    auto& stack = held == stacks.end() ? addStack(role, item) : *held;
    // Added in 64 bits and clamped, so a full stack stays at the limit.
    stack.set_item_num(clampToInt(std::int64_t{stack.item_num()} + count));
}

// Experience is kept as progress within the level. If this level needs 100 and the next 120, then
// 250 experience pays for both steps and leaves 30. The level is raised before its gifts are
// granted, and those are points and energy, so the inner grant does not come back here.
void raiseLevel(Role& role) {
    auto& player = role.player();
    while (const auto next = csv<RoleLvRow>(player.level() + 1)) {
        const int needed = csv<RoleLvRow>(player.level())->exp();
        if (player.exp() < needed) return;
        player.set_exp(player.exp() - needed);
        player.set_level(next->lv());
        grant(role, {{REWARD_TYPE_POINT, next->diamond()}, {REWARD_TYPE_ENERGY, next->energy()}});
    }
    // Reached only at the top level, where experience has nothing left to count towards.
    player.set_exp(0);
}

// Looks at every row and keeps the highest level paid for, so the order of the table does not
// matter and a VIP level is never lowered.
void raiseVip(PlayerInfo& player) {
    for (const auto& row : csvAll<VipRow>()) {
        if (row->fee() <= player.vip_score()) player.set_vip(std::max(player.vip(), row->vip()));
    }
}

void grantOne(Role& role, int item_id, int count) {
    // Goods that scale with the level are turned into plain coins or experience: 50 at level 20
    // become 1000.
    const auto by_level = [&] { return clampToInt(std::int64_t{count} * role.player().level()); };
    if (item_id == REWARD_TYPE_LEVEL_MONEY) return grantOne(role, REWARD_TYPE_MONEY, by_level());
    if (item_id == REWARD_TYPE_LEVEL_EXP) return grantOne(role, REWARD_TYPE_EXP, by_level());

    if (const auto purse = findPurse(role, item_id)) {
        purse->add(count);
        // The experience must be in place before raiseLevel reads it; the same holds for the VIP
        // score below.
        if (item_id == REWARD_TYPE_EXP) raiseLevel(role);
        if (item_id == REWARD_TYPE_VIP_EXP) raiseVip(role.player());
        return;
    }
    const auto item = csv<ItemRow>(item_id);
    if (!ItemTypes_IsValid(item->item_type())) fail("item {} is nothing that a role can own", item_id);
    if (!isUnitItem(item_id)) return addItems(role, item, count);
    // Each unit is handled singly, and the goods that grantUnit returns are granted in their turn.
    for (int i = 0; i < count; ++i) grant(role, grantUnit(role, item_id));
}

}  // namespace

// Rebuilds all that follows from the item id and refine level, so it must be called again whenever
// either changes. Items without an equipment row are left untouched.
void describePiece(ItemInfo& piece) {
    const int item_id = piece.item_id();
    const auto row = csv<EquipRow>(item_id);
    if (!row) return;
    auto& info = *piece.mutable_equip_info();
    const int level = info.refine_lv();
    *info.mutable_attrs() = EquipRules::refineAttributes(item_id, level);
    // A piece that can be refined no further skips the block below, so values from its former
    // level must be cleared here.
    info.clear_attrs_next();
    info.clear_refine_stone();
    info.clear_refine_stone_cost();
    info.clear_refine_item();
    info.clear_refine_item_cost();
    info.clear_refine_equip_cost();
    if (EquipRules::refineCost(item_id, level)) {
        *info.mutable_attrs_next() = EquipRules::refineAttributes(item_id, level + 1);
        const auto step = [level](const std::vector<int>& costs) {
            // Costs are listed from level 1, so level 1 reads the first entry. A level outside the
            // list costs 0.
            return level >= 1 && level <= std::ssize(costs) ? costs[level - 1] : 0;
        };
        info.set_refine_stone(row->refine_stone());
        info.set_refine_stone_cost(step(row->refine_stone_cost()));
        info.set_refine_item(row->refine_item());
        info.set_refine_item_cost(step(row->refine_item_cost()));
        info.set_refine_equip_cost(step(row->refine_equip_cost()));
    }
    info.clear_attrs_next_quality();
    if (const auto up = EquipRules::qualityUpOf(item_id)) {
        *info.mutable_attrs_next_quality() = EquipRules::refineAttributes(up->next_id, level);
    }
    double score = 0;
    for (const auto& [type, value] : {std::pair(row->base_attr(), row->base_attr_value()),
                                      std::pair(row->base_attr_2(), row->base_attr_value_2())}) {
        // A type of 0 marks a base attribute that the piece does not have.
        if (type > 0) score += powerOf(type, value);
    }
    for (const auto& attribute : info.attrs().list()) score += powerOf(attribute.type(), attribute.value());
    info.set_score(static_cast<int>(score));
    piece.set_quality(csv<ItemRow>(item_id)->quality());
}

std::int64_t amountOwned(Role& role, int item_id) {
    if (const auto purse = findPurse(role, item_id)) return purse->amount;
    std::int64_t count = 0;
    for (const auto& stack : role.items()) {
        if (isOwnedStack(stack, item_id)) count += stack.item_num();
    }
    return count;
}

// The function holds a reference to the role, so it must not outlive it. It counts anew at each
// call and therefore sees goods paid or granted in between.
korvane::Holdings holdingsOf(Role& role) {
    return [&role](int item_id) { return amountOwned(role, item_id); };
}

void pay(Role& role, int item_id, std::int64_t count) {
    require(count >= 0, ERROR_REQUEST_PARAM_ERROR);
    // An id of 0 stands for no price, so table rows without a cost can be passed in as they are.
    if (item_id == 0 || count == 0) return;
    const auto purse = findPurse(role, item_id);
    // The whole amount is checked before any is taken, and the refusal names the missing item.
    if (amountOwned(role, item_id) < count) refuse(purse ? purse->shortage : ERROR_ITEM_NOT_ENOUGH, {}, item_id);
    purse ? purse->add(-count) : removeItems(role, item_id, count);
    // Reported only once the payment is made, for currencies and items alike.
    role.report({kDeedPaid, item_id, clampToInt(count)});
}

void pay(Role& role, const Goods& price) {
    // Each entry is checked on its own, so an item listed twice is checked the second time against
    // what the first payment left.
    for (const auto& [item_id, count] : price) pay(role, item_id, count);
}

// Takes from one given stack and does not turn to others of the same item. Unlike pay, it reports
// no deed.
void takeFromStack(Role& role, std::int64_t stack_id, std::int64_t count) {
    require(count > 0, ERROR_REQUEST_PARAM_ERROR);
    auto& stack = role.item(stack_id);
    if (stack.item_num() < count) refuse(ERROR_ITEM_NOT_ENOUGH, {}, stack.item_id());
    stack.set_item_num(clampToInt(stack.item_num() - count));
    removeEmptyStacks(role);
}

MissionRewardList grant(Role& role, int item_id, int count) {
    return grant(role, {{item_id, count}});
}

// The returned list shows the goods as asked for, so a reward that scales with the level appears
// with its own id and number, not with the coins paid out. Gifts from a level gained on the way
// are not listed either.
MissionRewardList grant(Role& role, const Goods& goods) {
    auto rewards = rewardList(goods);
    for (const auto& reward : rewards.list()) {
        // Zero amounts were dropped by rewardList, so this stops negative ones, which would
        // otherwise take goods away.
        require(reward.num() > 0, ERROR_REQUEST_PARAM_ERROR);
        grantOne(role, reward.type_id(), reward.num());
    }
    return rewards;
}

// Only describes the goods and gives nothing. Equal ids stay separate entries.
MissionRewardList rewardList(const Goods& goods) {
    MissionRewardList rewards;
    for (const auto& [item_id, count] : goods) {
        if (item_id == 0 || count == 0) continue;
        auto& reward = *rewards.add_list();
        reward.set_type_id(item_id);
        reward.set_num(count);
    }
    return rewards;
}

// Draws one row from each random group that has a row for the role's level; a group without one
// gives nothing. The map keeps the groups in ascending order, so the same random numbers give the
// same goods.
Goods drawPool(Role& role, int pool_id) {
    const auto pool = csvPool(pool_id);
    if (pool.empty()) fail("there is no treasure pool {}", pool_id);
    const int level = role.player().level();
    std::map<int, std::vector<ItemTreasureRow>> groups;
    for (const auto& row : pool) {
        if (row->min_lv() <= level && level <= row->max_lv()) groups[row->random_group()].push_back(row);
    }
    Goods goods;
    auto& random = role.world.random();
    for (const auto& [group, rows] : groups) {
        // A rate of 0 still weighs 1, so every row in the group can be drawn: rates of 30 and 0
        // weigh 30 and 1.
        const auto* row =
            pickByWeight(random, rows, [](const ItemTreasureRow& row) { return std::max(row->rate(), 1); });
        goods.push_back({row->item_id(), random.between(row->min_num(), row->max_num())});
    }
    return goods;
}

Goods rollDrops(Role& role, const std::vector<cells::Drop>& drops) {
    Goods goods;
    for (const auto& drop : drops) {
        // A chance of kCertain can never be exceeded and always drops, while a chance of 0 never
        // does.
        if (role.world.random().between(1, cells::kCertain) > drop.chance) continue;
        // An id in the item table is an item, and any other is taken for a pool. The count then
        // means draws: a count of 3 draws the pool three times.
        if (csv<ItemRow>(drop.id)) {
            goods.push_back({drop.id, drop.count});
            continue;
        }
        for (int i = 0; i < drop.count; ++i) std::ranges::copy(drawPool(role, drop.id), std::back_inserter(goods));
    }
    return goods;
}

ItemPageTypes pageOf(int item_id) {
    switch (csv<ItemRow>(item_id)->item_type()) {
        case ITEM_TYPE_GUN_PIECE: return ITEM_PAGE_GUN_PIECE;
        case ITEM_TYPE_HERO_PIECE: return ITEM_PAGE_HERO_PIECE;
        case ITEM_TYPE_CARRIER_PIECE: return ITEM_PAGE_CARRIER_PIECE;
        case ITEM_TYPE_PET_PIECE: return ITEM_PAGE_PET_PIECE;
        // Whatever is not a piece of a gun, hero, carrier or pet goes into the bag, equipment
        // included.
        default: return ITEM_PAGE_BAG;
    }
}

}  // namespace sandbox
