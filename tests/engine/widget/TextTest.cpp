#include "engine/widget/DigitStrip.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "tests/support/stage/PixelTest.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

class TextTest : public PixelTest {
protected:
    static Inspection::Words words(const Ref<Node>& node) {
        Inspection inspection;
        node->inspect(inspection);
        return inspection.texts.at(0);
    }

    // Anchored at the centre, so a layout that took positions for corners would put it in the
    // wrong place.
    static Ref<Node> icon(double side) { return make<Node>()->size(side, side).anchor(kCenter); }
};

TEST_F(TextTest, SizesItselfUntilItIsGivenABox) {
    const auto label = make<Text>("一二");
    EXPECT_EQ(label->text("一二三四").size(), Size(80, 24));
    // A height of 0 leaves the height free: four characters wrap into two lines of 24. Once both
    // sides are set, as below, the box stays and the text is cut off.
    EXPECT_EQ(label->size(40, 0).size(), Size(40, 48));
    EXPECT_EQ(label->text("一").size(), Size(40, 24));
    label->size(30, 14);
    EXPECT_EQ(label->text("一二三四").size(), Size(30, 14));
    EXPECT_TRUE(words(label).cut_off);
    EXPECT_EQ(label->selfSizing(true).size(), Size(80, 24));
}

TEST_F(TextTest, RichContentKeepsTheLabelsFirstColourAndGivesWayToPlainText) {
    std::vector<Color> colors;
    // Stands in for the markup service: it records the colour it is asked for and returns one run
    // followed by an icon 30 points wide.
    stage.service<Markup>().build = [&](const std::string& markup, double size, Color color) -> Ref<RichFlow> {
        colors.push_back(color);
        return make<RichFlow>()->append({RichFlow::Run{markup, color, size}, icon(30)});
    };
    const auto label = scene->add<Text>("plain");
    label->color(kRed);
    label->setRich("一二三").setRich("一二");
    // The label itself turns white under rich content, yet the second call must still pass on the
    // red it had first. The same red returns when the clone goes back to plain text.
    EXPECT_THAT(colors, ElementsAre(kRed, kRed));
    EXPECT_EQ(label->color(), kWhite);
    EXPECT_EQ(label->text(), "");
    // Two characters of 20 and the icon of 30 make 70; the icon is the tallest piece.
    EXPECT_EQ(label->size(), Size(70, 30));
    EXPECT_EQ(label->child("rich")->box(), Rect(0, 0, 70, 30));

    const auto twin = clone(label);
    EXPECT_EQ(twin->rich().as<RichFlow>()->pieces().size(), 2);
    EXPECT_EQ(twin->text("一").size(), Size(20, 24));
    EXPECT_EQ(twin->color(), kRed);
    EXPECT_THAT(twin->children(), IsEmpty());
    EXPECT_EQ(words(label->rich()).text, "一二");

    label->setRich(icon(50)->name("medal"));
    EXPECT_EQ(label->child("medal")->box(), Rect(0, 0, 50, 50));
    EXPECT_EQ(label->children().size(), 1);
}

TEST_F(TextTest, RichContentWrapsAndShrinksInTheLabelsOwnBox) {
    const auto label = make<Text>();
    label->size(80, 48);
    EXPECT_EQ(label->setRich("一二三四五").rich()->size(), Size(80, 48));
    // At full size ten characters need three lines, 72 points, so the text shrinks to fit the 48.
    EXPECT_LT(label->setRich("一二三四五六七八九十").textSize().height, 48);
    EXPECT_FALSE(words(label->rich()).cut_off);

    label->size(500, 500);
    label->setRich(std::string(200, 'x'));
    // The size asked for while rich content was set does not last: new content is fitted to the
    // label's own 80 by 48 again.
    EXPECT_EQ(label->size(), Size(80, 48));
    EXPECT_TRUE(words(label->rich()).cut_off);
}

TEST_F(TextTest, AFlowSetsRunsAndNodesInLines) {
    const auto flow = make<RichFlow>();
    const auto medal = icon(40);
    flow->format({.align = Align::Right}, Size(100, 0));
    flow->append({RichFlow::Run{"一二"}, medal, RichFlow::Run{"三四\n \n五"}});

    std::vector<Rect> boxes;
    for (const auto& piece : flow->pieces()) boxes.push_back(piece->box());
    // 一二, the medal and 三 fill the first line's 100 points; 四 wraps, the lone space has a line,
    // and so does 五. That makes 40 + 3 × 24 = 112. The text in the first line is centred on the
    // medal: 72 + (40 - 24) / 2 = 80.
    EXPECT_EQ(flow->size(), Size(100, 112));
    EXPECT_THAT(boxes, ElementsAre(Rect(0, 80, 40, 24), Rect(40, 72, 40, 40), Rect(80, 80, 20, 24),
                                   Rect(80, 48, 20, 24), _, Rect(80, 0, 20, 24)));

    flow->format({}, Size(100, 70));
    // Too low a box shrinks nodes along with the text, and lifting the limit restores their scale.
    EXPECT_LT(medal->scale(), 1);
    flow->format({}, std::nullopt);
    EXPECT_NEAR(medal->scale(), 1, 1e-9);
    medal->removeFromParent();
    flow->layOut();
    // Without the medal and the width limit, 一二三四 fits one line of 80, and three lines make 72.
    EXPECT_EQ(flow->size(), Size(80, 72));
}

TEST_F(TextTest, OpacityReachesEveryPieceOfRichContent) {
    const auto label = scene->add<Text>();
    label->setRich("■").pos(100, 100);
    draw();
    EXPECT_THAT(pixel(100, 100), LooksLike(kWhite));
    label->opacity(128);
    draw();
    EXPECT_THAT(pixel(100, 100), LooksLike(Color{128, 128, 128}));
}

TEST_F(TextTest, ADigitStripShowsTheCellOfEachCharacter) {
    Bitmap strip(48, 4, kBlue);
    for (int i = 0; i < 16; ++i) {
        // Paints the first cell red and the last green. The strip's 48 points hold twelve cells of
        // 4, from the full stop through the slash to 9.
        strip.at(i % 4, i / 4) = kRed;
        strip.at(44 + i % 4, i / 4) = kGreen;
    }
    strip.save(folder.path() / "digits.png");
    const auto number = clone(make<DigitStrip>("digits.png", "9x.0"));
    number->anchor(0, 0).addTo(scene);
    draw();
    EXPECT_EQ(number->size(), Size(16, 4));
    // 9 shows the last cell, the full stop the first, and 0 the third, which stayed blue. x has no
    // cell, so it draws nothing but still takes up its 4 points.
    EXPECT_THAT((std::array{pixel(2, 2), pixel(6, 2), pixel(10, 2), pixel(14, 2)}),
                ElementsAre(LooksLike(kGreen), LooksLike(kBlack), LooksLike(kRed), LooksLike(kBlue)));
}

}  // namespace
}  // namespace engine
