#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/Prelude.h"
#include "app/csv/rows/GunGroupRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

class GlobalObj;

/// The values of the gun table's `is_main`.
enum class GunKind { Vice, Main };

/// What can be done about a hero's guns, most pressing first.
enum class GunHint { None, PutOn, Enhance };

/// One gun of the table. `star`, `power` and `enhance` are 0 until it is owned.
struct GunEntry {
    int gun_id = 0;
    bool is_main = false;
    int group_type = 0;
    /// The pieces owned when the entry was made.
    int piece_num = 0;
    int star = 0;
    int power = 0;
    int enhance = 0;
};

/// Every gun of the table, strongest first, and the owned ones by kind.
struct AllGuns {
    Records<GunEntry> all;
    Records<GunEntry> main;
    Records<GunEntry> vice;
};

/// The player's guns and, with `other`, those of the player being viewed.
class WeaponManager {
public:
    using Gun = LogicMsg_pb::GunInfo;
    using GunList = RecordList<Gun, &Gun::id>;

    /// Raised after every write to the player's guns: a login's list, a push, a reply.
    Changed changed;

    /// Every write below raises `changed` itself, so the pushes' table raises it no second time.
    static constexpr bool kAnnouncesItself = true;

    explicit WeaponManager(GlobalObj& state) : state(state) {}

    /// Takes a whole list; the player's own says so, another player's is read by the screen that asked for it.
    void setData(const LogicMsg_pb::GunInfoList& list, bool other = false);
    /// Overwrites a gun that is held, and says so.
    void updateData(const Gun& gun);
    /// Applies a push: known guns are overwritten and new ones appended, and says so.
    void changeGunList(const LogicMsg_pb::GunInfoList& list);

    /// The player's guns, or with `other` those of the player being viewed.
    const GunList& guns(bool other = false) const { return other ? other_gun_list : gun_list; }

    /// By `id` or by `gun_id`.
    Record<Gun> getGun(std::int64_t key, bool other = false) const;
    Records<Gun> getGunsByHero(std::int64_t hero_id, bool other = false) const;
    Record<Gun> getGunsByHero(std::int64_t hero_id, GunKind kind, bool other = false) const;
    GunHint isCanGun(std::int64_t hero_id) const;

    /// The player's own is made once and then kept current in place; another player's is made at each call.
    Record<AllGuns> getAllGunList(bool other = false);

    /// The sets that a gun belongs to: by `group_id`, their rows by rising star.
    static std::map<int, std::vector<GunGroupRow>> getAllGunGroup(int gun_id);
    /// Whether every gun of a set is owned.
    bool isGunIdGroup(const std::vector<GunGroupRow>& group, bool other = false) const;

private:
    using Entries = std::vector<Written<GunEntry>>;

    Entries tableGuns() const;
    void updateCache();

    GlobalObj& state;
    GunList gun_list;
    GunList other_gun_list;
    Entries gun_entries;
    Written<AllGuns> all_gun_list;
};

namespace state {

/// The session's guns. Throws before the first login.
WeaponManager& weapon();

}  // namespace state

}  // namespace korvane
