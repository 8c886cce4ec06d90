#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Hero.pb.h"

/// What equipment costs and gives: slot enhance, refine, quality-up, accessory stars, suits, splits, gun resets,
/// sales and composing. The client previews by these rules, and the sandbox applies them.
namespace korvane::EquipRules {

/// Slots 1 to 4 hold pieces; 5 and 6 accessories.
inline constexpr int kRegularSlots = 4;
inline constexpr int kLastSlot = 6;
/// The only quality that a piece can be raised from.
inline constexpr int kRisingQuality = 30;

/// The enhance level of a hero's slot; 0 for a slot that the hero's record does not name.
int slotLevel(const LogicMsg_pb::MercenaryInfo& hero, int slot);

/// The slot that a piece is worn in; 0 for an item that is no piece.
int slotOf(int item_id);
/// An item's quality; 0 for an item without a row.
int qualityOf(int item_id);

/// An item and a count.
struct Goods {
    bool operator==(const Goods&) const = default;

    int item_id = 0;
    std::int64_t count = 0;
};

/// The quality whose column of `equip_pos_up` a piece's bonus is read from: its whole tens (21 reads 20).
int bonusQuality(int quality);
/// What a slot's enhance level adds to a base attribute of a piece of that quality; 0 without a row or a column.
int slotBonus(int pos, int level, int attribute, int quality);

struct EnhanceCost {
    bool operator==(const EnhanceCost&) const = default;

    int stone_id = 0;
    int stone_count = 0;
    int money = 0;
};

/// The price of a slot's next level; absent at its last level.
std::optional<EnhanceCost> enhanceCost(int pos, int level);

/// The refine level that a new piece starts at: `refine_lv_min` for one that refines, else 0.
int firstRefineLevel(int item_id);
/// The items that the step from `refine_lv` to the next costs, each above 0, in the order stone, item, copies of
/// the piece; absent at `refine_lv_max` and for a piece that does not refine.
std::optional<std::vector<Goods>> refineCost(int item_id, int refine_lv);
/// The random attributes that are open at that refine level, each with the level: none below level 1.
Base_pb::AttributeAddList refineAttributes(int item_id, int refine_lv);
/// The refine stones that brought a piece from its first level to `refine_lv`, which a split gives back.
Goods refineStonesSpent(int item_id, int refine_lv);

struct QualityUp {
    int next_id = 0;
    std::vector<Goods> pieces;
    int money = 0;
};

/// What raising a piece costs and what it becomes; absent unless it is of `kRisingQuality` with a next row.
std::optional<QualityUp> qualityUpOf(int item_id);

struct Accessory {
    bool operator==(const Accessory&) const = default;

    int item_id = 0;
    /// Gathered toward the next star.
    int exp = 0;
};

/// An accessory's stars are shown in bands of five, a colour to each band.
inline constexpr int kStarsInBand = 5;
/// The number of an accessory's star within its band, 1 to 5: stars 1 to 5 read 1 to 5, and so do 6 to 10. A star
/// of 0, which no accessory has, lights none.
constexpr int starInBand(int star) {
    return star > 0 ? (star - 1) % kStarsInBand + 1 : 0;
}

/// The experience that an accessory gives when it is fed to another.
int feedingExp(int item_id);
/// Climbs a star each time the experience reaches the star's `up_exp`. At the top star the experience stops at what
/// that star needs, so that nothing fed beyond it counts.
Accessory feedAccessory(int item_id, int stored_exp, std::int64_t added_exp);

struct SuitBonus {
    bool operator==(const SuitBonus&) const = default;

    int attribute = 0;
    int value = 0;
    /// In hundredths of a percent.
    int percent = 0;
};

/// Suits are looked for among these ids.
inline constexpr int kLastSuit = 30;
/// The suit that a piece belongs to: the first of ids 1 to `kLastSuit` whose members hold it; absent for none.
std::optional<int> suitOf(int item_id);

/// Every bonus that `worn` members of a suit bring: those for 2, 3 and 4 members, up to `worn`.
std::vector<SuitBonus> suitBonuses(int suit_id, int worn);

/// The enhancement materials of levels 1 to `enhance` of a gun, which a reset gives back; its fees are not.
std::vector<Goods> gunResetReturns(int gun_id, int star, int enhance);

struct Compose {
    Goods cost;
    Goods result;
};

/// Composing `results` of what the source's `mixture_id` names; absent for an item that composes into nothing.
std::optional<Compose> composeOf(int source_id, int results);
/// The most that `held` of a source make.
int composeMax(std::int64_t held, int mixture_count);

/// Coins for selling `count` at the stack's `price`; 0 when it cannot be sold.
std::int64_t saleValue(int price, int count);

}  // namespace korvane::EquipRules
