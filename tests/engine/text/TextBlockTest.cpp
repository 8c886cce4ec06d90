/*
 * Checks text from line breaking through measuring and drawing to the cache of rasterised labels.
 * Line breaking is tested on plain cells and needs no stage; the rest compares the size a block
 * claims with the pixels drawn, or counts how often the cache had to rasterise. The cache works by
 * frames: beginFrame opens one and grants a new share of work, and a label beyond that share comes
 * back without a texture until a later frame.
 */
#include "engine/base/Strings.h"
#include "engine/render/SdlCanvas.h"
#include "engine/text/Fonts.h"
#include "engine/text/LabelCache.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/TextBlock.h"
#include "engine/widget/Text.h"
#include "tests/support/stage/PixelTest.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

/// The lines, joined by "|", when every character is one point wide.
std::string wrapped(std::string_view text, double width) {
    const auto characters = decodeUtf8(text);
    std::vector<Cell> cells;
    for (const auto character : characters) cells.push_back({character, 1});
    std::string joined;
    // Lines are ranges of character indices, so they are cut from the decoded text and not from
    // its bytes, where one Chinese character takes three.
    for (const auto& line : breakLines(cells, width)) {
        joined += "|" + encodeUtf8(characters.substr(line.begin, line.end - line.begin));
    }
    // Drops the leading bar. This needs at least one line, which breakLines gives even for empty
    // text; with none, substr would throw.
    return joined.substr(1);
}

TEST(LineBreaking, FollowsTheRulesOfBothScripts) {
    // Spaces at a break vanish, a hyphen inside a word allows one, and a minus sign stays with its
    // number. A word is split only when a whole line cannot hold it. Chinese breaks between
    // characters, but a comma may not start a line: at width 4 the fourth character moves down
    // with it. An opening bracket may not end a line, and digits stay together. Even width 0
    // places one character a line.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"one two  three", 7, "one two|three"},
        {"a\n\nb\n", 9, "a||b|"},
        {"well-armed -50", 8, "well-|armed|-50"},
        {"go unbreakable", 5, "go|unbre|akabl|e"},
        {"攻击力提升了", 4, "攻击力提|升了"},
        {"攻击提升，很好", 4, "攻击提|升，很好"},
        {"获得了（金币）", 4, "获得了|（金币）"},
        {"获得1000金币", 5, "获得|1000金|币"},
        {"ab", 0, "a|b"},
        {"", 5, ""},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(wrapped(text, width), lines) << text;
}

class TextBlockTest : public PixelTest {
protected:
    LabelCache& cache = stage.service<LabelCache>();

