#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "app/Prelude.h"
#include "app/comm/Holdings.h"
#include "app/config/Constants.h"
#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

class GlobalObj;

/// The player's stacks of items, page by page. What lies on the buy-back page is not owned.
class ItemManager {
public:
    using Stack = LogicMsg_pb::ItemInfo;
    using Page = ConfigMsg_pb::ItemPageTypes;
    using StackList = RecordList<Stack, &Stack::id>;

    /// Raised after every write to the player's items: a page's list, a push.
    Changed changed;
    /// Every write below raises `changed` itself, so the pushes' table raises it no second time.
    static constexpr bool kAnnouncesItself = true;

    explicit ItemManager(GlobalObj& state);

    void setPageData(Page page, const LogicMsg_pb::ItemInfoList& list);
    /// Empty for a page that is not held.
    const StackList& getPageList(Page page) const;

    /// Whether a consumable of that kind is owned.
    bool isHaveItem(int item_type) const;
    Records<Stack> getBagItems(BagTabType tab) const;
    /// Every owned stack.
    Records<Stack> getChatItems() const;
    /// Whether any item from `first` to `last`, both included, is owned.
    bool haveItemMinMaxNum(int first, int last) const;

    /// The amount of a currency; absent for any other item.
    std::optional<int> getSpecialItemNum(int item_id) const;
    /// The amount of an item or currency, from 0 to the largest int. A page that is not held counts as none given.
    int getItemNum(int item_id, std::optional<Page> page = {}) const;
    /// `getItemNum`, for the shared rules.
    Holdings holdings() const {
        return [this](int item_id) { return getItemNum(item_id); };
    }
    /// The first stack of an item. Without a page it also finds what can be bought back.
    Record<Stack> getItem(int item_id, std::optional<Page> page = {}) const;

    /// Applies a push: a count of 0 removes the stack. A stack that is not held changes nothing and says nothing.
    void updateItemByCount(std::int64_t stack_id, int count);
    /// Applies a push: a new stack joins its page, and a held one takes only the count.
    void addItemByItemInfo(const Stack& stack);

private:
    bool holds(std::optional<Page> page) const { return page && page_list.contains(*page); }
    Record<Stack> findStack(std::int64_t stack_id) const;

    GlobalObj& state;
    std::map<Page, StackList> page_list;
};

namespace state {

/// The session's items: `state::item().getItemNum(id)`. Throws before the first login.
ItemManager& item();

}  // namespace state

}  // namespace korvane
