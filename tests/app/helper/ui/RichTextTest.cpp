/*
 * Builds rich texts from markup and checks the pieces that come out: their colours, sizes, icons,
 * order and line breaks. Pieces are asked for by an index that counts from 1, or from the end when
 * negative. The picture tests lay out whole lines, Arabic among them, in both languages.
 */
#include "app/helper/ui/RichText.h"
#include "app/text/Arabic.h"
#include "app/text/MyString.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using RichTextTest = support::KitTest;

TEST_F(RichTextTest, ColoursComeFromTheEscapesThenTheMapAndSizesStayInBounds) {
    // Sizes start from 20 and do not add up: +4 gives 24, -999 stops at 8, 999 stops at 48, and
    // the plain <b> is back at 20. The map gives the default "=" its grey and turns b into the
    // golden "$"; the unknown zz falls back to white.
    const auto text = make<RichText>("a<g+4>b<zz-999>c<r999>d<b>e",
                                     RichTextOptions{.color_escapes = {{"=", COLOR_GRAY}, {"b", "$"}}});
    const std::pair<Color, double> expected[] = {
        {COLOR_GRAY, 20}, {COLOR_GREEN, 24}, {COLOR_WHITE, 8}, {COLOR_RED, 48}, {COLOR_GOLDEN, 20}};
    for (int index = 0; const auto& [color, size] : expected) {
        const auto piece = text->getSubNodeByIndex(++index).as<Text>();
        EXPECT_EQ(piece->color(), color) << index;
        EXPECT_EQ(piece->fontSize(), size) << index;
    }
}

TEST_F(RichTextTest, PiecesAndIconsAreFoundByIndexAlsoInAClone) {
    // Of the four icon escapes only <*2> gives a picture, which leaves the three pieces a, icon
    // and b. An index past either end gives the piece at that end, while 0 gives none.
    const auto text = clone(make<RichText>("<*4><*22><*>a<*2>b"));
    ASSERT_EQ(text->pieces().size(), 3);
    EXPECT_EQ(text->getIconSprite(1), text->getSubNodeByIndex(-2));
    EXPECT_EQ(text->getIconSprite(1)->picture().name, "ui/public/coin_small.png");
    EXPECT_EQ(text->getSubNodeByIndex(9), text->pieces().back());
    EXPECT_EQ(text->getSubNodeByIndex(-9), text->pieces().front());
    EXPECT_FALSE(text->getSubNodeByIndex(0) || text->getIconSprite(2) || make<RichText>()->getSubNodeByIndex(1));
}

TEST_F(RichTextTest, ItWrapsAtItsWidthAndGrowsDownwards) {
    const double line = make<RichText>("a")->size().height;
    // At a width of 90 the two words take a line each, the lone blank takes the third and "end"
    // the fourth.
    const auto text = make<RichText>("several words<|> <|>end", RichTextOptions{.content_size = Size(90, 0)});
    EXPECT_EQ(text->size(), Size(90, 4 * line));
}

TEST_F(RichTextTest, ALabelsOwnColourIsTheDefaultOfItsMarkup) {
    const auto label = make<Text>();
    // The colour has to be set before the markup, whose <=> falls back to it.
    label->color(COLOR_ORANGE);
    label->setRich("first").setRich("<g>a<=>b");
    EXPECT_EQ(label->rich().as<RichText>()->getSubNodeByIndex(-1)->color(), COLOR_ORANGE);
}

class RichTextPicture : public support::BilingualKitTest {
protected:
    RichTextPicture() { scene->add<Sprite>("ui/asset/comm_full_bg.jpg")->pos(screenSize().center()); }

    void line(const std::string& text, double y) {
        scene->add<RichText>(text, RichTextOptions{.font_size = 28})->pos(480, y);
    }
};
INSTANTIATE_TEST_SUITE_P(, RichTextPicture, support::kBothLanguages, support::languageName);

TEST_P(RichTextPicture, ShowsEveryColourAndIconAndShapedArabic) {
    std::string colours;
    for (const auto& [key, color] : GameConfig::RICH_COLOR) colours += fmt::format("<{0}>{0}  ", key);
    std::string icons;
    for (int slot = 1; slot <= 21; ++slot) icons += fmt::format("<*{}> ", slot);
    line(colours, 560);
    line(icons, 490);
    EXPECT_TRUE(scene->children().back().as<RichText>()->getIconSprite(15));
    line(fmt::format("<w-10>{0} <b>{0} <j+14>{0}<|><w>120 <*10> <g>150", LANG("MAX_HP")), 390);
    line("<p>" + literal("<r99>Boss<|>") + "<w> <*1>50", 290);
    player.accept("Boss");

    // Switches the order for the two Arabic lines; the lines above are built before it.
    config.game.STRING_ORDER = "right";
    line(helper::arabic::rightOrder("السلام عليكم أيها القائد").text, 190);
    line(J("<w>" + helper::arabic::rightOrder("قوة الهجوم ").text, "<g>+10%", "<*12>"), 120);
    snapshot("rich-text");
}

}  // namespace
}  // namespace korvane