    /// The box around everything that is not black in the last drawing, in pixels from the bottom left.
    Rect ink() const {
        // The lower corner starts at the far end and the upper one at the origin, so the first
        // inked pixel sets both. With no ink at all the result has a negative size.
        Vec2 low(shot.width(), shot.height());
        Vec2 high;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (alike(pixel(x, y), kBlack)) continue;
                low = {std::min<double>(low.x, x), std::min<double>(low.y, y)};
                high = {std::max<double>(high.x, x + 1), std::max<double>(high.y, y + 1)};
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(TextBlockTest, WrapsThenShrinksThenCutsOff) {
    TextBlock block("一二三四五六七八");
    // Eight characters of 20 points in one line, 20 * 1.2 = 24 high.
    EXPECT_EQ(block.size(), Size(160, 24));
    // Four characters fit a width of 80, which makes two lines of 24. A height of 0 sets no limit.
    EXPECT_EQ(block.box(Size(80, 0)).size(), Size(80, 48));
    EXPECT_EQ(block.box(Size(160, 20)).fontSize(), 20);
    // Two lines would need more than the 24 points of height, so the text shrinks to one: 8 * 15 =
    // 120.
    EXPECT_EQ(block.box(Size(120, 24)).fontSize(), 15);
    EXPECT_FALSE(block.cutOff());

    block.box(Size(50, 14));
    EXPECT_TRUE(block.cutOff());
    EXPECT_EQ(block.fontSize(), TextStyle::kSmallestLegible);
    EXPECT_LE(block.textSize().width, 50);
    // All this measuring must not have rasterised anything.
    EXPECT_EQ(cache.rasterised(), 0);
}

TEST_F(TextBlockTest, ShrinksRatherThanSplitAWordOrWrapATitle) {
    // Both boxes are high enough for several lines, so height is no reason to shrink. The word has
    // no place to break, and the title has one but may not use it; each must end up one line high.
    const TextBlock word("Reinforcements", {}, Size(110, 100));
    const TextBlock title("Claim all", {.wraps = false}, Size(60, 100));
    for (const auto& block : {word, title}) {
        EXPECT_LT(block.fontSize(), 20);
        EXPECT_DOUBLE_EQ(block.textSize().height, block.fontSize() * TextStyle::kLineHeight);
    }
}

TEST_F(TextBlockTest, DrawsWhereItMeasures) {
    const auto label = scene->add<Text>();
    // Each text begins and ends with a character that nearly fills its width, so the ink should
    // reach both ends of the box. Between them stand letter pairs that are often set closer
    // together, mixed scripts, and a word that runs from right to left.
    for (const auto* text : {"HAVE To WAVE, Tokyo office H", "国王 Lv.120 国", "HمرحباH"}) {
        label->text(text).pos(300, 300);
        draw();
        EXPECT_NEAR(ink().x, label->box().x, 3) << text;
        EXPECT_NEAR(ink().right(), label->box().right(), 3) << text;
        EXPECT_NEAR(ink().center().y, 300, 2.5) << text;
    }
    label->text("国").style({.align = Align::Right, .vertical_align = VerticalAlign::Top}).size(200, 100);
    draw();
    // The box of 200 by 100 is centred on (300, 300), so its right edge is at 400 and its top at
    // 350.
    EXPECT_NEAR(ink().right(), 400, 3);
    EXPECT_NEAR(ink().top(), 350, 4);
}

TEST_F(TextBlockTest, ColourTintsTheLettersAloneAndOpacityAll) {
    const auto label = scene->add<Text>("■", TextStyle{.size = 60, .outline = Outline{kGreen, 3}});
    label->shadow(Shadow{kBlue, {8, -8}}).color(kRed).pos(100, 100);
    draw();
    EXPECT_THAT(pixel(100, 100), LooksLike(kRed));
    EXPECT_GT(count(kGreen), 200);
    EXPECT_GT(count(kBlue), 200);

    label->opacity(100);
    draw();
    // At partial opacity each colour mixes with the black behind it, so not one pure pixel of
    // letters, outline or shadow may be left.
    EXPECT_EQ(count(kRed) + count(kGreen) + count(kBlue), 0);
}

TEST_F(TextBlockTest, RasterisesOnlyWhatChangedAndAtTheWindowsDensity) {
    const auto label = scene->add<Text>("Supply drop");
    label->pos(100, 100);
    // This label lies below the screen and must cost nothing: the count further down stays at 1.
    scene->add<Text>("off the screen")->pos(100, -500);
    draw();
    label->color(kRed).scale(1.2).pos(200.5, 100);
    draw();
    // A new colour, a slightly larger scale and a position between pixels are all met with the
    // texture that is already there.
    EXPECT_EQ(cache.rasterised(), 1);

    label->text("■").color(kWhite).scale(1);
    draw();
    const double plain_width = ink().width;
    SdlCanvas canvas(stage.screen);
    canvas.pixelsPerPoint(2);
    canvas.frame([&] { stage.draw(canvas); });
    // From here ink and count read the picture of the denser canvas and no longer that of the last
    // draw.
    shot = canvas.pixels();
    const auto square = ink();
    // Allows for a soft rim one pixel wide and wants pure white inside it. A texture made for the
    // plain density and stretched to double size would have a broader blur.
    EXPECT_GE(count(kWhite), (square.width - 2) * (square.height - 2));
    EXPECT_NEAR(square.width, 2 * plain_width, 3);
}

TEST_F(TextBlockTest, TheCacheIsBoundedAndKeepsWhatIsInUse) {
    const auto* face = fonts().font("").glyph(U'0').face;
    const LabelCache::Key steady{face, "0", 20, 0, 0.1};
    constexpr int kLabels = 100;
    for (int i = 0; i < kLabels; ++i) {
        cache.beginFrame();
        cache.label(steady);
        cache.label({face, std::to_string(1000 + i), 200, 0, 0.1});
    }
    // One for each large label and a single one for the steady key, which is used in each frame
    // and so must survive while others are pushed out.
    EXPECT_EQ(cache.rasterised(), kLabels + 1);
    // The lower bound shows that the cache drops what it must and does not empty itself when full.
    EXPECT_THAT(cache.area(), AllOf(Le(LabelCache::kCapacity), Gt(LabelCache::kCapacity / 2)));
}

TEST_F(TextBlockTest, TextThatNoFrameHasDrawnForAWhileGoesDownToTheIdleShare) {
    const auto* face = fonts().font("").glyph(U'0').face;
    const LabelCache::Key steady{face, "0", 20, 0, 0.1};
    const auto frame = [&](double seconds) {
        clock.advance(seconds);
        cache.beginFrame();
        cache.label(steady);
    };
    // A closed screen's text, rasterised a frame at a time.
    for (int i = 0; i < 100; ++i) {
        frame(kFrame);
        cache.label({face, std::to_string(1000 + i), 200, 0, 0.1});
    }
    const auto full = cache.area();
    // Without more than the idle share in the cache, the checks below would prove nothing, so the
    // test stops here.
    ASSERT_GT(full, LabelCache::kIdleCapacity);

    frame(LabelCache::kIdleSeconds / 2);
    EXPECT_EQ(cache.area(), full) << "a screen opened again soon finds its text";
    frame(LabelCache::kIdleSeconds);
    // One and a half idle periods have now passed since the last of the large labels was used. The
    // cache shrinks to the idle share but keeps a good part of it.
    EXPECT_THAT(cache.area(), AllOf(Le(LabelCache::kIdleCapacity), Gt(LabelCache::kIdleCapacity / 2)));

    const auto rasterised = cache.rasterised();
    frame(kFrame);
    EXPECT_EQ(cache.rasterised(), rasterised) << "what is still drawn stays";
}

TEST_F(TextBlockTest, AFrameRasterisesItsShareOfNewTextAndTheNextFramesTheRest) {
    const auto* face = fonts().font("").glyph(U'0').face;
    // Eight characters each, so that a frame has room for so many pieces.
    constexpr int kCost = LabelCache::kPieceCost + 8;
    constexpr int kPerFrame = LabelCache::kCharactersPerFrame / kCost;
    constexpr int kLabels = kPerFrame + 5;
    std::vector<std::string> texts;
    // Padding with zeros makes each text different but equally long, so that each costs the same.
    for (int i = 0; i < kLabels; ++i) texts.push_back(fmt::format("{:08}", i));
    const auto key = [&](int i) { return LabelCache::Key{face, texts[i], 20, 0, 1}; };
    const auto frame = [&] {
        cache.beginFrame();
        int drawn = 0;
        // A label refused in this frame has no texture, so the sum is the number that could be
        // shown.
        for (int i = 0; i < kLabels; ++i) drawn += cache.label(key(i)).texture != nullptr;
        return drawn;
    };
    EXPECT_EQ(frame(), kPerFrame);
    EXPECT_FALSE(cache.complete());
    // The labels of the first frame come from the cache and use up none of the new share, which
    // leaves room for the remaining five.
    EXPECT_EQ(frame(), kLabels);
    EXPECT_TRUE(cache.complete());
    EXPECT_EQ(cache.rasterised(), kLabels);
}

TEST_F(TextBlockTest, LongTextTakesAFrameOfItsOwnAndShortTextFillsWhatIsLeft) {
    const auto* face = fonts().font("").glyph(U'0').face;
    // With the fixed cost of a piece on top, this is more than a whole frame's share. If it had to
    // fit, it would never be drawn.
    const std::string paragraph(LabelCache::kCharactersPerFrame, '7');
    const std::string half(LabelCache::kCharactersPerFrame / 2, '8');
    cache.beginFrame();
    EXPECT_NE(cache.label({face, paragraph, 20, 0, 1}).texture, nullptr)
        << "the first piece of a frame, whatever its cost";
    EXPECT_EQ(cache.label({face, "9", 20, 0, 1}).texture, nullptr);
    cache.beginFrame();
    EXPECT_NE(cache.label({face, half, 20, 0, 1}).texture, nullptr);
    // The same text with another fourth value is a separate piece. Two halves and two fixed costs
    // exceed the share, while one half leaves room for a single character.
    EXPECT_EQ(cache.label({face, half, 20, 2, 1}).texture, nullptr) << "no room for the second half";
    EXPECT_NE(cache.label({face, "9", 20, 0, 1}).texture, nullptr) << "but for a short piece";
    // The refused half is still owed, even though a later piece was served.
    EXPECT_FALSE(cache.complete());
}

TEST_F(TextBlockTest, FontsFallBack) {
    // Builds a new block at each call, so that it measures with the default font of that moment.
    const auto width = [] { return TextBlock("Wide 国").size().width; };
    const double usual = width();
    fonts().defaultFont("fonts/none.ttf");
    // A font file that does not exist leaves the usual font in use and adds no report, as the
    // count of one at the end shows.
    EXPECT_EQ(width(), usual);

    fonts().defaultFont("fonts/fallback.ttf");
    EXPECT_NE(width(), usual);
    // The fallback font changes the width of the whole text, but a Chinese character is still as
    // wide as the font size.
    EXPECT_EQ(TextBlock("国").size().width, 20);

    writeFileAtomically(folder.path() / "broken.ttf", "no font");
    fonts().defaultFont("broken.ttf");
    EXPECT_EQ(width(), usual);
    ASSERT_EQ(errors.reports.size(), 1);
    EXPECT_THAT(std::exchange(errors.reports, {})[0].message, HasSubstr("broken.ttf"));
}

TEST_F(TextBlockTest, HostileTextIsHarmless) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end. Around it stand a byte that UTF-8 does not allow, a character cut off after two of its
    // three bytes, the highest code point and a control character.
    scene->add<Text>(std::string("a\xFF\xE4\xB8\0b\U0010FFFF\x1B", 11))->pos(100, 100);
    scene->add<Text>(std::string(20000, 'W'), TextStyle{.size = 1e9})->pos(100, 300);
    scene->add<Text>("small", TextStyle{.size = -5})->size(-1, -1);
    draw();
    // Drawing has to get through the broken bytes, the enormous size and the negative ones, and
    // still show some text.
    EXPECT_GT(count(kWhite), 0);
}

}  // namespace
}  // namespace engine
