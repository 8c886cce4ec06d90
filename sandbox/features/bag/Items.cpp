// The bag: using, selling and composing items, and opening boxes, whether drawn or chosen.

#include "app/comm/Bounds.h"
#include "app/comm/EquipRules.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

/// Above this, one request opens no more boxes.
constexpr int kMostOpenedAtOnce = 1000;

bool opensAPool(const ItemRow& item) {
    const int type = item->item_type();
    return (type == ITEM_TYPE_BOX || type == ITEM_TYPE_BOX_RANDOM || type == ITEM_TYPE_ENERGY) &&
           !csvPool(item->item_id()).empty();
}

/// The box's own row of the content picked, which gives it at its most.
MissionRewardList openChoiceBox(Role& role, const ItemInfo& box, int picked) {
    const auto pool = csvPool(box.item_id());
    const auto row = std::ranges::find(pool, picked, &ItemTreasureRow::item_id);
    require(row != pool.end(), ERROR_REQUEST_PARAM_ERROR);
    const Goods content{{picked, std::max((*row)->max_num(), 1)}};
    takeFromStack(role, box.id(), 1);
    return grant(role, content);
}

/// `value` is a count, or the content picked from a choice box.
MissionRewardList useItem(Role& role, const Int64IDValue& request) {
    const auto stack = role.item(request.id());
    const auto item = require(csv<ItemRow>(stack.item_id()), ERROR_ITEM_CONFIG);
    require(role.player().level() >= item->use_level(), ERROR_PLAYER_LEVEL_LESS);
    if (item->item_type() == ITEM_TYPE_BOX_CHOOSE) {
        require(request.value() > 0 && request.value() <= std::numeric_limits<int>::max(), ERROR_REQUEST_PARAM_ERROR);
        return openChoiceBox(role, stack, static_cast<int>(request.value()));
    }
    require(opensAPool(item), ERROR_ITEM_USE_FAIL);
    require(request.value() > 0 && request.value() <= kMostOpenedAtOnce, ERROR_REQUEST_PARAM_ERROR);
    const int count = static_cast<int>(request.value());
    takeFromStack(role, stack.id(), count);
    Goods contents;
    for (int i = 0; i < count; ++i) std::ranges::copy(drawPool(role, item->item_id()), std::back_inserter(contents));
    return grant(role, contents);
}

/// The reply is the stack as it is left, with a count of 0 when it is gone.
ItemInfo sellItem(Role& role, const ItemSellReq& request) {
    auto stack = role.item(request.id());
    const auto coins = EquipRules::saleValue(stack.price(), request.item_count());
    require(stack.price() > 0, ERROR_ITEM_CANNOT_SELL);
    takeFromStack(role, stack.id(), request.item_count());
    grant(role, REWARD_TYPE_MONEY, clampToInt(coins));
    stack.set_item_num(stack.item_num() - request.item_count());
    return stack;
}

MissionRewardList composeItem(Role& role, const Int32IDValue& request) {
    const auto compose = require(EquipRules::composeOf(request.id(), request.value()), ERROR_ITEM_CANNOT_COMBO);
    pay(role, compose->cost.item_id, compose->cost.count);
    return grant(role, compose->result.item_id, static_cast<int>(compose->result.count));
}

}  // namespace

void addBag(Rules& rules) {
    rules.on<Int64IDValue>(ITEM_USE, useItem);
    rules.on<ItemSellReq>(ITEM_SELL, sellItem);
    rules.on<Int32IDValue>(ITEM_COMBO, composeItem);
    // The veteran's hero box came last, so that it lies among the newest of his bag.
    rules.on_veteran.push_back([](Role& role) {
        constexpr int kHeroBox = 4102;
        const auto* box = findBy(role.items(), &ItemInfo::item_id, kHeroBox);
        if (!box) return;
        const auto count = box->item_num();
        takeFromStack(role, box->id(), count);
        grant(role, kHeroBox, static_cast<int>(count));
    });
}

}  // namespace sandbox
