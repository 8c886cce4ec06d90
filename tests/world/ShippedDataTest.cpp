#include <set>

#include <gmock/gmock.h>

#include "app/csv/CSVTables.h"
#include "app/csv/Cells.h"
#include "app/csv/Table.h"
#include "app/csv/TableList.h"

namespace korvane {
namespace {

/// A cell of a table, and where it stands.
struct Cell {
    const Table& table;
    int row;
    std::size_t column;

    std::string text() const { return table.text(row, column); }
    ColumnKind kind() const { return table.column(column).kind; }
    std::string sibling(std::string_view name) const { return table.text(row, table.findColumn(name).value()); }
};

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << cell.table.name() << ", row " << cell.row + 1 << ", " << cell.table.column(cell.column).name;
}

/// In a pattern, `#` stands for any number.
bool matches(std::string_view pattern, std::string_view name) {
    const auto hash = pattern.find('#');
    if (hash == std::string_view::npos) return pattern == name;
    const auto after = pattern.substr(hash + 1);
    return name.size() >= pattern.size() && name.starts_with(pattern.substr(0, hash)) && name.ends_with(after) &&
           parseNumber<unsigned>(name.substr(hash, name.size() - hash - after.size()));
}

/// The values by which a cell refers to rows.
std::vector<std::string> idsIn(const Cell& cell) {
    std::vector<std::string> ids;
    const auto add = [&](const auto& entries, auto id) {
        for (const auto& entry : entries) ids.push_back(std::to_string(std::invoke(id, entry)));
    };
    const auto text = cell.text();
    switch (cell.kind()) {
        case ColumnKind::Ints: add(cells::ints(text), std::identity()); break;
        case ColumnKind::Rewards: add(cells::rewards(text), &cells::Reward::item_id); break;
        case ColumnKind::SemicolonRewards: add(cells::rewards(text, ';'), &cells::Reward::item_id); break;
        case ColumnKind::Drops: add(cells::drops(text), &cells::Drop::id); break;
        case ColumnKind::Prizes: add(cells::prizes(text), &cells::Prize::item_id); break;
        case ColumnKind::Abundance: add(cells::abundance(text), &cells::Abundance::item_id); break;
        case ColumnKind::Chances: add(cells::chances(text), &cells::Chance::id); break;
        case ColumnKind::IdPairs: add(cells::idPairs(text), &cells::IdPair::first); break;
        case ColumnKind::Dialogue: add(cells::dialogue(text), &cells::Speech::speaker_id); break;
        default:
            if (!text.empty() && text != "0" && text != "-1") ids.push_back(text);
    }
    return ids;
}

/// Both are lists of `table.column`, separated by blanks.
struct Reference {
    std::string_view to;
    std::string_view from;
};

constexpr Reference kReferences[] = {
    {"item.item_id",
     "3v3grade.reward_text 7dayreward.login_reward_text 7dayreward.pay_reward_text 7daysale.item_id "
     "activities.icon_dec apart_rewards.reward_text arena_best_rewards.reward_text arena_protect.item_id "
     "arena_score.reward_text auction.text_item_id box.item_id building.res_id carrier.item_id carrier.piece_id "
     "carrier.up_quality_id equip.id equip.need_piece_id equip.refine_stone equip.refine_item equip_pos_up.stone_id "
     "factory_npc_rewards.item# firstcharge.item_# friend_gift.item_id friend_gift.self_item_id "
     "friend_gift_rewards.reward_text functionguide.item_id gift.item# gun.item_id gun.piece_id gun_remodel.stuff_id "
     "gun_remodel.item gunincrease.item# intelligence_reward.item_id item.mixture_id itemtreasure.item_id "
     "legion_boss_reward.reward_text level_rewards.reward_text limit_shop.item_id loginrewards.id "
     "map.onestars_reward_text map.twostars_reward_text map.threestars_reward_text medal.item_id medal.promote_id "
     "mercenary.piece_id mercenary_star.piece_id militaryrank.item# mission.icon mission.re_type_id_# "
     "onlinereward.reward# passive.lvup_item_id pet.item_id pet.piece_id pet.up_quality_id pet.wash_item_id "
     "pet_event.id# pet_event.ext_id# potential.item_id# potential_node.item_id# shop.item_id "
     "sign_treasure.reward_text slot_machine.item_id slot_machine_score.reward_text talent_lottery.item_id "
     "talent_store.item_id ticket.item_id tower_rewards.item_id# treasure.item_id vip.vip_week_reward "
     "war_rewards.item#"},
    {"item.item_id itemtreasure.type", "enemyteam.reward_list_text enemyteam.first_kill_reward_text"},
    {"itemtreasure.type", "box.item_id equip.random_id limit_shop.item_id monopoly.treasure_id"},
    {"mercenary.hero_type",
     "gift.hero_type medal.hero_type mercenary_star.id potential.hero_type remote_arena_npc.hero_id "
     "talent_lottery.hero_type talent_price.hero_type talent_store.hero_type"},
    {"mercenary.id", "mercenary.update_id mercenary.hero_type"},
    {"skill.id passive.id",
     "carrier.act_skill carrier.skill carrier.jump carrier.auto_skill mercenary.act_skill mercenary.jump "
     "mercenary.zoarium mercenary.knife mercenary.talent_skill# monster.attack_skillid monster.skill_id# pet.skill1"},
    {"passive.id", "carrier.passive_skill# medal.talent_skill# potential.passive_id"},
    {"potential.potential_id", "potential.next_id potential_node.potential_id"},
    {"gift_active.id", "gift.id"},
    {"gift.id", "gift_active.id"},
    {"mercenary.hero_type carrier.id pet.id gun.id skill.id", "gift_active.condition# gift.target#"},
    {"medal.item_id", "medal.update_id"},
    {"medal_upgrade.medal_type", "medal.medal_type"},
    {"gun.id",
     "arena_npc.gun_id_m arena_npc.gun_id_a carrier.gun_lord gun_activation.gun_id gun_group.gun_ids "
     "gun_remodel.gun_id mercenary.gun_lord remote_arena_npc.gun_id_a remote_arena_npc.gun_id_m"},
    {"equip.id", "equip.update_id equip.refine_equip_id equip_suit.equips"},
    {"equip_suit.id", "equip.suit_id"},
    {"carrier.id", "carrier.preposing_id remote_arena_npc.carrier_id"},
    {"pet.id", "pet.preposing_id pet_grow.id"},
    {"carrier_grow.id", "carrier.id"},
    {"enemyteam.team_id",
     "enemyteam.pre_team_id enemyteam.pre_team_id2 intelligence_reward.pass_id mission.enemy_map_id passstep.pass_id"},
    {"map.map_id", "enemyteam.map_id"},
    {"mission.mission_id", "mission.pre_mission"},
    {"guide.guide_id", "shortrun_content.conduct_id"},
    {"map_npc.npc_id", "guide.half_say"},
    {"3v3grade.id", "3v3grade.reset_id"},
    {"status.id", "gift.str# gun_star_linkage.buff_id# passive.add_status tower_buff.status_id"},
    {"monster.id", "arena_npc.monster_id carrier.monster_id enemyteam.enemy_id passstep.monster_id# pet.monster_id"},
    {"dropobject.id", "monster.drop_object"},
    {"armature.name", "gunfire.armature map_npc.bust_bone mercenary.pic monster.resource_name"},
};

/// Walks the tables that the build baked. Loading them has already checked every cell against its kind.
class ShippedData : public testing::Test {
protected:
    static SearchPaths resources() {
        SearchPaths paths;
        paths.append(resourceFolder());
        return paths;
    }

