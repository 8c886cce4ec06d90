#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "tests/support/base/TempFolder.h"
#include "tools/curves/TableBaker.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TableBakerTest : public testing::Test {
protected:
    /// The rows that a source gives, under a header of the columns id, factor, name and reward.
    std::string bake(std::string_view rows) {
        folder.write("res/tables/sample.csv", kHeader + std::string(rows));
        curves::TableBaker(folder.path() / "res").bake(baked, english);
        // The header is cut off by its length, so this relies on the baker passing it through
        // unchanged.
        return engine::readFile(baked / "sample.csv").substr(kHeader.size());
    }

    const std::string kHeader = "int,number,text,rewards\nid,factor,name,reward\n";
    // The folder has to be declared ahead of the two paths, whose initialisers ask it for its
    // path.
    support::TempFolder folder;
    engine::Path baked = folder.path() / "baked";
    engine::Path english = folder.path() / "english.tsv";
};

TEST_F(TableBakerTest, PlainRowsPassThrough) {
    // The output has to match byte for byte, including the doubled quotes, the comma and the line
    // break inside a quoted cell. The equals sign in "a=b" must not be taken for a setting of a
    // column.
    const auto rows = "1,0.5,\"say \"\"hi\"\",\nthen go\",\"2,100\"\n2,1,a=b,\n";
    EXPECT_EQ(bake(rows), rows);
}

TEST_F(TableBakerTest, FormulasGiveTheirValues) {
    // Powers bind tighter than the minus sign and group from the right: -4 + 512 = 508. The
    // untaken branch with 1/0 does no harm. Rounding 1234 to a multiple of 50 gives 1250, and the
    // other terms add 1, 1 and 2. Between its points line goes evenly, curve by a constant factor
    // (10, 100, 1000), and steps holds the last value reached, 5 + 70. Outside its points line
    // keeps the end values, 5 + 60.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"10 - 4 - 3 + 2*3", "9"},
        {"-2^2 + 2^3^2", "508"},
        {"7/2 + 7%4", "6.5"},
        {"0.1*3", "0.3"},
        {"0*-1", "0"},
        {"1 or 0 and 0", "1"},
        {"if('a'=='b', 1/0, pick(2, 'x', 'y'))", "y"},
        {"round(1234, 50) + floor(1.9) + ceil(0.1) + min(3,2,4)", "1254"},
        {"line(15, 0,0, 10,100, 20,300)", "200"},
        {"curve(2, 1,10, 3,1000)", "100"},
        {"steps(9, 1,5, 10,7) + steps(10, 1,50, 10,70)", "75"},
        {"line(0, 1,5, 2,6) + line(9, 1,50, 2,60)", "65"},
    };
    for (const auto& [formula, value] : cases) {
        // The tripled braces leave one literal pair around the formula. Commas inside that pair do
        // not split the cell, and the empty factor comes out as 0.
        EXPECT_EQ(bake(fmt::format("1,,{{{}}},", formula)), fmt::format("1,0,{},\n", value)) << formula;
    }
}

// A setting is worked out anew for each row, so {id} in the name follows the row's own id. For
// star 1 the reward is 0.5*5 = 2.5, rounded to 3, while the factor stays 0.5. The condition drops
// the jet at star 1. Settings made inside the loop end with it, so row 98 has the name "none" and
// factor 0 again. Row 99 sets its own name, and units[2] is the second unit, as lists count from
// 1.
TEST_F(TableBakerTest, BlocksRepeatRowsAndKeepTheirSettings) {
    folder.write("res/tables/lists/units.csv", "first,name\n10,tank\n20,jet\n");
    EXPECT_EQ(bake(R"(
        @columns id
        @set name=none
        @for unit in units; star in 1..2
          # Whole-number kinds round; the others do not.
          @let half = star/2
          @set factor={half},name={unit.name}{id},reward="1,{half*5}"
          @if unit.first==10 or star==2
            {unit.first+star}
          @end
        @end
        98
        99,name={units[2].name})"),
              "11,0.5,tank11,\"1,3\"\n12,1,tank12,\"1,5\"\n22,1,jet22,\"1,5\"\n98,0,none,\n99,0,jet,\n");
}

// The first name has its English in the source file already and is not written again. The second
// text is matched by its formulas, which lets the English put the parts in another order. The
// third is pieced together from the known name and the rest of the cell. A line break inside a
// text is written as \n in these files, since a real one ends the entry.
TEST_F(TableBakerTest, GeneratedTextsGetTheirEnglish) {
    folder.write("res/tables/lists/units.csv", "name\n坦克\n");
    folder.write("res/world/english.tsv", "# Units\n坦克\tTank\n{id}级\\n{u.name}\t{u.name}\\nLv.{id}\n");
    bake("@for u in units\n1,,{u.name},\n2,,\"{id}级\n{u.name}\",\n3,,{u.name} +5%,\n@end");
    EXPECT_EQ(engine::readFile(english), "2级\\n坦克\tTank\\nLv.2\n坦克 +5%\tTank +5%\n");
}

TEST_F(TableBakerTest, MistakesNameTheirFileAndLine) {
    folder.write("res/tables/lists/broken.csv", "n\n\n{1+}\n");
    // A mistake in a setting is reported where the setting stands, not at the row that uses it,
    // and an open block at the line that opens it. 2^40 is a whole number but too large for the
    // int kind.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1,2,3", "sample.csv:3: 3 cells for 4 columns"},
        {"1,2,3,,5", "sample.csv:3: 5 cells for 4 columns"},
        {"\n1.5,,,", "sample.csv:4: column 'id' is of kind int"},
        {"{2^40},,,", "sample.csv:3: column 'id' is of kind int"},
        {"@set name={lv}\n1,,,", "sample.csv:3: nothing is named 'lv'"},
        {"@set nmae=x", "sample.csv:3: sample has no column 'nmae'"},
        {"{factor},{id},,", "depends on itself"},
        {"{1/0},,,", "sample.csv:3: the result is not a finite number"},
        {"{pick(3,1,2)},,,", "sample.csv:3: pick has no value number 3"},
        {"@for n in 1..2\n1,,,", "sample.csv:3: this block lacks its @end"},
        {"@for n in 1..10^9\n@end", "sample.csv:3: the range"},
        {"1,,\"open,\n", "sample.csv:3: a double quote is never closed"},
        {"@for row in sample\n@end", "sample.csv:3: sample is made from itself"},
        {"@for row in broken\n@end", "broken.csv:3: expected a value"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { bake(mistake.first); }, ThrowsMessage<engine::Error>(HasSubstr(mistake.second)));
    }
}

TEST_F(TableBakerTest, WritesOnlyWhatChangedAndRemovesWhatIsGone) {
    folder.write("res/tables/steady.csv", "int\nid\n1\n");
    const auto doomed = folder.write("res/tables/doomed.csv", "int\nid\n");
    bake("1,,,");
    const auto long_ago = fs::last_write_time(baked / "steady.csv") - std::chrono::hours(1);
    // Set an hour back, the time would change visibly if the second bake wrote the file again,
    // even when both bakes fall within one tick of the file clock.
    fs::last_write_time(baked / "steady.csv", long_ago);
    fs::remove(doomed);

    EXPECT_EQ(bake("2,,,"), "2,0,,\n");
    EXPECT_TRUE(fs::last_write_time(baked / "steady.csv") == long_ago);
    EXPECT_FALSE(fs::exists(baked / "doomed.csv"));
}

}  // namespace
