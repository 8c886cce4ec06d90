#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/global/StateHooks.h"
#include "app/protobuf/logic/Hero.pb.h"

namespace korvane {

class GlobalObj;

/// A row of the hero lists: an owned hero, or a type of hero that is still missing.
struct HeroListRow {
    /// 0 for a missing type.
    std::int64_t id_hero = 0;
    /// The key of `csv`.
    int id = 0;
    bool lock = true;
    /// Fallen in the mode that was asked for.
    bool dead = false;
    Records<LogicMsg_pb::GunInfo> guns;
    MercenaryRow csv;
};

/// What can be done about a hero's equipment, most pressing first.
enum class EquipHint { None, Fill, Raise, Change };

/// The player's heroes and, with `other`, those of the player being viewed.
class HeroManager {
public:
    using Hero = LogicMsg_pb::MercenaryInfo;
    using HeroList = RecordList<Hero, &Hero::id>;

    /// Raised after every write to the player's heroes or medals: a login's lists, a push, a reply.
    Changed changed;

    /// Every write below raises `changed` itself, so the pushes' table raises it no second time.
    static constexpr bool kAnnouncesItself = true;

    /// Slots 1 to 4 hold stacks; the two after them hold accessories, by item id.
    static constexpr int kRegularSlots = 4;

    struct Strongest {
        /// Its place in `createListData()`, from 1.
        int index = 1;
        Record<Hero> hero;
    };

    explicit HeroManager(GlobalObj& state) : state(state) {}

    const HeroList& getHeroList(bool other = false) const { return other ? other_hero_list : hero_list; }
    /// By `id` or by `mercenary_id`.
    Record<Hero> getHero(std::int64_t key, bool other = false) const;
    Record<Hero> getHeroByType(int hero_type, bool other = false) const;

    /// Takes a whole list; the player's own says so, another player's is read by the screen that asked for it.
    void seHeroList(const LogicMsg_pb::MercenaryInfoList& list, bool other = false);
    void seHeroMedalList(const LogicMsg_pb::MedalInfoList& list) {
        medal_list = list;
        changed.emit();
    }
    const LogicMsg_pb::MedalInfoList& getMedalList() const { return medal_list; }
    /// Applies a push, with a toast for each hero whose power it changes, and says so.
    void changeHeroList(const LogicMsg_pb::MercenaryInfoList& list);
    /// Takes a hero that a reply names, held or new, and says so.
    void putHero(const Hero& hero) {
        hero_list.put(hero);
        changed.emit();
    }

    /// The place, from 1, of the gun's family among those that the hero is good with.
    static std::optional<int> isGunAdept(const Hero& hero, const LogicMsg_pb::GunInfo& gun);
    /// The gun is always one of the player's own.
    std::optional<int> isGunAdept(std::int64_t hero_id, std::int64_t gun_id, bool other = false) const;
    /// What an own hero wears in a slot from 1 to 4.
    std::optional<LogicMsg_pb::ItemInfo> onGetEquip(std::int64_t hero_id, int slot) const;
    /// The stacks of the bag that fit the slot and the hero's level.
    Records<LogicMsg_pb::ItemInfo> wearable(const Hero& hero, int slot) const;
    /// Whether one of them beats what is worn. An empty regular slot has nothing to beat.
    bool hasBetterEquipment(const Hero& hero, int slot) const;
    /// Of two pieces for a regular slot: ahead in level or quality, and behind in neither.
    static bool isBetter(const LogicMsg_pb::ItemInfo& spare, const LogicMsg_pb::ItemInfo& worn);

    /// Owned heroes, unlocked ones first. Without a `BattleListTypes` mode, the missing types follow.
    std::vector<HeroListRow> createListData(std::optional<int> mode = {}, bool other = false) const;
    Strongest getIndexMaxPower() const;
    /// The first unlocked hero whose accessory slot 1 or 2 is empty.
    std::optional<std::int64_t> getItem(int slot) const;
    /// The n-th (from 1) of the starting heroes that the player did not choose.
    MercenaryRow getPassCsv(int n = 1) const;

    bool isCanUpLevel(std::int64_t hero_id) const;
    EquipHint isCanEquipUp(std::int64_t hero_id) const;
    bool isCanUpPotential(std::int64_t hero_id) const { return hasBadge(HeroBadge::Potential, hero_id); }
    bool isCanUpSkill(std::int64_t hero_id) const { return hasBadge(HeroBadge::SkillUp, hero_id); }

private:
    HeroList hero_list;
    HeroList other_hero_list;
    LogicMsg_pb::MedalInfoList medal_list;

    void showPowerChange(const Hero& held, const Hero& pushed) const;
    bool hasBadge(HeroBadge badge, std::int64_t hero_id) const;
    bool canFillSlot(const Hero& hero) const;

    GlobalObj& state;
};

namespace state {

/// The session's heroes: `state::hero().getHero(id)`. Throws before the first login.
HeroManager& hero();

}  // namespace state

}  // namespace korvane