    std::vector<Cell> cellsOf(std::string_view columns) const {
        std::vector<Cell> found;
        for (const auto name : split(columns, ' ')) {
            const auto parts = split(name, '.');
            const Table& table = *tables.origin(parts.at(0));
            bool exists = false;
            for (std::size_t column = 0; column < table.columns().size(); ++column) {
                if (!matches(parts.at(1), table.column(column).name)) continue;
                exists = true;
                for (int row = 0; row < table.rowCount(); ++row) found.push_back({table, row, column});
            }
            EXPECT_TRUE(exists) << "there is no column " << name;
        }
        return found;
    }

    std::set<std::string> valuesOf(std::string_view columns) const {
        std::set<std::string> values;
        for (const auto& cell : cellsOf(columns)) values.insert(cell.text());
        return values;
    }

    SearchPaths files = resources();
    CSVTables tables{files, {.server_tables = true}};
};

TEST_F(ShippedData, EveryIdHasItsRow) {
    for (const auto& [to, from] : kReferences) {
        auto known = valuesOf(to);
        // The two leading rows of gunfire hold this word in every text column.
        known.insert("string");
        for (const auto& cell : cellsOf(from)) {
            for (const auto& id : idsIn(cell)) EXPECT_TRUE(known.contains(id)) << cell << ": no " << id << " in " << to;
        }
    }
}

TEST_F(ShippedData, NoRowHidesAnother) {
    for (const auto& info : kTableList) {
        if (info.keys().empty() || info.name == "gunfire") continue;
        const Table& table = *tables.origin(info.name);
        for (int row = 0; row < table.rowCount(); ++row) {
            EXPECT_FALSE(table.isReplaced(row)) << info.name << ": a later row has the key of row " << row + 1;
        }
    }
}

TEST_F(ShippedData, EveryBoxHasItsPool) {
    const std::set<std::string> opened_types = {"2", "3", "8", "32"};
    const auto pools = valuesOf("itemtreasure.type");
    for (const auto& item : cellsOf("item.item_id")) {
        EXPECT_EQ(pools.contains(item.text()), opened_types.contains(item.sibling("item_type"))) << item;
    }
}

}  // namespace
}  // namespace korvane
