/*
 * Checks loading of the CSV tables and every way to read them: a row by its key, whole tables,
 * pools of rows, cells by computed names, and plain text by row and column. Tests gather rows with
 * add or change a file's text, then call load, which makes those tables the ones that the free csv
 * functions read. Rows that are handed out stay tied to their store and refuse to be read once
 * their table is dropped or loaded again. Expected failures are compared by the place that the
 * message names.
 */
#include "app/csv/rows/AnimationRow.h"
#include "app/csv/rows/ArenaScoreRow.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/GunFireRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/csv/rows/LeagueBossRow.h"
#include "app/csv/rows/LimitShopRow.h"
#include "app/csv/rows/MapRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/MissionRow.h"
#include "app/csv/rows/MonsterRow.h"
#include "app/csv/rows/PetRow.h"
#include "app/csv/rows/ShopRow.h"
#include "app/csv/rows/TreasureRow.h"
#include "engine/base/Digest.h"
#include "tests/support/base/RuntimeTest.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using support::failsWith;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// True if a read of R with these key types compiles. Inside a template a call that does not fit
// gives false instead of stopping the build, so wrong reads can be asserted too.
template <class R, class... Keys>
constexpr bool kReadable = requires(Keys... keys) {
    csv<R>(keys...);
};

// A gun needs both its id and its star, and a key of type double is refused.
static_assert(kReadable<GunRow, int, std::int64_t>);
static_assert(!kReadable<GunRow, int> && !kReadable<GunRow> && !kReadable<ItemRow, double>);
// Treasure rows cannot be read by a number, and animations are keyed by name.
static_assert(!kReadable<TreasureRow, int> && !kReadable<AnimationRow, int>);

// Reads one column of every row through a pointer to its accessor, in the order of the rows, so
// that a whole column can be compared at once.
template <class R, class Value>
std::vector<Value> each(const std::vector<R>& rows, Value (R::*column)() const) {
    std::vector<Value> values;
    for (const auto& row : rows) values.push_back((row.*column)());
    return values;
}

class Tables : public testing::Test, protected support::TableFixture {
    support::CapturedLog quiet;
};

TEST_F(Tables, RowsAreFoundByTheirWholeKeyInOrder) {
    for (int id = 1; id <= 40; ++id) {
        // With stars up to 5, id * 10 + star differs for each of the 200 rows: id 7 with star 3
        // has 73. A mixed-up row would show.
        for (int star = 1; star <= 5; ++star) add("gun", {{"id", id}, {"star", star}, {"hp", id * 10 + star}});
    }
    add("gunfire", {{"armature", "hero1"}, {"weapon_resource", "gun"}, {"armature_name", "up"}, {"fire_090y", -42}});
    add("monster", {{"id", 5000}});
    for (const int quality : {10, 20})
        add("carrier", {{"id", 5000}, {"star", 1}, {"quality", quality}, {"item_id", quality}});
    load();

    for (int id = 1; id <= 40; ++id) {
        for (int star = 1; star <= 5; ++star) ASSERT_EQ(csv<GunRow>(id, star)->hp(), id * 10 + star);
    }
    EXPECT_FALSE(csv<GunRow>(1, 40));
    // Cut to 32 bits this id would become 1 and find a gun; it must be compared at full width.
    EXPECT_FALSE(csv<GunRow>((std::int64_t{1} << 32) + 1, 1));
    EXPECT_FALSE(csv<ItemRow>(0));
    EXPECT_EQ(csv<GunFireRow>("hero1", "gun", "up")->fire_090y(), -42);
    EXPECT_EQ(csv<CarrierRow>(5000, 1, 20)->item_id(), 20);
    EXPECT_FALSE(csv<CarrierRow>(5000, 1, 30));
    // Star and quality are swapped here: the row is 5000, 1, 10. Keys count by place.
    EXPECT_FALSE(csv<CarrierRow>(5000, 10, 1));
    // A missing row may be asked for and tested; only reading a field of it throws. The message
    // joins the key's parts with underscores.
    EXPECT_THAT([] { csv<GunRow>(7, 6)->name(); }, failsWith("table gun has no row 7_6"));
    EXPECT_THAT([] { csv<AnimationRow>("dice")->frames(); }, failsWith("table animation has no row dice"));
}

