// Raising equipment: slot enhance, refine, quality-up and accessory stars.

#include <charconv>
#include <map>

#include "app/comm/EquipRules.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "engine/base/Strings.h"
#include "sandbox/features/equip/Equipment.h"
#include "sandbox/features/hero/Heroes.h"

namespace sandbox {
namespace {

/// Accessories fed at once, as many as the star-up's cells.
constexpr int kMostFed = 8;

/// A slot rises a level at a time, to no more than the player's level.
EquipPosUpResp enhanceSlot(Role& role, const Int64IDValue& request) {
    auto& hero = unlockedHero(role, request.id());
    require(request.value() >= 1 && request.value() <= EquipRules::kRegularSlots, ERROR_REQUEST_PARAM_ERROR);
    const int pos = static_cast<int>(request.value());
    auto* slot = findBy(*hero.mutable_equip_pos_list()->mutable_list(), &EquipPos::pos, pos);
    if (!slot) {
        slot = hero.mutable_equip_pos_list()->add_list();
        slot->set_pos(pos);
    }
    const int level = slot->lv();
    // With the player at level 30, a slot at 29 may still rise to 30, while one at 30 is refused.
    require(level < role.player().level(), ERROR_EQUIP_POS_UP_LIMIT);
    const auto cost = require(EquipRules::enhanceCost(pos, level), ERROR_EQUIP_POS_UP_LIMIT2);
    pay(role, REWARD_TYPE_MONEY, cost->money);
    pay(role, cost->stone_id, cost->stone_count);
    findBy(*role.hero(request.id()).mutable_equip_pos_list()->mutable_list(), &EquipPos::pos, pos)->set_lv(level + 1);
    EquipPosUpResp reply;
    reply.set_times(1);
    reply.set_lv_up(1);
    return reply;
}

/// The copies that a refine step consumes come from the bag, never the piece itself.
void payCopies(Role& role, int item_id, std::int64_t count, std::int64_t refined) {
    // The ids are gathered first and the items taken afterwards, so the bag is not changed while
    // it is being walked.
    std::vector<std::int64_t> copies;
    for (const auto& stack : role.items()) {
        if (stack.item_id() == item_id && stack.id() != refined && stack.item_num() > 0) copies.push_back(stack.id());
    }
    // Each matching stack counts as one copy: for a count of 2 with stacks 11, 12 and 13, one item
    // leaves 11 and one leaves 12. Too few stacks are refused before anything is taken.
    if (std::ssize(copies) < count) refuse(ERROR_ITEM_REFINE_NOT_ENOUGH, {}, item_id);
    for (std::int64_t i = 0; i < count; ++i) takeFromStack(role, copies[i], 1);
}

// Raises a piece by one refine level, in the bag or on a hero, since findPiece searches both. The
// cost depends on the item and its current level, and the new level is written only after the
// whole cost is paid.
ItemInfo refinePiece(Role& role, const Int64ID& request) {
    const auto held = findPiece(role, request.id());
    const int item_id = held.piece->item_id();
    const int level = held.piece->equip_info().refine_lv();
    const auto cost = EquipRules::refineCost(item_id, level);
    // A missing cost has two meanings: an item with no first refine level cannot be refined at
    // all, and any other has reached its last level.
    if (!cost) {
        require(EquipRules::firstRefineLevel(item_id) > 0, ERROR_EQUIP_CONFIG);
        refuse(ERROR_REQUEST_PARAM_ERROR, Words{"已达到最高精工等级", "The piece is at its highest refine level."});
    }
    for (const auto& [id, count] : *cost) {
        // An entry with the piece's own item id asks for further copies. These go through
        // payCopies, which is told which stack to spare; pay is given only an item id and a count.
        id == item_id ? payCopies(role, id, count, request.id()) : pay(role, id, count);
    }
    auto& piece = *findPiece(role, request.id()).piece;
    piece.mutable_equip_info()->set_refine_lv(level + 1);
    describePiece(piece);
    return piece;
}

// Turns the piece into its next quality in place, so its own id stays the same. The piece carries
// its own price and use level, which must change together with the item id, and describePiece
// comes last so that it works on the new values.
ItemInfo raiseQuality(Role& role, const Int64ID& request) {
    const auto held = findPiece(role, request.id());
    const auto up = require(EquipRules::qualityUpOf(held.piece->item_id()), ERROR_EQUIP_NO_QUALITY_UP);
    for (const auto& [id, count] : up->pieces) pay(role, id, count);
    pay(role, REWARD_TYPE_MONEY, up->money);
    auto& piece = *findPiece(role, request.id()).piece;
    const auto item = csv<ItemRow>(up->next_id);
    piece.set_item_id(up->next_id);
    piece.set_price(item->price());
    piece.set_use_level(item->use_level());
    describePiece(piece);
    return piece;
}

/// "id;count;id;count", with every count above 0; the same stack may come again.
std::map<std::int64_t, int> fedStacks(const std::string& text) {
    const auto numbers = split(text, ';');
    require(!numbers.empty() && numbers.size() % 2 == 0, ERROR_REQUEST_PARAM_ERROR);
    std::map<std::int64_t, int> stacks;
    int total = 0;
    // For example, "15;2;22;3;15;1" gives stack 15 a count of 3 and stack 22 a count of 3, a total
    // of 6.
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        std::int64_t id = 0;
        int count = 0;
        const auto& [id_text, count_text] = std::pair(numbers[i], numbers[i + 1]);
        const bool read =
            std::from_chars(id_text.data(), id_text.data() + id_text.size(), id).ec == std::errc() &&
            std::from_chars(count_text.data(), count_text.data() + count_text.size(), count).ec == std::errc();
        // Bounding each count before it is added keeps a huge number from overflowing the total,
        // whose own limit is checked after the loop.
        require(read && count > 0 && count <= kMostFed, ERROR_REQUEST_PARAM_ERROR);
        total += count;
        stacks[id] += count;
    }
    require(total <= kMostFed, ERROR_REQUEST_PARAM_ERROR);
    return stacks;
}

Int32IDValue starAccessory(Role& role, const EquipStarUpReq& request) {
    auto& hero = unlockedHero(role, request.id_mercenary());
    require(request.pos() > EquipRules::kRegularSlots && request.pos() <= EquipRules::kLastSlot,
            ERROR_REQUEST_PARAM_ERROR);
    const bool first = request.pos() == EquipRules::kRegularSlots + 1;
    const int worn = first ? hero.equip_special_1() : hero.equip_special_2();
    const int stored = first ? hero.equip_special_exp_1() : hero.equip_special_exp_2();
    // An empty slot gives an empty row, which is refused here before any field of it is read.
    const auto row = require(worn > 0 ? csv<EquipRow>(worn) : EquipRow(), ERROR_EQUIP_NOT_EXIST);
    require(row->update_id() > 0, ERROR_EQUIP_STAR_MAX);
    std::int64_t added = 0;
    for (const auto& [id, count] : fedStacks(request.id_nums())) {
        const auto& stack = role.item(id);
        const auto fed = csv<EquipRow>(stack.item_id());
        require(fed && fed->equip_pos() == request.pos(), ERROR_EQUIP_POS_NOT_SAME);
        // The item id is read before takeFromStack, which may use up the stack that the reference
        // names.
        added += std::int64_t{EquipRules::feedingExp(stack.item_id())} * count;
        takeFromStack(role, id, count);
    }
    // The outcome rests on the worn item, the experience stored in the slot and the experience
    // just fed. Item and experience are written back together, as they describe one state.
    const auto grown = EquipRules::feedAccessory(worn, stored, added);
    auto& wearer = role.hero(request.id_mercenary());
    first ? wearer.set_equip_special_1(grown.item_id) : wearer.set_equip_special_2(grown.item_id);
    first ? wearer.set_equip_special_exp_1(grown.exp) : wearer.set_equip_special_exp_2(grown.exp);
    return PROTO<Int32IDValue>(grown.item_id, grown.exp);
}

}  // namespace

void addEquipGrowth(Rules& rules) {
    rules.on<Int64IDValue>(HERO_EQUIP_POS_UP, enhanceSlot);
    rules.on<Int64ID>(ITEM_EQUIP_REFINE, refinePiece);
    rules.on<Int64ID>(ITEM_EQUIP_QUALITY_UP, raiseQuality);
    rules.on<EquipStarUpReq>(ITEM_EQUIP_STAR_UP, starAccessory);
}

}  // namespace sandbox
