/*
 * Lists the design tables as compile-time data, with the key and the use of each. The position of
 * an entry in `kTableList` is the table's id: `Table` takes its name and key columns from there
 * and its other columns from `columnsOf` with the same id, so the two must keep the same order.
 * `kMonsterFields` and `kLeagueBossColumns` name what other tables take over from `monster`, which
 * is itself a `BattleOnly` table. Key columns are plain strings that `Table` looks up at run time,
 * so a misspelt one still compiles.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "app/csv/Column.h"

namespace korvane {

// Says where a table's rows come from and how long they are needed. `Table` takes just the name
// and the keys from an entry, so acting on the use is left to the code that loads and drops
// tables. The `ServerOnly` entries list no keys, so no index is built for them.
enum class TableUse {
    // What an entry gets when it names no use.
    Client,
    /// Dropped once the battle engine has read it.
    BattleOnly,
    /// Has no file: the store builds it from other tables.
    Derived,
    /// Shipped, but only the server applies it.
    ServerOnly,
};

// An aggregate that `kTableList` fills by position. A new field belongs at the end, with a
// default; one put in between would shift the values of the existing entries.
struct TableInfo {
    // `Table` keeps this view instead of a copy, which holds because the entries point to string
    // literals. Errors about a column quote it.
    std::string_view name;
    /// The generated class of its rows.
    std::string_view row_class;
    // The columns that together identify a row, in the order in which a lookup gives its parts:
    // `building` is found by `building_id`, then `lv`. Unused places stay empty and come last.
    // With no key at all, as for `treasure`, lookups by key find nothing.
    std::array<std::string_view, kMaxKeyColumns> key_columns{};
    // Entries go by position, so one with a use but no key has to write `{}` for the key columns
    // first, as `shop` does.
    TableUse use = TableUse::Client;

    // Cuts the fixed array down to the names in use, because `Table` makes a key part of each name
    // it gets.
    constexpr std::span<const std::string_view> keys() const {
        // Counting stops at the first empty name or at the end of the array: {"id", "lv"} gives 2,
        // and a name placed after a gap would be left out.
        std::size_t count = 0;
        while (count < key_columns.size() && !key_columns[count].empty()) ++count;
        // The span points into this object, so it must not outlive it; the entries of `kTableList`
        // last as long as the program.
        return {key_columns.data(), count};
    }
};

/// Every design table, in load order.
inline constexpr TableInfo kTableList[] = {
    {"3v3grade", "Grade3v3Row", {"id"}},
    {"activities", "ActivitiesRow", {"id"}},
    {"activity_config", "ActivityConfigRow", {"key"}},
    {"animation", "AnimationRow", {"name"}},
    {"armature", "ArmatureRow", {"name"}},
    {"barrier", "BarrierRow", {"id"}, TableUse::BattleOnly},
    {"battle_effectiveness", "BattleEffectivenessRow", {"lv"}},
    {"box", "BoxRow", {"item_id"}},
    {"bubble", "BubbleRow", {"group_id", "sequence"}, TableUse::BattleOnly},
    {"building", "BuildingRow", {"building_id", "lv"}},
    {"carrier", "CarrierRow", {"id", "star", "quality"}},
    {"carrier_exp", "CarrierExpRow", {"lv"}},
    {"carrier_grow", "CarrierGrowRow", {"id", "lv"}},
    {"dropobject", "DropObjectRow", {"id"}, TableUse::BattleOnly},
    {"enemyteam", "EnemyTeamRow", {"team_id"}},
    {"equip", "EquipRow", {"id"}},
    {"equip_pos_up", "EquipPosUpRow", {"pos", "lv"}},
    {"equip_suit", "EquipSuitRow", {"id"}},
    {"functionguide", "FunctionGuideRow", {"game_id"}},
    {"guide", "GuideRow", {"guide_id"}},
    {"gun", "GunRow", {"id", "star"}},
    {"gunfire", "GunFireRow", {"armature", "weapon_resource", "armature_name"}, TableUse::BattleOnly},
    {"gunincrease", "GunIncreaseRow", {"lv", "series", "gun_group_type"}},
    {"gun_activation", "GunActivationRow", {"gun_id"}},
    {"gun_remodel", "GunRemodelRow", {"gun_id", "position"}},
    {"gun_star_linkage", "GunStarLinkageRow", {"gun_group", "star"}},
    {"intelligence_reward", "IntelligenceRewardRow", {"id"}},
    {"item", "ItemRow", {"item_id"}},
    {"itemtreasure", "ItemTreasureRow"},
    {"league_tech", "LeagueTechRow", {"id", "lv"}},
    {"level_rewards", "LevelRewardsRow", {"id"}},
    {"map", "MapRow", {"map_id"}},
    {"medal", "MedalRow", {"item_id"}},
    {"medal_upgrade", "MedalUpgradeRow", {"medal_type", "lv"}},
    {"mercenary", "MercenaryRow", {"id"}},
    {"mercenary_exp", "MercenaryExpRow", {"lv"}},
    {"mercenary_star", "MercenaryStarRow", {"id", "star"}},
    {"militaryrank", "MilitaryRankRow", {"rank", "step"}},
    {"mission", "MissionRow", {"mission_id"}},
    {"monopoly", "MonopolyRow", {"id"}},
    {"monster", "MonsterRow", {"id"}, TableUse::BattleOnly},
    {"music_effect", "MusicEffectRow", {"monster_id"}, TableUse::BattleOnly},
    {"part", "PartRow", {"id", "monster_id"}, TableUse::BattleOnly},
    {"partai", "PartAiRow", {"id"}, TableUse::BattleOnly},
    {"partake_rewards", "PartakeRewardsRow", {"id"}},
    {"particle", "ParticleRow", {"id"}, TableUse::BattleOnly},
    {"passive", "PassiveRow", {"id", "skill_lv"}},
    {"passstep", "PassStepRow", {"pass_id", "monster_id1"}, TableUse::BattleOnly},
    {"pet", "PetRow", {"id", "star", "quality"}},
    {"pet_talent", "PetTalentRow", {"id"}},
    {"pet_event", "PetEventRow", {"id", "result_id"}},
    {"pet_exp", "PetExpRow", {"lv"}},
    {"potential", "PotentialRow", {"potential_id"}},
    {"potential_node", "PotentialNodeRow", {"potential_id", "node"}},
    {"recharge", "RechargeRow", {"recharge_id"}},
    {"rolelv", "RoleLvRow", {"lv"}},
    {"skill", "SkillRow", {"id", "skill_lv"}},
    {"status", "StatusRow", {"id"}},
    {"talent_lottery", "TalentLotteryRow", {"id"}},
    {"talent_price", "TalentPriceRow", {"hero_type"}},
    {"talent_store", "TalentStoreRow", {"id"}},
    {"tower_buff", "TowerBuffRow", {"buff_id"}},
    {"tower_rewards", "TowerRewardsRow", {"reward_id"}},
    {"treasure", "TreasureRow"},
    {"map_npc", "MapNpcRow", {"npc_id"}},
    {"vip", "VipRow", {"vip"}},
    {"shortrun_content", "ShortrunContentRow", {"id"}},
    {"slot_machine", "SlotMachineRow", {"item_id"}},
    {"slot_machine_score", "SlotMachineScoreRow", {"score"}},
    {"arena_best_rewards", "ArenaBestRewardsRow", {"rank"}},
    {"arena_score", "ArenaScoreRow", {"id"}},
    {"gun_group", "GunGroupRow", {"group_id", "star"}},
    {"gift", "GiftRow", {"id", "lv"}},
    {"gift_active", "GiftActiveRow", {"id"}},
    {"friend_gift", "FriendGiftRow", {"id", "item_id"}},
    {"friend_gift_rewards", "FriendGiftRewardsRow"},
    {"serverswar_militaryrank", "ServersWarMilitaryRankRow", {"rank"}},
    {"limit_shop", "LimitShopRow", {"recharge_id"}},
    {"calvine_shop", "CalvineShopRow", {"recharge_id"}},
    {"leagueboss", "LeagueBossRow", {"id"}, TableUse::Derived},
    {"7dayreward", "SevenDayRewardRow", {}, TableUse::ServerOnly},
    {"7daysale", "SevenDaySaleRow", {}, TableUse::ServerOnly},
    {"apart_rewards", "ApartRewardsRow", {}, TableUse::ServerOnly},
    {"arena_npc", "ArenaNpcRow", {}, TableUse::ServerOnly},
    {"arena_protect", "ArenaProtectRow", {}, TableUse::ServerOnly},
    {"arena_rank_rewards", "ArenaRankRewardsRow", {}, TableUse::ServerOnly},
    {"auction", "AuctionRow", {}, TableUse::ServerOnly},
    {"captive", "CaptiveRow", {}, TableUse::ServerOnly},
    {"chest", "ChestRow", {}, TableUse::ServerOnly},
    {"factory_npc_rewards", "FactoryNpcRewardsRow", {}, TableUse::ServerOnly},
    {"firstcharge", "FirstChargeRow", {}, TableUse::ServerOnly},
    {"legion_boss_reward", "LegionBossRewardRow", {}, TableUse::ServerOnly},
    {"loginrewards", "LoginRewardsRow", {}, TableUse::ServerOnly},
    {"onlinereward", "OnlineRewardRow", {}, TableUse::ServerOnly},
    {"pet_grow", "PetGrowRow", {}, TableUse::ServerOnly},
    {"random_value", "RandomValueRow", {}, TableUse::ServerOnly},
    {"remote_arena_npc", "RemoteArenaNpcRow", {}, TableUse::ServerOnly},
    {"shop", "ShopRow", {}, TableUse::ServerOnly},
    {"sign_treasure", "SignTreasureRow", {}, TableUse::ServerOnly},
    {"sub_info", "SubInfoRow", {}, TableUse::ServerOnly},
    {"ticket", "TicketRow", {}, TableUse::ServerOnly},
    {"war_rewards", "WarRewardsRow", {}, TableUse::ServerOnly},
    {"worldmap", "WorldMapRow", {}, TableUse::ServerOnly},
};

/// A field that rows take from their `monster` row at load, because that table is dropped later.
struct MonsterField {
    // The table that receives the field, not the one that the value comes from.
    std::string_view table;
    /// The column of `table` that names the monster.
    std::string_view id_column;
    // The column that is filled in `table`. Such columns come after those of the file, which lets
    // `Table` treat its first `width` columns as the file's.
    std::string_view field;
    // The column of `monster` that gives the value. Its name can differ from the field's:
    // `phy_atk` takes `p_attack`.
    std::string_view monster_column;
};

// For a `mercenary` row whose `monster_id` is 12, `max_hp` takes the `hp` of the `monster` row
// with id 12; `carrier` and `pet` name the monster by their own `id`. `carrier` and `mercenary`
// stand before `monster` in `kTableList`, so going in list order, their fields can't be filled
// until a table further down has been read.
inline constexpr MonsterField kMonsterFields[] = {
    {"carrier", "id", "resource_name", "resource_name"},
    {"pet", "id", "resource_name", "resource_name"},
    {"mercenary", "monster_id", "resource_name", "resource_name"},
    {"mercenary", "monster_id", "resource_width", "width"},
    {"mercenary", "monster_id", "resource_height", "height"},
    {"mercenary", "monster_id", "phy_atk", "p_attack"},
    {"mercenary", "monster_id", "eng_atk", "e_attack"},
    {"mercenary", "monster_id", "max_hp", "hp"},
    {"mercenary", "monster_id", "crit", "crit"},
    {"mercenary", "monster_id", "anti_crit", "anti_crit"},
    {"mercenary", "monster_id", "phy_def", "p_def"},
    {"mercenary", "monster_id", "eng_def", "e_def"},
};

/// The columns of `monster` that make up `leagueboss`.
inline constexpr std::string_view kLeagueBossColumns[] = {"id", "name", "lv", "resource_name", "attack_need"};

/// The columns that table `kTableList[table]` had when the program was built; its monster fields come last.
std::span<const Column> columnsOf(std::size_t table);

}  // namespace korvane