TEST_F(Tables, WholeTablesKeepFileOrderAndTheLaterOfTwoKeys) {
    for (const auto& [id, name] : {std::pair{9, "a"}, {3, "old"}, {5, "b"}, {3, "new"}}) {
        add("item", {{"item_id", id}, {"name", name}});
        add("treasure", {{"item_id", id}});
        // Animations 9 and 5 share the name "same", so the later one, 5, takes the place of 9.
        add("animation", {{"id", id}, {"name", id == 3 ? "" : "same"}});
    }
    load();

    EXPECT_EQ(csv<ItemRow>(3)->name(), "new");
    // Of the two rows with key 3 the later one stays, at its own place in the file, so "new" comes
    // last and not second.
    EXPECT_THAT(each(csvAll<ItemRow>(), &ItemRow::name), ElementsAre("a", "b", "new"));
    // A list has no keys, so both rows with 3 remain.
    EXPECT_THAT(each(csvList<TreasureRow>(), &TreasureRow::item_id), ElementsAre(9, 3, 5, 3));
    EXPECT_THAT(each(csvAll<AnimationRow>(), &AnimationRow::id), ElementsAre(3, 5, 3));
    EXPECT_FALSE(csv<AnimationRow>(""));
}

TEST_F(Tables, PoolsGatherTheirRowsInFileOrder) {
    for (const auto& [pool, item] : {std::pair{4100, 7}, {4101, 1}, {4100, 2}}) {
        add("itemtreasure", {{"type", pool}, {"item_id", item}});
    }
    load();

    // Row 4101 stands between the two of pool 4100, and item 7 comes before 2: rows are gathered
    // but not sorted. An unknown pool is empty, not an error.
    EXPECT_THAT(each(csvPool(4100), &ItemTreasureRow::item_id), ElementsAre(7, 2));
    EXPECT_THAT(csvPool(1), IsEmpty());
}

TEST_F(Tables, CellsAreTypedAndAlsoFoundByComputedNames) {
    add("item", {{"item_id", 1}, {"buy_point", 0.5}, {"times2", 8}, {"contain_num", 0}});
    add("item", {{"item_id", 2}});
    add("map", {{"map_id", 101}, {"zuobiao2", "120,340"}});
    add("arena_score", {{"id", 1}, {"reward_text", "10;20"}});
    load();

    const auto item = csv<ItemRow>(1);
    EXPECT_EQ(item->buy_point(), 0.5);
    // A written 0 and an empty cell are different: the second item gives no value at all.
    EXPECT_EQ(item->contain_num(), 0);
    EXPECT_EQ(csv<ItemRow>(2)->contain_num(), std::nullopt);
    EXPECT_EQ(item->cell("times{}", 2).number(), 8);
    // The braces are filled with the number, so this looks for times3, which does not exist. Such
    // a cell tests false and gives the fallback, but asking for its text throws.
    EXPECT_FALSE(item->cell("times{}", 3));
    EXPECT_EQ(item->cell("times3").integerOr(-1), -1);
    EXPECT_THAT([&] { item->cell("times3").text(); }, failsWith("table item has no column times3"));
    // The column exists but holds another kind of value, which throws as well.
    EXPECT_THAT([&] { item->cell("name").integer(); }, failsWith("column name of table item holds text"));
    EXPECT_EQ(csv<MapRow>(101)->cell("zuobiao{}", 2).point(), (cells::Point{120, 340}));
    EXPECT_EQ(csv<MapRow>(101)->cell("zuobiao{}", 12).point(), std::nullopt);
    EXPECT_THAT(csv<ArenaScoreRow>(1)->reward_text(), ElementsAre(cells::Reward{10, 20}));
    EXPECT_THAT(csv<ArenaScoreRow>(1)->cell("reward_text").rewards(), ElementsAre(cells::Reward{10, 20}));
}

