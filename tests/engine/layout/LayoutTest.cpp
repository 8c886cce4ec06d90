/*
 * Writes small XML layouts into a temporary folder, loads them and checks the nodes that result or
 * the fault that is reported. The fixture provides one picture and one style sheet, which the
 * layouts draw on, and load() wraps a body in a layout file of its own. Positions are worked out
 * on a screen of 960 by 640 with y pointing up. Fault messages name a file and a line, so the way
 * the helpers lay out their text is part of what the tests expect.
 */
#include "engine/layout/Layout.h"
#include "engine/widget/Button.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Text.h"
#include "tests/support/stage/PixelTest.h"

namespace engine {
namespace {

using support::failsWith;

class LayoutTest : public support::PixelTest {
protected:
    LayoutTest() {
        writePicture("button.png", 100, 40, kWhite);
        write("Styles.xml", R"(<Styles>
            <Color name="gold" value="#ffcc00"/>
            <Style name="Text" font-size="18"/>
            <Style name="tile" size="40,20"/>
            <Style name="golden" text-color="gold" font-size="30"/>
            <Style name="dialog" style="golden" size="400,200">
              <Button name="btn_close" picture="button.png" anchor="top-right"/>
            </Style>
            <Style name="loop" style="loop"/>
            <Style name="nest"><Panel style="nest"/></Style>
        </Styles>)");
    }

    void write(const std::string& file, const std::string& xml) { writeFileAtomically(folder.path() / file, xml); }

    /// The body begins in line 2 of a file of its own.
    Ref<Panel> load(const std::string& body, const Translator& translate = {}) {
        // Each call gets a new number, so no case overwrites another's file, and a test can tell
        // the next name from `files`. The file is written as .xml but asked for as .csb: the
        // loader has to look for the .xml of that name.
        const auto name = fmt::format("Case{}", ++files);
        write(name + ".xml", "<Layout>\n" + body + "</Layout>");
        return loadLayout(name + ".csb", translate);
    }

    int files = 0;
};

TEST_F(LayoutTest, PlacesAndSizesTheNodeNamedA) {
    // Without a position a node is centred: a tile of 40 by 20 starts at 480 - 20 = 460 and 320 -
    // 10 = 310. In the third case the width is 480 - 80 = 400 and the anchor is the right edge at
    // 950, hence x = 550. The first row is 40 + 10 + 100 = 150 wide and starts at 405, so its
    // picture starts at 455. A step gives every item a cell of that size and centres it there: the
    // second cell of the column spans 610 down to 580, which puts a tile of height 20 at 585.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<Panel name="a" style="tile"/>)", {460, 310, 40, 20}},
        {R"(<Panel name="a" style="tile" anchor="top-left" x="5"/>)", {5, 620, 40, 20}},
        {R"(<Panel name="a" size="50%-80,10%" pos="100% - 10,25%+5" anchor="1,0"/>)", {550, 165, 400, 64}},
        {R"(<Image name="a" picture="button.png" width="200"/>)", {380, 300, 200, 40}},
        {R"(<Row y="50" gap="10"><Panel style="tile"/><Image name="a" picture="button.png"/></Row>)",
         {455, 30, 100, 40}},
        {R"(<Row step="100"><Panel name="{b|a}" repeat="2" style="tile" y="3"/></Row>)", {510, 313, 40, 20}},
        {R"(<Column anchor="top-left" step="30"><Panel name="{i}" repeat="b,a" style="tile" anchor="left"/></Column>)",
         {0, 585, 40, 20}},
        {R"(<Grid columns="2" gap="10,4" anchor="0,0"><Panel name="{b|a|c}" repeat="0..2" style="tile"/></Grid>)",
         {50, 24, 40, 20}},
        {R"(<Column anchor="0,0"><Row><Panel name="{a|b}" repeat="2" style="tile"/></Row><Panel size="100,8"/></Column>)",
         {10, 8, 40, 20}},
    };
    for (const auto& [xml, box] : cases) EXPECT_EQ(load(xml)->child("a")->worldBox(), box) << xml;
}

TEST_F(LayoutTest, StylesAndIncludesBringAttributesAndChildrenThatCanBeChanged) {
    // The small style is declared in the included file, yet the layout that includes it uses it
    // below.
    write("Footer.xml", R"(<Layout><Style name="small" font-size="12"/>
        <Row><Text name="label_{i}" repeat="2" text="t{i}"/></Row></Layout>)");
    // An element whose name a style or an include has already brought changes that node instead of
    // adding another. So btn_close is hidden but keeps its picture and place, and label_2 keeps
    // its text.
    const auto root = load(R"(
        <Image name="box" style="dialog" height="300" title="标题\n二">
          <Button name="btn_close" visible="false"/>
          <Include file="Footer"/>
          <Text name="label_2" style="golden small"/>
        </Image>)",
                           [](const std::string& text) { return text == "标题\n二" ? "Title" : text; });
    const auto box = root->child<Image>("box");
    EXPECT_EQ(box->title(), "Title");
    EXPECT_EQ(box->titleColor(), (Color{255, 204, 0}));
    EXPECT_EQ(box->children().size(), 3);
    // The height of 300 given in the layout replaces the style's 200, so the top right corner is
    // at 400, 300 and the button of 100 by 40 starts at 300, 260.
    EXPECT_EQ(box->child("btn_close")->box(), Rect(300, 260, 100, 40));
    EXPECT_FALSE(box->child("btn_close")->visible());
    // A style named after an element applies to each such element without being asked for.
    EXPECT_EQ(box->child<Text>("label_1")->fontSize(), 18);
    // Of several styles the later one wins: golden says 30, small says 12.
    EXPECT_EQ(box->child<Text>("label_2")->fontSize(), 12);
    EXPECT_EQ(box->child<Text>("label_2")->text(), "t2");
}

