/*
 * Keeps the stacks in a map of pages and works out how much of an item the player has. Currencies
 * are read from the player and league managers, and other items are summed over the pages. Pushes
 * search all pages for the stack's id, since an id alone doesn't tell the page, and raise
 * `changed` once the write is done.
 */
#include "app/global/ItemManager.h"

#include <algorithm>
#include <cstdint>

#include "app/comm/Bounds.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/GlobalObj.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"

namespace korvane {

using namespace ConfigMsg_pb;

ItemManager::ItemManager(GlobalObj& state) : state(state) {
    // These pages are held from the start, before any list arrives. Otherwise `getItemNum` for a
    // page still without data would take it as not given and count all owned pages instead.
    for (const auto page : {ITEM_PAGE_BAG, ITEM_PAGE_BUY_BACK, ITEM_PAGE_GUN_PIECE, ITEM_PAGE_HERO_PIECE,
                            ITEM_PAGE_STONE, ITEM_PAGE_CARRIER_PIECE}) {
        page_list.try_emplace(page);
    }
}

const ItemManager::StackList& ItemManager::getPageList(Page page) const {
    // The result is a reference, so the empty list has to outlive the call.
    static const StackList none;
    return holds(page) ? page_list.at(page) : none;
}

bool ItemManager::isHaveItem(int item_type) const {
    return std::ranges::any_of(getBagItems(BagTabType::COST), [item_type](const auto& stack) {
        // `getBagItems` has already dropped the stacks without a row, so this one exists.
        return csv<ItemRow>(stack->item_id())->item_type() == item_type;
    });
}

Records<ItemManager::Stack> ItemManager::getBagItems(BagTabType tab) const {
    auto stacks = getChatItems();
    std::erase_if(stacks, [tab](const auto& stack) {
        const auto row = csv<ItemRow>(stack->item_id());
        return !row || row->tab_type() != static_cast<int>(tab);
    });
    return stacks;
}

Records<ItemManager::Stack> ItemManager::getChatItems() const {
    Records<Stack> owned;
    for (const auto& [page, stacks] : page_list) {
        if (page != ITEM_PAGE_BUY_BACK) owned.insert(owned.end(), stacks.begin(), stacks.end());
    }
    return owned;
}

bool ItemManager::haveItemMinMaxNum(int first, int last) const {
    // Each id costs a sum over the pages, so the range should stay short. If `last` is below
    // `first`, the answer is false.
    for (int item_id = first; item_id <= last; ++item_id) {
        if (getItemNum(item_id) > 0) return true;
    }
    return false;
}

std::optional<int> ItemManager::getSpecialItemNum(int item_id) const {
    const auto& player = state.player();
    const auto& member = state.league().member();
    switch (item_id) {
        case REWARD_TYPE_MONEY: return player.money();
        case REWARD_TYPE_POINT: return player.point();
        // The difference is taken in 64 bits before it is cut to an int. It can be negative: 100
        // earned and 130 used give -30, which `getItemNum` turns into 0.
        case REWARD_TYPE_CONTRIBUTION: return clampToInt(std::int64_t{member.contribution()} - member.contr_used());
        case REWARD_TYPE_BULLET_SHELL: return player.bullet_shell();
        case REWARD_TYPE_TOWER_STAR: return player.tower_star();
        case REWARD_TYPE_CARRIER_ENERGY: return player.carrier_energy();
        case REWARD_TYPE_RA_MARITAL: return player.ra_marital();
        default: return std::nullopt;
    }
}

int ItemManager::getItemNum(int item_id, std::optional<Page> page) const {
    // The server's counts may make no sense. A count below nothing is none, and the sum stops at the largest int, so
    // that what is still missing, a need less this, is always a number.
    if (const auto amount = getSpecialItemNum(item_id)) return std::max(*amount, 0);
    std::int64_t count = 0;
    for (const auto& [number, stacks] : page_list) {
        // A held page limits the sum to itself, even if it is the buy-back page. Without one, only
        // the buy-back page is left out.
        if (holds(page) ? number != page : number == ITEM_PAGE_BUY_BACK) continue;
        for (const auto& stack : stacks) {
            if (stack->item_id() == item_id) count += std::max(stack->item_num(), 0);
        }
    }
    return clampToInt(count);
}

Record<ItemManager::Stack> ItemManager::getItem(int item_id, std::optional<Page> page) const {
    const auto is_wanted = [item_id](const Stack& stack) { return stack.item_id() == item_id; };
    if (holds(page)) return getPageList(*page).findIf(is_wanted);
    // An owned stack goes before one that has been sold.
    for (const auto& stack : getChatItems()) {
        if (is_wanted(*stack)) return stack;
    }
    return getPageList(ITEM_PAGE_BUY_BACK).findIf(is_wanted);
}

void ItemManager::updateItemByCount(std::int64_t stack_id, int count) {
    for (auto& [page, stacks] : page_list) {
        // A screen that still holds a removed stack sees that nothing is left of it.
        if (!stacks.edit(stack_id, [count](Stack& stack) {
                // A negative count leaves the stack as it is, but the stack still counts as found
                // and `changed` is raised.
                if (count >= 0) stack.set_item_num(count);
            })) {
            continue;
        }
        if (count == 0) stacks.erase(stack_id);
        changed.emit();
        return;
    }
}

void ItemManager::addItemByItemInfo(const Stack& stack) {
    // A stack without a positive id is dropped without a signal.
    if (stack.id() <= 0) return;
    for (auto& [page, stacks] : page_list) {
        // A held stack stays on its page, even if the push names another one.
        if (stacks.edit(stack.id(), [&](Stack& held) { held.set_item_num(stack.item_num()); })) return changed.emit();
    }
    // The index operator adds a page that was not held yet, and from then on `holds` is true for
    // it. `setPageData` relies on the same.
    page_list[stack.page()].put(stack);
    changed.emit();
}

void ItemManager::setPageData(Page page, const LogicMsg_pb::ItemInfoList& list) {
    page_list[page].replace(list);
    changed.emit();
}

Record<ItemManager::Stack> ItemManager::findStack(std::int64_t stack_id) const {
    for (const auto& [page, stacks] : page_list) {
        if (const auto stack = stacks.find(stack_id)) return stack;
    }
    return {};
}

}  // namespace korvane
