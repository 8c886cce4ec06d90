/*
 * Bakes small source trees in a temporary folder and checks the report, the files and single
 * pixels that come out. A test writes its sources with `source` and `art`, bakes with `bakeWell`
 * where no error is due, or with `bakeResources` where one is, and reads the output through
 * `baked`, `json` or `sketch`. The output folder lasts through a test, so a second bake meets what
 * the first one left, and several tests rest on that.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "tests/support/base/TempFolder.h"
#include "tools/bake/Baker.h"
#include "tools/bake/art/Canvas.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Fills its whole box with one colour, so the pixels show exactly where a layer was placed.
// Without a `color` it takes the `base` of the palette in force.
constexpr auto kSquare = R"(<svg>{param color = base}<rect width="{w}" height="{h}" fill="{color}"/></svg>)";

class BakerTest : public testing::Test {
protected:
    BakerTest() {
        // The glyph is a bar along the left edge, 256 wide and 512 high. It is lopsided on purpose
        // of the flip test, which could not tell a mirrored symmetric glyph from a plain one.
        folder.write("icons.json", R"({"icons": {"battle-tank": {"body": "<path d='M0 0H256V512H0Z'/>"}}})");
        source("common/shapes/square.svg", kSquare);
    }

    void source(const std::string& name, std::string_view content) { folder.write("res/" + name, content); }
    // Each call replaces the whole recipe file, so recipes of an earlier call are gone from the
    // next bake.
    void art(std::string_view elements) { source("shop/art.xml", fmt::format("<Art>\n{}\n</Art>", elements)); }

    // An unexpected error marks the test as failed but does not stop it; the report comes back all
    // the same.
    Report bakeWell() {
        auto report = bakeResources(options);
        EXPECT_THAT(report.errors, IsEmpty());
        return report;
    }

    std::string baked(const std::string& name) const { return engine::readFile(options.output / name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(options.output / name); }
    nlohmann::json json(const std::string& name) const { return nlohmann::json::parse(baked(name)); }
    Canvas picture(const std::string& name) const { return Canvas::decode(baked(name)); }

    /// A picture as a letter to a pixel, with "/" after each row: r, g or b for the strongest colour, "." when clear.
    std::string sketch(const std::string& name) const {
        const auto canvas = picture(name);
        std::string letters;
        for (int y = 0; y < canvas.height(); ++y, letters += '/') {
            for (int x = 0; x < canvas.width(); ++x) {
                const auto [r, g, b, a] = canvas.at(x, y);
                // Red must beat both others and green must beat blue, so ties fall through to the
                // end: grey, white and black all read "b". Tests should use pure colours.
                letters += a < 0.5F ? '.' : r > std::max(g, b) ? 'r' : g > b ? 'g' : 'b';
            }
        }
        return letters;
    }

    // Must stay before `options`, whose initial values ask it for its path.
    support::TempFolder folder;
    Options options{
        .sources = {folder.path() / "res"}, .output = folder.path() / "out", .glyphs = folder.path() / "icons.json"};
};

// Each step changes one thing and names all that may be baked for it. `a.png` depends on a palette
// and a shape, `b.png` on a glyph, and the sheet on `a.png`.
TEST_F(BakerTest, BakesAgainOnlyWhatAChangeReaches) {
    const auto write_art = [&](std::string_view red, std::string_view extra = "") {
        art(fmt::format(R"(<Palette name="red" base="{}"/>
            <Picture name="a.png" size="4"><Shape name="square" palette="red"/></Picture>
            <Picture name="b.png" size="4" {}><Glyph name="battle-tank"/></Picture>
            <Sheet name="sheet" pictures="a.png"/>)",
                        red, extra));
    };
    write_art("#ff0000");
    source("shop/layouts/Shop.xml", "<Layout/>");
    bakeWell();
    EXPECT_THAT(bakeWell().baked, IsEmpty());

    // The file is written anew with the same content, so a fresh file time alone must not cause
    // work.
    write_art("#ff0000");
    EXPECT_THAT(bakeWell().baked, IsEmpty());
    // Both pictures are in the same file, yet the new palette reaches just `a.png` and the sheet
    // that holds it.
    write_art("#0000ff");
    EXPECT_THAT(bakeWell().baked, UnorderedElementsAre("a.png", "sheet.png"));
    // The frame begins at 1,1 behind its extruded edge and is 4 wide, so 2,2 lies well inside it.
    EXPECT_EQ(picture("sheet.png").at(2, 2).hex(), "#0000ff");
    write_art("#0000ff", "flip='x'");
    EXPECT_THAT(bakeWell().baked, ElementsAre("b.png"));
    // The shape is in another folder than the recipe, and the change must still be followed to the
    // picture and on to the sheet.
    source("common/shapes/square.svg", "<svg/>");
    EXPECT_THAT(bakeWell().baked, UnorderedElementsAre("a.png", "sheet.png"));
    source("shop/layouts/Shop.xml", "<Layout size='1,1'/>");
    EXPECT_THAT(bakeWell().baked, ElementsAre("Shop.xml"));
    // No source has changed here; a missing output is reason enough to bake it again.
    std::filesystem::remove(options.output / "b.png");
    EXPECT_THAT(bakeWell().baked, ElementsAre("b.png"));
}

TEST_F(BakerTest, RemovesWhatItNoLongerMakesAndNothingElse) {
    source("shop/layouts/pages/Page.xml", "<Layout/>");
    // Stands for a file that something else put into the output folder. The baker did not make it,
    // so it must survive the clearing.
    folder.write("out/tables/item.csv", "id");
    bakeWell();
    ASSERT_TRUE(exists("pages/Page.xml"));

    std::filesystem::remove_all(folder.path() / "res/shop");
    // The page goes because its source went. Its folder, empty by then, goes too but is not listed
    // in the report.
    EXPECT_THAT(bakeWell().removed, ElementsAre("pages/Page.xml"));
    EXPECT_FALSE(exists("pages"));
    EXPECT_TRUE(exists("tables/item.csv"));
    EXPECT_TRUE(exists("fonts/main.ttc"));
}

// A failed picture must not count as done, or the second bake would be silent about it.
TEST_F(BakerTest, AFailureStandsUntilItIsMended) {
    const auto write_art = [&](std::string_view glyph) {
        art(fmt::format(R"(<Picture name="a.png" size="2"><Glyph name="{}" color="#ff0000"/></Picture>
            <Picture name="b.png" size="2"><Shape name="square"/></Picture>
            <Sheet name="sheet" pictures="a.png"/>)",
                        glyph));
    };
    write_art("tank");
    EXPECT_THAT(bakeResources(options).errors, ElementsAre(HasSubstr("did you mean battle-tank?")));
    // There is one error, not two: the sheet that needs the failed picture adds none of its own.
    EXPECT_THAT(bakeResources(options).errors, testing::SizeIs(1));
    write_art("battle-tank");
    // `b.png` is not in the list because it was already baked beside the failure.
    EXPECT_THAT(bakeWell().baked, UnorderedElementsAre("a.png", "sheet.png"));
}

TEST_F(BakerTest, ASecondTreeComesFromTheCacheWithEachLanguageItsOwn) {
    options.cache = folder.path() / "cache";
    art(R"(<Picture name="go.png" size="40,20"><Caption text="开始" en="Go"/></Picture>)");
    bakeWell();
    // The two must differ, or the replacement below would hit the cached Chinese picture as well.
    EXPECT_NE(baked("go.png"), baked("lang/en/go.png"));

    const auto english = baked("lang/en/go.png");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.cache)) {
        // Marks the cached English picture with bytes that no drawing could give. If they turn up
        // in the second tree, the picture was copied from the cache and not drawn again.
        if (entry.is_regular_file() && engine::readFile(entry) == english) engine::writeFileAtomically(entry, "kept");
    }
    options.output = folder.path() / "second";
    bakeWell();
    EXPECT_EQ(baked("lang/en/go.png"), "kept");
}

// `$index` starts at 0, so the three dots have x 1, 2 and 3. The list of two colours starts over
// for the third, which is green again. The box is 1 wide and half of 2 high, so it fills one pixel
// of the upper row. In `nested.png` the group's `w` is that of its own box, 2, so x is 1 and the
// dot lands at 2+1 = 3 in the lower row.
TEST_F(BakerTest, RecipesPlaceTheirLayersThroughStylesListsAndCells) {
    art(R"(<Style name="dot" size="4,2" ink="$palette" palette="#ff0000" x="0">
          <Shape name="square" color="$ink" box="$x,0,1,50%"/>
        </Style>
        <Picture name="dot{01..03}.png" style="dot" x="$index+1" palette="#00ff00|#0000ff"/>
        <Picture name="nested.png" style="dot"><Group style="dot" box="2,1,2,2" x="w-1"/></Picture>
        <Picture name="strip.png" size="3,1" cells="02"><Shape name="square" color="#ff0000" box="$cell,0,1,1"/></Picture>
        <Picture name="glyph.png" size="4,2"><Glyph name="battle-tank" color="#00ff00" flip="x"/></Picture>
        <Picture name="blend.png" size="4,1">
          <Shape name="square" color="#ff0000" margin="0,0,1,0"/>
          <Shape name="square" color="#0000ff" margin="2,0,0,0" blend="inside"/>
          <Shape name="square" margin="1,0,0,0" blend="mask"/>
        </Picture>
        <Picture name="outline.png" size="5,1">
          <Shape name="square" color="#ff0000" size="1" outline="1" outline_color="#0000ff"/>
        </Picture>)");
    bakeWell();
    // "strip.png" has a cell of 3 pixels for each digit of "02", with dots at 0 and 3+2 = 5. The
    // glyph fills the middle 2×2 of its picture, and its flipped bar the right half of that. In
    // "blend.png" red covers 0 to 2, blue stays inside it and so gets just 2 of its 2 and 3, and
    // the mask from 1 on clears 0: "rrr.", "rrb.", ".rb.".
    for (const auto& [name, expected] : std::map<std::string, std::string>{{"dot01.png", ".g../..../"},
                                                                           {"dot02.png", "..b./..../"},
                                                                           {"dot03.png", "...g/..../"},
                                                                           {"nested.png", "r.../...r/"},
                                                                           {"strip.png", "r....r/"},
                                                                           {"glyph.png", "..g./..g./"},
                                                                           {"blend.png", ".rb./"},
                                                                           {"outline.png", ".brb./"}}) {
        EXPECT_EQ(sketch(name), expected) << name;
    }
}

// Covers frames with their edges and insets, sheets that differ by language, and a set of pictures
// too big for one page.
TEST_F(BakerTest, SheetsExtrudeTheirFramesAndFollowTheLanguage) {
    art(R"(<Picture name="ui/a.png" size="4,3" insets="1,0,2,1">
          <Shape name="square" color="#ff0000"/><Shape name="square" color="#0000ff" box="0,0,1,1"/>
        </Picture>
        <Picture name="word.png" size="40,20"><Caption text="开始" en="Go"/></Picture>
        <Picture name="big{1,2}.png" size="2040,1030"><Shape name="square" size="1"/></Picture>
        <Sheet name="ui/plist/one" pictures="ui/*"/>
        <Sheet name="words" pictures="word.png"/>
        <Sheet name="page" pages="6" pictures="big*"/>)");
    bakeWell();
    EXPECT_THAT(baked("ui/plist/one.plist"), AllOf(HasSubstr("<key>ui/a.png</key>"), HasSubstr(">{{1,1},{4,3}}<"),
                                                   HasSubstr(">{1,0,2,1}<"), HasSubstr(">one.png<")));
    // The frame of 4×3 gains a copy of its edge pixels on each side and becomes 6×5. The blue
    // corner therefore shows as 2×2, and scaling cannot draw a neighbour's colour in at the edge.
    EXPECT_EQ(sketch("ui/plist/one.png"), "bbrrrr/bbrrrr/rrrrrr/rrrrrr/rrrrrr/");
    EXPECT_EQ(json("insets.json"), R"({"ui/a.png": [1, 0, 2, 1]})"_json);

    // No picture in this sheet has a text, so it gets no English copy. The sheet of words does,
    // with the same frames in its plist but other pixels.
    EXPECT_FALSE(exists("lang/en/ui"));
    EXPECT_EQ(baked("lang/en/words.plist"), baked("words.plist"));
    EXPECT_NE(baked("lang/en/words.png"), baked("words.png"));

    // The number of pages in the recipe is a limit: with 6 allowed, none is written beyond those
    // that the two pictures need.
    EXPECT_THAT(baked("page1.plist"), HasSubstr("big2.png"));
    EXPECT_FALSE(exists("page2.plist"));
}

TEST_F(BakerTest, TextsBecomeTablesAndTheCommonPairWins) {
    // Has a comment line, Windows line ends and "\n" spelled as two characters, which must become
    // a real line break. The named placeholders may change places between the languages.
    source("shop/texts.tsv", "# Prices\r\nCOST\t$name花费$num\\n10%\t$num for $name\\n10% down\r\n");
    source("arena/english.tsv", "确定\tSure\n排名\tRank\n");
    source("common/english.tsv", "确定\tOK\n");
    source("shop/english.tsv", "排名\tRanking\n");
    bakeWell();
    EXPECT_EQ(json("lang/text.json")["COST"], "$name花费$num\n10%");
    EXPECT_EQ(json("lang/en/code_lang.json")["COST"], "$num for $name\n10% down");
    // The keys are the MD5 of the Chinese text. "确定" has two translations and the one in `common`
    // wins over `arena`; for "排名", which `common` lacks, `arena` stands against `shop`.
    const nlohmann::json pairs{{engine::md5Hex("确定"), "OK"}, {engine::md5Hex("排名"), "Rank"}};
    EXPECT_EQ(json("lang/en/ui_lang.json"), pairs);
    EXPECT_EQ(json("lang/en/csv_lang.json"), pairs);
}

// Each case puts its mistake on the second line and must give exactly one error, with the file,
// that line and a telling part of the message.
TEST_F(BakerTest, ABrokenSourceIsNamedWithItsLine) {
    struct Case {
        std::string file;
        std::string content;
        std::string error;
    };
    // The opening tag takes the first line, so the elements begin on the second; `in_shape` does
    // the same with its svg.
    const auto in_art = [](std::string_view elements, std::string error) {
        return Case{"art.xml", fmt::format("<Art>\n{}\n</Art>", elements), std::move(error)};
    };
    const auto in_layer = [&](std::string_view layer, std::string error) {
        return in_art(fmt::format("<Picture name='a.png' size='8'>{}</Picture>", layer), std::move(error));
    };
    const auto in_shape = [](std::string_view body, std::string error) {
        return Case{"shapes/own.svg", fmt::format("<svg>\n{}</svg>", body), std::move(error)};
    };
    // Some cases mark a border with what other tests allow. "$num" and "$number" differ although
    // one begins the other. "%d" and "%s" may not change places, as they have no names to go by. A
    // list may be shorter than its pictures and start over, but three values for two pictures are
    // an error. The brackets and the nested loops, close to 100 million rounds, must end in a
    // message and not exhaust the stack or the time.
    const Case cases[] = {
        {"layouts/A.xml", "<Layout>\n<Text></Layout>", "mismatch"},
        {"texts.tsv", "A\t一\tone\nA\t二\ttwo", "already defined at"},
        {"texts.tsv", "\nA 一 one", "expected 3 columns"},
        {"texts.tsv", "\nA\t$num个\t$number", "placeholders differ"},
        {"texts.tsv", "\nA\t\xff\tone", "not UTF-8"},
        {"english.tsv", "\n%d个%s\t%s times %d", "placeholders differ"},
        in_art("<Picture name='own.png' size='8' style='none'/>", "no style 'none'"),
        in_art("<Picture name='own.png' size='8'><Group/></Picture>", "already made by"),
        in_art("<Picture name='../a.png' size='8'><Group/></Picture>", "cannot be the name"),
        in_art("<Picture name='a{3..1}.png'/>", "not a range"),
        in_art("<Picture name='a{1,2}.png' size='1|2|3'/>", "3 values for 2 pictures"),
        in_art("<Picture name='a.png' size='99999'><Group/></Picture>", "size must be"),
        in_art("<Picture name='a.png' size='8' insets='4'><Group/></Picture>", "nothing to stretch"),
        in_art("<Picture name='a.png' size='8' glpyh='x'><Group/></Picture>", "'glpyh'"),
        in_art("<Style name='s' style='s'/><Picture name='a.png' style='s'/>", "builds on itself"),
        in_art("<Style name='s' size='8'><Group style='s'/></Style><Picture name='a.png' style='s'/>", "hold itself"),
        in_art("<Palette name='p' base='red'/>", "not a colour"),
        in_art("<Sheet name='s' pictures='ui/*'/>", "no picture is named"),
        in_layer("<Shape name='sqare'/>", "did you mean square?"),
        in_layer("<Shape name='square' colour='base'/>", "'colour'"),
        in_layer("<Shape name='square' size='w/0'/>", "division by zero"),
        in_layer("<Shape name='square' size='sqrt(-1)'/>", "out of range"),
        in_layer("<Shape name='square' size='" + std::string(100'000, '(') + "'/>", "too many brackets"),
        in_layer("<Shape name='$shape'/>", "no variable '$shape'"),
        in_layer("<Caption text='开始'/>", "needs its English"),
        in_shape("{for i = 1, 3}", "{end} is missing"),
        in_shape("{w", "'}' is missing"),
        in_shape("{radius}", "'radius' is unknown"),
        in_shape("{for i = 1, 9999}{for k = 1, 9999}{end}{end}", "repeats too much"),
        in_shape("<g>", "mismatch"),
    };
    // Draws with the shape `own`, so a mistake in that shape comes to light though the case has no
    // recipe for it. It also holds the name `own.png`, which one case tries to make again.
    source("common/art.xml", "<Art><Picture name='own.png' size='8'><Shape name='own'/></Picture></Art>");
    for (const auto& [file, content, error] : cases) {
        // Clears the case before, or its error would be reported too. The empty shape comes next
        // because `own.png` needs one; a case about shapes then overwrites it.
        std::filesystem::remove_all(folder.path() / "res/bad");
        source("bad/shapes/own.svg", "<svg/>");
        source("bad/" + file, content);
        EXPECT_THAT(bakeResources(options).errors,
                    ElementsAre(AllOf(HasSubstr("res/bad/" + file + ":2: "), HasSubstr(error))));
    }
}

}  // namespace
}  // namespace bake
