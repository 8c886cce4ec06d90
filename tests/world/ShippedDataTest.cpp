/*
 * Loads the tables that ship with the game and checks that they agree with one another and with
 * the resource files. Two lists of column names, one of references and one of pictures, drive the
 * broadest checks; cellsOf turns such names into cells, and valuesOf into the set of their texts.
 * To cover a new column it is usually enough to name it in one of the lists. The checks on cells
 * do not stop a test, so one run can report many bad cells, each printed with its table, row and
 * column.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/config/Module.h"
#include "app/config/PotentialBoards.h"
#include "app/config/TextTable.h"
#include "app/csv/CSVTables.h"
#include "app/csv/Cells.h"
#include "app/csv/Table.h"
#include "app/csv/TableList.h"
#include "app/csv/rows/AnimationRow.h"
#include "app/csv/rows/FunctionGuideRow.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/csv/rows/PotentialRow.h"

namespace korvane {
namespace {

/// A cell of a table, and where it stands.
struct Cell {
    // Borrowed, so a cell must not outlive the tables it was taken from.
    const Table& table;
    int row;
    std::size_t column;

    std::string text() const { return table.text(row, column); }
    ColumnKind kind() const { return table.column(column).kind; }
    // The table must have a column of this name, because the result of the search is used without
    // a check.
    std::string sibling(std::string_view name) const { return table.text(row, table.findColumn(name).value()); }
};

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    // Rows are indexed from 0 but printed from 1.
    return out << cell.table.name() << ", row " << cell.row + 1 << ", " << cell.table.column(cell.column).name;
}

/// In a pattern, `#` stands for any number.
bool matches(std::string_view pattern, std::string_view name) {
    const auto hash = pattern.find('#');
    if (hash == std::string_view::npos) return pattern == name;
    const auto after = pattern.substr(hash + 1);
    // The length check makes the "#" stand for at least one character and keeps the part before it
    // from overlapping the part after it, so the length passed to substr cannot wrap around. For
    // example, "item#" takes "item12", whose middle is "12", but neither "item" nor "item_id".
    return name.size() >= pattern.size() && name.starts_with(pattern.substr(0, hash)) && name.ends_with(after) &&
           parseNumber<unsigned>(name.substr(hash, name.size() - hash - after.size()));
}

/// The values by which a cell refers to rows.
std::vector<std::string> idsIn(const Cell& cell) {
    std::vector<std::string> ids;
    // The second argument may be a pointer to a member or a callable such as std::identity;
    // std::invoke accepts both.
    const auto add = [&](const auto& entries, auto id) {
        for (const auto& entry : entries) ids.push_back(std::to_string(std::invoke(id, entry)));
    };
    const auto text = cell.text();
    switch (cell.kind()) {
        case ColumnKind::Ints: add(cells::ints(text), std::identity()); break;
        case ColumnKind::Rewards: add(cells::rewards(text), &cells::Reward::item_id); break;
        // The same entries as above, separated by semicolons.
        case ColumnKind::SemicolonRewards: add(cells::rewards(text, ';'), &cells::Reward::item_id); break;
        case ColumnKind::Drops: add(cells::drops(text), &cells::Drop::id); break;
        case ColumnKind::Prizes: add(cells::prizes(text), &cells::Prize::item_id); break;
        case ColumnKind::Abundance: add(cells::abundance(text), &cells::Abundance::item_id); break;
        case ColumnKind::Chances: add(cells::chances(text), &cells::Chance::id); break;
        // The first number of each pair is taken as the reference; the second is not checked.
        case ColumnKind::IdPairs: add(cells::idPairs(text), &cells::IdPair::first); break;
        case ColumnKind::Dialogue: add(cells::dialogue(text), &cells::Speech::speaker_id); break;
        default:
            // Any other kind is taken as a single id, where an empty cell, 0 and -1 mean that it
            // refers to nothing. The kinds above have no such exemption here: an entry they yield
            // must be found.
            if (!text.empty() && text != "0" && text != "-1") ids.push_back(text);
    }
    return ids;
}

/// Both are lists of `table.column`, separated by blanks.
struct Reference {
    std::string_view to;
    std::string_view from;
};

// An id in a column of the second list must occur in at least one column of the first. A reward in
// enemyteam, for instance, may name either an item or a treasure pool. The entries are checked
// independently, so a column may stand in several of them and has to satisfy each. The two entries
// for gift and gift_active point at each other, which requires both tables to hold the same ids.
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

/// The file that the screens make of a cell.
struct Picture {
    std::string_view columns;
    // The braces are replaced by the text of the cell.
    std::string_view path;
};

// A column that stands in several entries needs a file for each. A mercenary.pic of "x" asks for
// icon/shortrun/x.png, icon/hero/x.png, icon/avator/x.png, half/x.png and ui/hero/x_normal.png.
// Where the path has no extension, the cell must supply it. Pictures whose folder depends on
// another column of the row are not listed here but added by EveryPictureExists.
constexpr Picture kPictures[] = {
    {"activities.icon functionguide.icon limit_shop.icon limit_shop.border map.map_addr pet_event.icon", "{}"},
    {"monopoly.icon", "{}.png"},
    {"activities.title mercenary.characteristic", "ui/font/{}"},
    {"shortrun_content.art_word", "ui/font/{}.png"},
    {"shortrun_content.button_icon mercenary.pic", "icon/shortrun/{}.png"},
    {"mercenary.pic", "icon/hero/{}.png"},
    {"mercenary.pic", "icon/avator/{}.png"},
    {"mercenary.pic", "half/{}.png"},
    {"mercenary.pic", "ui/hero/{}_normal.png"},
    {"skill.icon passive.icon", "icon/skill/{}.png"},
    {"gift.icon", "icon/talent/{}.png"},
    {"medal.icon talent_store.icon", "icon/medal/{}.png"},
    {"gun.icon", "icon/gun/{}.png"},
    {"gun.resource", "gun/{}.png"},
    {"gun.characteristic", "icon/gunchar/gunchar_{}.png"},
    {"gunincrease.gun_group_type", "icon/gungroup/gungroup_{}.png"},
    {"carrier.pic", "icon/carrier/{}.png"},
    {"pet.icon", "icon/pet/{}.png"},
    {"calvine_shop.icon", "icon/item/{}.png"},
    {"recharge.icon", "icon/charge/{}.png"},
    {"status.icon", "icon/towerbuff/{}.png"},
    {"3v3grade.icon", "icon/honor/{}.png"},
    {"league_tech.id", "icon/science/science_{}.png"},
};

/// Walks the tables that the build baked. Loading them has already checked every cell against its kind.
class ShippedData : public testing::Test {
protected:
    static SearchPaths resources() {
        SearchPaths paths;
        paths.append(resourceFolder());
        return paths;
    }

    // Takes names like "table.column" with one blank between them. A pattern such as "item#" can
    // match several columns, and the cells of all of them are returned.
    std::vector<Cell> cellsOf(std::string_view columns) const {
        std::vector<Cell> found;
        for (const auto name : split(columns, ' ')) {
            const auto parts = split(name, '.');
            // The table must exist, as the pointer is followed unchecked. A missing column, by
            // contrast, is reported below.
            const Table& table = *tables.origin(parts.at(0));
            // Without this flag a renamed or misspelt column would give no cells, and the checks
            // built on it would pass without looking at anything.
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

    // Collects the texts as they stand, without splitting lists. A column that others refer to
    // should therefore hold a single id per cell.
    std::set<std::string> valuesOf(std::string_view columns) const {
        std::set<std::string> values;
        for (const auto& cell : cellsOf(columns)) values.insert(cell.text());
        return values;
    }

    // Must stay ahead of the tables, which are loaded from these paths as the members are built in
    // order.
    SearchPaths files = resources();
    CSVTables tables{files, {.server_tables = true}};
};

TEST_F(ShippedData, EveryIdHasItsRow) {
    for (const auto& [to, from] : kReferences) {
        // The comparison is between texts. Ids taken from lists have been parsed and written out
        // again, so a known value with a leading zero would not match them.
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
        // A table without keys has no lookup in which one row could take the place of another.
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
        // The equality works both ways: an item of an opened type without a pool fails, and so
        // does an item of another type whose id is also the type of a pool. Pools that match no
        // item are not looked at here.
        EXPECT_EQ(pools.contains(item.text()), opened_types.contains(item.sibling("item_type"))) << item;
    }
}

TEST_F(ShippedData, EveryFeatureHasItsGate) {
    using enum Module;
    // The features are written out by hand, so a new one is not checked until it is added here.
    for (const auto feature :
         {ARENA,         AUCTION,          BIG_ARENA,       CARRIER,        CHALLENGE,    DOUBLE_BATTLE, ELITE_BOX,
          ENERGY_BUY,    EQUIPPOS_ENHANCE, EQUIP_BOX,       EQUIP_JINGGONG, FACTORY,      FACTORY_ROB,   FIRST_PAY,
          GUN,           GUN_ENHANCE,      GUN_REMODEL,     GUN_STORE,      HONOR_BATTLE, INTELLIGENCE,  LEAGUE,
          LEAGUE_BATTLE, LEAGUE_BOSS,      LEAGUE_FEAST,    LEAGUE_MEETING, LEAGUE_PLAY,  LEAGUE_TECH,   MEDAL,
          MELTSHOP,      MISSION,          MISSION_ACHIEVE, MISSION_DAILY,  MONEY_BOX,    MONEY_BUY,     PASS_ELITE,
          PASS_EMENG,    PASS_NIGHTMARE,   PASS_NORMAL,     PAYMENT,        PET,          POINT_BOX,     POWER_VIP,
          RANK,          REMOTE_ARENA,     RICHMAN,         SAVE_CAPTIVE,   SEVEN_DAY,    SHOP,          SHOP_BLACK,
          SHOP_EQUIP,    SHOP_HONOR,       SHOP_LEAGUE,     SHOP_NICE,      SHOP_TOWER,   SIGN_IN,       SPECIAL_BATTLE,
          STORY_BOX,     TEAM_TITLE,       TRIAL_TOWER,     WORLD_BOSS}) {
        // The number of the feature serves as the key of its row.
        EXPECT_TRUE(tables.get<FunctionGuideRow>(static_cast<int>(feature))) << static_cast<int>(feature);
    }
}

TEST_F(ShippedData, EveryPotentialLayerFitsItsBoard) {
    // A potential id holds the hero and the layer together; the remainder is the layer, so 12003
    // gives layer 3.
    constexpr int kLayersPerHero = 1000;
    for (const auto& layer : tables.all<PotentialRow>()) {
        SCOPED_TRACE(layer->potential_id());
        // The nodes of a layer are numbered from 1 without gaps. The count ends at the first
        // missing number, so nodes 1, 2 and 4 would count as two and the board would seem to have
        // a cell too many.
        std::size_t nodes = 0;
        while (tables.get<PotentialNodeRow>(layer->potential_id(), nodes + 1)) ++nodes;
        std::set<std::pair<int, int>> places;
        for (const auto& cell : potentialBoard(layer->hero_type(), layer->potential_id() % kLayersPerHero)) {
            // The board has 7 rows. Odd rows have 4 columns and even ones 5: row 3 gives 5 - 1 =
            // 4, row 4 gives 5 - 0 = 5.
            EXPECT_TRUE(cell.row >= 1 && cell.row <= 7 && cell.col >= 1 && cell.col <= 5 - cell.row % 2);
            places.emplace(cell.row, cell.col);
        }
        // The set merges cells that share a place, so an overlap shows up as too small a count. A
        // layer of 8 nodes needs 9 different places.
        EXPECT_EQ(places.size(), nodes + 1) << "each node and the breakthrough needs a cell of its own";
    }
}

TEST_F(ShippedData, TheEnglishEditionHoldsNoChinese) {
    // Everything from this character on is refused, which also catches the full-width punctuation
    // that is easily left behind in a translated text, such as the comma U+FF0C.
    constexpr char32_t kFirstCjkCharacter = 0x2E80;
    // The tables are given a pointer into these texts, so the texts are declared first and thus
    // destroyed last. The fixture's own tables are of no use here, as they were loaded without a
    // language.
    const TextTable texts(files, "en");
    const CSVTables english(files, {.csv_lang = &texts.csvLang(), .server_tables = true});
    for (const auto& info : kTableList) {
        const Table& table = *english.origin(info.name);
        for (int row = 0; row < table.rowCount(); ++row) {
            for (std::size_t column = 0; column < table.columns().size(); ++column) {
                const Cell cell{table, row, column};
                EXPECT_TRUE(
                    std::ranges::all_of(decodeUtf8(cell.text()), [](char32_t c) { return c < kFirstCjkCharacter; }))
                    << cell << ": no English for " << cell.text();
            }
        }
    }
}

TEST_F(ShippedData, EveryPictureExists) {
    // Many rows share a picture; the set looks each file up once and reports a missing one once.
    std::set<std::string> wanted;
    for (const auto& [columns, path] : kPictures) {
        for (const auto& name : valuesOf(columns)) {
            // An empty cell means no picture. fmt::runtime is needed because the pattern comes
            // from a table and cannot be checked at compile time.
            if (!name.empty()) wanted.insert(fmt::format(fmt::runtime(path), name));
        }
    }
    // Maps the type of an item to its folder under icon. Types that are not listed use the folder
    // "item".
    const std::map<std::string, std::string> folders = {{"4", "equip"},    {"5", "equip"},    {"9", "stone"},
                                                        {"12", "hero"},    {"18", "gun"},     {"23", "gun"},
                                                        {"25", "carrier"}, {"26", "carrier"}, {"34", "pet"}};
    // Unlike the columns of kPictures, an empty icon is not skipped: an item of an unlisted type
    // would ask for "icon/item/.png".
    for (const auto& icon : cellsOf("item.icon")) {
        const auto folder = folders.find(icon.sibling("item_type"));
        wanted.insert(fmt::format("icon/{}/{}.png", folder == folders.end() ? "item" : folder->second, icon.text()));
    }
    for (const auto& icon : cellsOf("enemyteam.icon")) {
        // Both kinds of icon carry their own extension in the cell; the type of the team decides
        // the folder alone.
        const bool guild_boss = icon.sibling("type") == "17";
        wanted.insert((guild_boss ? "icon/leagueboss/" : "icon/pass/") + icon.text());
    }
    // The path is joined to the name without a separator, so the cell has to end with its slash.
    for (const auto& figure : cellsOf("armature.name"))
        wanted.insert(figure.sibling("path") + figure.text() + ".ExportJson");
    for (const auto& file : wanted) EXPECT_TRUE(files.find(file)) << file;
}

TEST_F(ShippedData, EveryAnimationHasAsManyFramesAsItsRowSays) {
    for (const auto& animation : tables.all<AnimationRow>()) {
        if (animation->path().empty()) continue;
        // Large frames have a sheet to each, numbered from 0.
        std::string sheet;
        // A single sheet takes precedence. Otherwise the numbered ones are joined until a number
        // is missing, so a gap hides the sheets after it. When there is no sheet at all the text
        // stays empty and the check below fails, which reports the missing animation as well.
        if (files.find(fmt::format("{}.plist", animation->path()))) {
            sheet = files.read(fmt::format("{}.plist", animation->path()));
        } else {
            for (int page = 0; files.find(fmt::format("{}{}.plist", animation->path(), page)); ++page) {
                sheet += files.read(fmt::format("{}{}.plist", animation->path(), page));
            }
        }
        const auto has_frame = [&](int number) {
            const auto sheet_name = Path(animation->path()).filename().string();
            // The angle brackets around the name make it the whole text of an element. Without the
            // first one, "wave_2.png" would also be found inside "big_wave_2.png".
            return sheet.find(fmt::format(">{}_{}.png<", sheet_name, number)) != std::string::npos;
        };
        // Looks at the end of the sequence: with 8 frames, number 8 must be there and number 9
        // must not. Gaps among the earlier frames are not noticed.
        EXPECT_TRUE(has_frame(animation->frames()) && !has_frame(animation->frames() + 1)) << animation->name();
    }
}

}  // namespace
}  // namespace korvane
