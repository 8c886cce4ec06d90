// Putting pieces and accessories on heroes and taking them off.

#include "app/comm/EquipRules.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "sandbox/features/equip/Equipment.h"
#include "sandbox/features/hero/Heroes.h"

namespace sandbox {
namespace {

constexpr int kRefinedInTheBag = 7021;
/// The veteran's bag holds at least so many stacks, more pieces making up the number.
constexpr int kVeteransStacks = 500;
constexpr int kEnhancedGuns = 3;
constexpr int kGunEnhancement = 15;

int slotOf(int item_id) {
    const auto row = csv<EquipRow>(item_id);
    return row ? row->equip_pos() : 0;
}

/// Takes the piece of that slot off into the bag; false when there is none.
bool takeOff(Role& role, MercenaryInfo& hero, int pos) {
    auto& worn = *hero.mutable_equip_list()->mutable_list();
    const auto piece =
        std::ranges::find_if(worn, [pos](const ItemInfo& piece) { return slotOf(piece.item_id()) == pos; });
    if (piece == worn.end()) return false;
    auto& stored = *role.items().Add();
    stored = *piece;
    stored.set_id_hero(0);
    worn.erase(piece);
    return true;
}

MercenaryInfo putOn(Role& role, const ItemPutOnReq& request) {
    auto& hero = unlockedHero(role, request.id_hero());
    require(request.pos() >= 1 && request.pos() <= EquipRules::kRegularSlots, ERROR_REQUEST_PARAM_ERROR);
    if (request.id_item() == 0) {
        require(takeOff(role, hero, request.pos()), ERROR_EQUIP_NOT_EXIST);
        return role.refreshed(hero);
    }
    const auto piece = role.item(request.id_item());
    require(csv<ItemRow>(piece.item_id())->item_type() == ITEM_TYPE_EQUIP, ERROR_EQUIP_NOT_EXIST);
    require(slotOf(piece.item_id()) == request.pos(), ERROR_EQUIP_POS_NOT_SAME);
    require(piece.use_level() <= hero.level(), ERROR_HERO_LEVEL_LOW);
    takeOff(role, hero, request.pos());
    removeIf(role.items(), [&](const ItemInfo& stack) { return stack.id() == piece.id(); });
    auto& worn = *hero.mutable_equip_list()->add_list();
    worn = piece;
    worn.set_id_hero(hero.id());
    return role.refreshed(hero);
}

/// An accessory leaves its stack one at a time; the one that it replaces goes back to the bag. The experience
/// gathered toward the next star stays with the slot.
MercenaryInfo putOnAccessory(Role& role, const ItemPutOnReq& request) {
    auto& hero = unlockedHero(role, request.id_hero());
    require(request.pos() > EquipRules::kRegularSlots && request.pos() <= EquipRules::kLastSlot,
            ERROR_REQUEST_PARAM_ERROR);
    const bool first = request.pos() == EquipRules::kRegularSlots + 1;
    const int worn = first ? hero.equip_special_1() : hero.equip_special_2();
    int next = 0;
    if (request.id_item() != 0) {
        const auto& stack = role.item(request.id_item());
        require(csv<ItemRow>(stack.item_id())->item_type() == ITEM_TYPE_EQUIP_SPECIAL, ERROR_EQUIP_NOT_EXIST);
        require(slotOf(stack.item_id()) == request.pos(), ERROR_EQUIP_POS_NOT_SAME);
        require(stack.use_level() <= hero.level(), ERROR_HERO_LEVEL_LOW);
        next = stack.item_id();
        takeFromStack(role, request.id_item(), 1);
    } else {
        require(worn > 0, ERROR_EQUIP_NOT_EXIST);
    }
    if (worn > 0) grant(role, worn, 1);
    first ? hero.set_equip_special_1(next) : hero.set_equip_special_2(next);
    return role.refreshed(hero);
}

/// The veteran's first hero wears the best piece of each slot, refined, on an enhanced slot, and an accessory in each
/// of his accessory slots with some experience toward the next star. A purple piece in the bag is refined too, the bag
/// is filled up with pieces, and the first guns are enhanced.
void dressVeteran(Role& role) {
    auto& hero = role.heroes()[0];
    for (int pos = 1; pos <= EquipRules::kRegularSlots; ++pos) {
        int best = 0;
        for (const auto& row : csvAll<EquipRow>()) {
            const auto item = csv<ItemRow>(row->id());
            if (row->equip_pos() != pos || item->item_type() != ITEM_TYPE_EQUIP || item->use_level() > hero.level())
                continue;
            const auto rank = [](int id) {
                return std::pair(csv<ItemRow>(id)->quality(), csv<ItemRow>(id)->use_level());
            };
            if (best == 0 || rank(row->id()) > rank(best)) best = row->id();
        }
        if (best == 0) continue;
        grant(role, best, 1);
        const auto& piece = role.items()[role.items().size() - 1];
        ItemPutOnReq wear;
        wear.set_id_item(piece.id());
        wear.set_id_hero(hero.id());
        wear.set_pos(pos);
        putOn(role, wear);
        findBy(*hero.mutable_equip_pos_list()->mutable_list(), &EquipPos::pos, pos)->set_lv(20 + pos);
        auto& worn = *hero.mutable_equip_list()->mutable_list(hero.equip_list().list_size() - 1);
        if (EquipRules::firstRefineLevel(best) > 0) worn.mutable_equip_info()->set_refine_lv(2 + pos);
        describePiece(worn);
    }
    grant(role, kRefinedInTheBag, 1);
    auto& refined = role.items()[role.items().size() - 1];
    refined.mutable_equip_info()->set_refine_lv(6);
    describePiece(refined);
    std::vector<int> pieces;
    for (const auto& row : csvAll<EquipRow>()) {
        if (csv<ItemRow>(row->id())->item_type() == ITEM_TYPE_EQUIP) pieces.push_back(row->id());
    }
    for (std::size_t i = 0; role.items().size() < kVeteransStacks; ++i) grant(role, pieces[i % pieces.size()], 1);
    for (int i = 0; i < std::min(kEnhancedGuns, role.guns().size()); ++i)
        role.guns()[i].set_enhance(kGunEnhancement - 3 * i);
    hero.set_equip_special_1(8002);
    hero.set_equip_special_exp_1(12);
    hero.set_equip_special_2(8027);
    hero.set_equip_special_exp_2(40);
}

}  // namespace

HeldPiece findPiece(Role& role, std::int64_t id) {
    if (auto* piece = findBy(role.items(), &ItemInfo::id, id)) return {piece, nullptr};
    for (auto& hero : role.heroes()) {
        if (auto* piece = findBy(*hero.mutable_equip_list()->mutable_list(), &ItemInfo::id, id)) return {piece, &hero};
    }
    refuse(ERROR_ITEM_NOT_EXIST);
}

void addWearing(Rules& rules) {
    rules.on<ItemPutOnReq>(ITEM_PUT_ON, putOn);
    rules.on<ItemPutOnReq>(ITEM_EQUIP_SPECIAL_PUT_OPN, putOnAccessory);
    rules.on_veteran.push_back(dressVeteran);
}

}  // namespace sandbox