TEST_F(Tables, MissionListsHaveAnEntryForEveryNumberedColumn) {
    add("mission", {{"mission_id", 1},
                    {"co_type_1", "pass_win"},
                    {"co_type_id_1", 1001},
                    {"co_num_1", 2},
                    {"co_name_1", "beach"},
                    {"re_type_id_2", 4000},
                    {"re_num_2", 3}});
    load();

    using Reward = MissionRow::Reward;
    EXPECT_THAT(csv<MissionRow>(1)->condition_list(), ElementsAre(MissionRow::Condition{"pass_win", 1001, 2, "beach"}));
    // Each reward keeps the place of its column number, with blank ones between, so number 2 is
    // the second of four.
    EXPECT_THAT(csv<MissionRow>(1)->reward_list(), ElementsAre(Reward{}, Reward{4000, 3}, Reward{}, Reward{}));
}

TEST_F(Tables, MonsterFieldsOutliveTheDroppedTable) {
    // The values 1 to 9 are all different, so two swapped fields would show below.
    add("monster", {{"id", 500},
                    {"resource_name", "hero1"},
                    {"width", 1},
                    {"height", 2},
                    {"p_attack", 3},
                    {"e_attack", 4},
                    {"hp", 5},
                    {"crit", 6},
                    {"anti_crit", 7},
                    {"p_def", 8},
                    {"e_def", 9}});
    // The carrier has id 5000 but monster_id 500. Its expected name, "tank", shows that the id
    // picks the monster.
    add("monster", {{"id", 5000}, {"resource_name", "tank"}});
    add("mercenary", {{"id", 1001}, {"monster_id", 500}});
    add("carrier", {{"id", 5000}, {"star", 1}, {"quality", 10}, {"monster_id", 500}});
    add("pet", {{"id", 500}, {"star", 1}, {"quality", 10}});
    auto& tables = load();
    const auto held = csv<MonsterRow>(500);
    // From here on the monster table is gone, and what hero, carrier and pet show must have been
    // taken over during the load.
    tables.unloadBattleTables();

    const auto hero = csv<MercenaryRow>(1001);
    EXPECT_THAT((std::array{hero->resource_width(), hero->resource_height(), hero->phy_atk(), hero->eng_atk(),
                            hero->max_hp(), hero->crit(), hero->anti_crit(), hero->phy_def(), hero->eng_def()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(hero->resource_name(), "hero1");
    EXPECT_EQ(csv<CarrierRow>(5000, 1, 10)->resource_name(), "tank");
    EXPECT_EQ(csv<PetRow>(500, 1, 10)->resource_name(), "hero1");
    // Two header rows and one data row make 3. The columns run from 0 to 57, so 58 is already past
    // the end.
    EXPECT_EQ(tables.getRowColCount("mercenary"), (CSVTables::Size{3, 58}));
    EXPECT_EQ(tables.getCell("mercenary", 2, 58), "");

    EXPECT_FALSE(held);
    // The row was fetched before the drop. It now tests false, and reading it throws instead of
    // reaching into freed data.
    EXPECT_THAT([&] { held->hp(); }, failsWith("table monster was used after"));
    EXPECT_FALSE(csv<MonsterRow>(500));
    EXPECT_EQ(tables.getRowColCount("monster"), CSVTables::Size{});
    EXPECT_THAT(tables.csv_names(), Contains("monster"));
}

TEST_F(Tables, GuildBossesEndAtTheFirstMissingFloor) {
    for (const int id : {71, 73, 75}) add("monster", {{"id", id}, {"name", "Boss"}, {"lv", id + 1}});
    // Floor n is team 12000 + n with enemy 70 + n. Floor 2 has a team but no monster 72 and is
    // skipped; floor 4 has no team, which ends the list before 75.
    for (const int floor : {1, 2, 3, 5}) add("enemyteam", {{"team_id", 12'000 + floor}, {"enemy_id", 70 + floor}});
    auto& tables = load();
    tables.unloadBattleTables();

    EXPECT_THAT(each(csvAll<LeagueBossRow>(), &LeagueBossRow::id), ElementsAre(71, 73));
    EXPECT_EQ(csv<LeagueBossRow>(73)->lv(), 74);
    // The bosses can be read like a table, first data row at 2, although no file of that name is
    // listed.
    EXPECT_EQ(tables.getCell("leagueboss", 2, 1), "Boss");
    EXPECT_THAT(tables.csv_names(), testing::Not(Contains("leagueboss")));
}

TEST_F(Tables, OnlyTextsBeyondAsciiAreTranslatedAndBeforeKeysAreFormed) {
    add("item", {{"item_id", 1}, {"name", "金币"}, {"des1", "未译"}, {"icon", "coin"}});
    add("animation", {{"name", "金币"}});
    // Translations are found by the MD5 of the source text. "coin" has an entry too, which must
    // not be used because the text is plain ASCII.
    const StringMap<std::string> csv_lang{{md5Hex("金币"), "Coins"}, {md5Hex("coin"), "wrong"}};
    load({.csv_lang = &csv_lang});

    EXPECT_EQ(csv<ItemRow>(1)->name(), "Coins");
    EXPECT_EQ(csv<ItemRow>(1)->des1(), "未译");
    EXPECT_EQ(csv<ItemRow>(1)->icon(), "coin");
    // The name is this table's key, so the row is found under the translated text.
    EXPECT_TRUE(csv<AnimationRow>("Coins"));
}

TEST_F(Tables, TheBattleEngineSeesTwoHeaderRowsAndEveryDataRow) {
    add("item", {{"item_id", 1}, {"buy_point", "1001.0"}});
    // Both rows have item_id 1, and here both count: two header rows and two data rows make 4.
    add("item", {{"item_id", 1}, {"buy_point", "0.333333333333333333"}, {"name", "Coins"}});
    const auto& tables = load();

    EXPECT_EQ(tables.getRowColCount("item"), (CSVTables::Size{4, 18}));
    EXPECT_EQ(tables.getRowColCount("music_effect"), (CSVTables::Size{2, 39}));
    // Row 0 holds the column names and data starts at row 2. A place outside the table gives an
    // empty text. Numbers are written short: 1001.0 as 1001, and a long fraction with 14 digits.
    const std::tuple<int, int, std::string_view> cases[] = {
        {0, 0, "item_id"}, {0, 17, "buy_point"}, {0, 18, ""}, {1, 0, ""},      {-1, 0, ""},
        {2, -1, ""},       {2, 0, "1"},          {2, 4, "0"}, {2, 17, "1001"}, {3, 17, "0.33333333333333"},
        {3, 1, "Coins"},   {4, 0, ""},
    };
    for (const auto& [row, column, text] : cases) {
        EXPECT_EQ(tables.getCell("item", row, column), text) << row << ", " << column;
    }
    EXPECT_EQ(tables.getCell("nothing", 0, 0), "");
}

TEST_F(Tables, OffersAreLoadedButTheServersTablesOnlyOnRequest) {
    add("limit_shop", {{"recharge_id", 5001}});
    add("shop", {{"item_id", 7}});
    EXPECT_EQ(load().csv_names().size(), 79);
    EXPECT_TRUE(csv<LimitShopRow>(5001));
    // A table that was not loaded throws, so it cannot be mistaken for an empty one.
    EXPECT_THAT([] { csvList<ShopRow>(); }, failsWith("table shop is not loaded"));

    EXPECT_EQ(load({.server_tables = true}).csv_names().size(), 102);
    EXPECT_EQ(csvList<ShopRow>().size(), 1);
}

TEST_F(Tables, TwoStoresStayApartAndAReloadLeavesNothingDangling) {
    EXPECT_THAT([] { csv<ItemRow>(1); }, failsWith("before they were loaded"));
    add("item", {{"item_id", 1}, {"price", 10}});
    load();
    const auto held = csv<ItemRow>(1);

    add("item", {{"item_id", 1}, {"price", 20}});
    // Builds a second store from the files just written, where the later row for item 1 has price
    // 20. The first store is not touched and still has 10.
    const CSVTables server(write());
    EXPECT_EQ(server.get<ItemRow>(1)->price(), 20);
    {
        // While the scope lives, csv reads the server's store; when it ends, the earlier one is
        // back and the held row is still valid.
        const CurrentTables scope(server);
        EXPECT_EQ(csv<ItemRow>(1)->price(), 20);
    }
    EXPECT_EQ(csv<ItemRow>(1), held);

    load();
    EXPECT_EQ(csv<ItemRow>(1)->price(), 20);
    EXPECT_THAT([&] { held->price(); }, failsWith("dropped or reloaded"));
}

TEST_F(Tables, QuotesLineEndsAndAByteOrderMarkAreRead) {
    // The quoted cell holds a comma, doubled quotes and a line break, while a quote inside an
    // unquoted cell is an ordinary character. The blank line is skipped, and the last row needs no
    // line end.
    file("item") = "\xEF\xBB\xBF" + file("item") + "\r\n1,\"a,\"\"b\"\"\nc\",5\" gun,,,,,,,,,,,,,,,2.5\r\n\n" +
                   "2,\"\",,,,,,,,,,,,,,,,\"4\"";
    load();

    EXPECT_EQ(csv<ItemRow>(1)->name(), "a,\"b\"\nc");
    EXPECT_EQ(csv<ItemRow>(1)->des1(), "5\" gun");
    EXPECT_EQ(csv<ItemRow>(1)->buy_point(), 2.5);
    EXPECT_EQ(csv<ItemRow>(2)->buy_point(), 4);
}

TEST_F(Tables, BadDataStopsTheLoadAndNamesThePlace) {
    const std::array<std::string, 3> cases[] = {
        {"pet_exp", "1,2\n3\n", "pet_exp.csv: line 4, column 2: the row has 1 cells, not 2"},
        {"pet_exp", "1,2,3\n", "line 3, column 3: the row has 3 cells"},
        {"pet_exp", "\n1,2.5\n", "line 4, column 2: exp: \"2.5\" is not a whole number"},
        {"pet_exp", "1,3000000000\n", "line 3, column 2: exp"},
        {"pet_exp", "1,\"2\n", "line 3, column 2: the quote is never closed"},
        {"pet_exp", "\"1\"x,2\n", "line 3, column 1: text follows the closing quote"},
        {"map_npc", "\"a\nb\",1,,,\nc,x,,,\n", "line 5, column 2: npc_id"},
        {"level_rewards", "1,10,\"2,100,7\"\n", "line 3, column 3: reward_text"},
        {"pet", ",1501" + std::string(25, ',') + "\n", "pet.csv: line 3, column 2: id: table monster has no row 1501"},
    };
    for (const auto& [table, rows, message] : cases) {
        const auto sound = file(table);
        file(table) += rows;
        EXPECT_THAT([&] { load(); }, failsWith(message));
        // Puts the good text back, or the next case would fail on this one's row.
        file(table) = sound;
    }
    for (const auto& [header, place] : {std::pair{"int,int\nexp,lv\n", "line 2, column 1"},
                                        {"int,text\nlv,exp\n", "line 1, column 2"},
                                        {"int,int,int\nlv,exp,x\n", "line 1, column 3"},
                                        {"", "line 2, column 1"}}) {
        file("pet_exp") = header;
        EXPECT_THAT([&] { load(); }, failsWith(place));
    }
    EXPECT_THAT([] { CSVTables{SearchPaths()}; }, failsWith("tables/3v3grade.csv: the table is missing"));
}

}  // namespace
}  // namespace korvane