TEST_F(LayoutTest, ScrollersTakeTheirChildrenAsContentItemsOrModel) {
    const auto root = load(R"(
        <ScrollView name="map" size="100,100" content-size="100%,300"><Panel name="pin"/></ScrollView>
        <ListView name="list" size="100,100" margin="5">
          <Panel repeat="2" size="100%,60"/>
          <Panel model="true" size="100%,30" visible="false"><Text name="label"/></Panel>
        </ListView>
        <PageView name="pages" size="200,100"><Panel name="page"><Panel name="dot"/></Panel></PageView>)");
    // Percentages and centring inside a scroller refer to its content, here 100 by 300, and not to
    // the visible 100 by 100.
    EXPECT_EQ(root->child("map/pin")->pos(), Vec2(50, 150));
    EXPECT_EQ(root->child("pages/page/dot")->pos(), Vec2(100, 50));
    const auto list = root->child<ListView>("list");
    root->addTo(scene);
    frame();
    // The model itself is declared invisible, but an item made from it has to show.
    EXPECT_TRUE(list->pushItem()->child("label")->showing());
    // Two items of 60, the pushed one of 30 and two margins of 5 make 160. The model takes up no
    // room of its own.
    EXPECT_EQ(list->contentSize(), Size(100, 160));
}

TEST_F(LayoutTest, ADeclaredOverlapNamesTheOneOtherNodeAndWhy) {
    // Only the first colon separates the node from the reason, so a reason may contain colons. The
    // layout has no node of that name, and it loads all the same.
    const auto root = load("<Panel name='plate' overlaps='img_avator: the plate hangs on the frame: as a badge'/>");
    const auto* word = root->child("plate")->findState<DeliberateOverlap>();
    ASSERT_TRUE(word);
    EXPECT_EQ(word->over, "img_avator");
    EXPECT_EQ(word->reason, "the plate hangs on the frame: as a badge");
    EXPECT_FALSE(word->passing);
}

TEST_F(LayoutTest, ACopyOfADeclaredNodeLiesOverTheSameNode) {
    const auto root =
        load("<Panel name='cell'><Image name='flag' overlaps='icon: the flag hangs on the icon'/></Panel>");
    const auto copy = clone(root->child("cell"));
    const auto* word = copy->child("flag")->findState<DeliberateOverlap>();
    ASSERT_TRUE(word);
    EXPECT_EQ(word->over, "icon");
    EXPECT_EQ(word->reason, "the flag hangs on the icon");
    EXPECT_FALSE(copy->findState<DeliberateOverlap>()) << "nothing is declared where the layout declares nothing";
}

TEST_F(LayoutTest, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Buton/>", "unknown element Buton"},
        {"<Panel colour='gold'/>", "Panel has no attribute colour"},
        {"<Panel style='golden'/>", "Panel has no attribute text-color (from Styles.xml:5)"},
        {"<Panel style='silver'/>", "unknown style silver"},
        {"<Panel fill='#12345g'/>", "fill=\"#12345g\" is not a colour"},
        {"<Panel pos='10'/>", "pos=\"10\" is not two lengths"},
        {"<Panel x='50%*2'/>", "x=\"50%*2\" is not a length"},
        {"<Panel visible='no'/>", "visible=\"no\" is not one of true, false"},
        {"<Panel overlaps='it lies over the list'/>",
         "overlaps=\"it lies over the list\" is not the node that it lies over, a colon and why"},
        {"<Panel model='true'/>", "Panel has no attribute model"},
        {"<Panel x='1' x='2'/>", "x is given twice"},
        {"<Panel name='a' repeat='2'/>", "a second element named a"},
        {"<Panel repeat='3..1'/>", "repeat=\"3..1\" is no count"},
        {"<Panel repeat='3' name='{a|b}'/>", "{a|b} does not have 3 choices"},
        {"<Image style='dialog'><Text name='btn_close'/></Image>", "btn_close is a Button already"},
        {"<Grid><Panel/></Grid>", "Grid needs columns"},
        {"<Include file='Nowhere'/>", "there is no layout Nowhere.xml"},
        {"<Text>words</Text>", "text between elements"},
        {"<Panel>", "Start-end tags mismatch"},
    };
    for (const auto& [xml, problem] : cases) {
        // Worked out before load() runs, because load() raises the number first.
        const auto expected = fmt::format("Case{}.xml:2: {}", files + 1, problem);
        EXPECT_THAT([&] { load(xml); }, failsWith(expected));
    }
    write("Circle.xml", "<Layout><Include file='Circle'/></Layout>");
    EXPECT_THAT([] { loadLayout("Circle"); }, failsWith("Circle.xml:1: Circle.xml includes itself"));
    // A circle of styles is reported where the style is declared, not at the Panel that asked for
    // it.
    EXPECT_THAT([&] { load("<Panel style='loop'/>"); }, failsWith("Styles.xml:9: a style uses itself"));
    EXPECT_THAT([&] { load("<Panel style='nest'/>"); }, failsWith("Styles.xml:10: a style uses itself"));
    EXPECT_THAT([] { loadLayout("Absent.csb"); }, failsWith("Absent.xml"));
}

}  // namespace
}  // namespace engine
