/*
 * Draws nodes that paint or cut by shape and checks them by counting pixels of one exact colour on
 * a 960 by 640 screen. Expected counts come from geometry, such as the area of a disc, with a
 * margin for the rim. Actions and parallax need time to pass, so those tests call wait before they
 * draw or read positions, while the pixel checks see what the latest draw left.
 */
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Parallax.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/Shapes.h"
#include "engine/render/StencilClip.h"
#include "tests/support/stage/PixelTest.h"

namespace engine {
namespace {

using namespace support;
using std::numbers::pi;

class EffectNodesTest : public PixelTest {
protected:
    // The dot is green, a colour that no test here expects, so a stencil that was painted as well
    // as cut would spoil the check at the centre of the hole.
    static Ref<StencilClip> roundClip(Vec2 center, double radius) {
        return make<StencilClip>(make<Shapes>()->dot(center, radius, kGreen));
    }
};

TEST_F(EffectNodesTest, ShapesCoverTheirAreaExactlyOnce) {
    constexpr auto kHalf = kWhite.withAlpha(128);
    const auto shapes = scene->add<Shapes>();
    shapes->pos(300, 300);
    const struct {
        const char* name;
        std::function<void()> add;
        double area;
    } cases[] = {
        {"rect",
         [&] {
             shapes->rect({0, 0, 30, 20}, kHalf);
         },
         600},
        {"dot", [&] { shapes->dot({}, 100, kHalf); }, pi * 100 * 100},
        {"negative dot", [&] { shapes->dot({}, -1, kHalf); }, 0},
        {"circle", [&] { shapes->circle({}, 100, 10, kHalf); }, 2 * pi * 100 * 10},
        {"line",
         [&] {
             shapes->line({}, {120, 160}, 20, kHalf);
         },
         200 * 20 + pi * 10 * 10},
        {"hairline",
         [&] {
             // This line is about 223.6 long, so 0.5 times its length would give only 112 pixels.
             // The 200 expected is one pixel for each row it climbs: a thin line keeps a full
             // pixel of width.
             shapes->line({}, {100, 200}, 0.5, kHalf);
         },
         200},
        {"concave",
         [&] {
             shapes->polygon({{0, 0}, {50, 100}, {100, 0}, {50, 50}}, kHalf);
         },
         2500},
    };
    for (const auto& [name, add, area] : cases) {
        shapes->clear();
        add();
        draw();
        // The margin scales with the area, so the negative dot, with area 0, must leave no grey
        // pixel whatever.
        EXPECT_NEAR(count({128, 128, 128}), area, area * 0.02) << name;
        // Half-transparent white over black gives 128, but painted twice it gives about 192. Such
        // a pixel would be neither grey nor black, so this sum falls short if the parts of a shape
        // overlap.
        EXPECT_EQ(count({128, 128, 128}) + count(kBlack), 960 * 640) << name;
    }
}

TEST_F(EffectNodesTest, AnInvertedStencilLeavesAHoleThatCanMove) {
    scene->add<ColorLayer>(kRed);
    const auto clip = roundClip({200, 200}, 50);
    clip->inverted(true).addTo(scene).add<ColorLayer>(kBlue.withAlpha(128));
    draw();
    EXPECT_THAT(pixel(200, 200), LooksLike(kRed));
    // This point lies about 64 from the centre, outside the circle of radius 50 but inside its
    // bounding square. It shows that the cut follows the shape and not its box.
    EXPECT_THAT(pixel(245, 245), LooksLike(Color{127, 0, 128}));
    EXPECT_NEAR(count(kRed), pi * 50 * 50, 100);

    clip->stencil()->run(act::moveBy(0.1, {300, 0}));
    wait(0.2);
    draw();
    EXPECT_THAT(pixel(500, 200), LooksLike(kRed));

    clip->stencil(nullptr);
    draw();
    EXPECT_EQ(count({127, 0, 128}), 960 * 640);
}

TEST_F(EffectNodesTest, StencilsFollowAPicturesAlphaAndNestAndClone) {
    scene->add<ColorLayer>(kRed);
    Bitmap window(200, 200, kBlack);
    window.at(10, 10) = kWhite.withAlpha(0);
    // The sprite is hidden and still has to serve as the stencil. The outer clip itself stays off
    // the scene; only its clone is drawn.
    const auto outer = make<StencilClip>(make<Sprite>(pictureOf(window))->pos(100, 100).hide());
    const auto inner = roundClip({200, 100}, 50);
    inner->inverted(true).addTo(outer).add<ColorLayer>(kBlue)->additive(true);
    scene->addChild(clone(outer));
    draw();
    constexpr Color kSum{255, 0, 255};
    EXPECT_THAT(pixel(100, 100), LooksLike(kSum));
    // Bitmap rows count from the top and screen pixels from the bottom, so row 10 of a picture 200
    // high is seen at 199 - 10 = 189.
    EXPECT_THAT(pixel(10, 189), LooksLike(kRed));
    // The inner circle is centred on the right edge of the window, so only half of it takes
    // anything from the 200 by 200 square.
    EXPECT_NEAR(count(kSum), 200 * 200 - pi * 50 * 50 / 2, 100);
}

TEST_F(EffectNodesTest, ADialOpensAsItsActionRuns) {
    const auto dial = scene->add<RadialProgress>(pictureOf(Bitmap(100, 100, kRed)));
    dial->pos(100, 100).run(act::sequence({act::progressFromTo(0.5, 0, 25), act::progressTo(1, 150)}));
    wait(0.5);
    draw();
    // A quarter of 100 by 100 pixels. Clockwise from the top, that is the upper right corner, and
    // anticlockwise the upper left.
    EXPECT_NEAR(count(kRed), 2500, 100);
    EXPECT_THAT(pixel(148, 148), LooksLike(kRed));

    dial->clockwise(false);
    draw();
    EXPECT_THAT(pixel(52, 148), LooksLike(kRed));
    EXPECT_EQ(pixel(148, 148), kBlack);
    wait(1.1);
    // The action aims at 150, and the dial stops at 100.
    EXPECT_EQ(dial->percent(), 100);

    scene->run(act::progressTo(1, 50));
    wait(0.1);
    EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("not a gauge")));
}

TEST_F(EffectNodesTest, ParallaxLayersMoveByTheirRatios) {
    const auto content = scene->add<Node>();
    const auto sky = make<Node>();
    const auto front = make<Node>();
    content->add<Parallax>()->addLayer(sky, 1, {0.25, 1}).addLayer(front, 2, {1.5, 1}, {10, 0});
    content->pos(-200, 30);
    wait(kFrame);
    EXPECT_EQ(sky->toWorld({}), Vec2(-50, 30));
    // The ratio applies to the content's position and the offset is added after it: -200 * 1.5 +
    // 10 = -290.
    EXPECT_EQ(front->toWorld({}), Vec2(-290, 30));

    sky->addTo(scene).pos(1, 2);
    front->removeFromParent();
    // One layer now has another parent and the other is gone. The parallax runs on for some frames
    // and must neither move the first nor trip over the second.
    wait(0.1);
    EXPECT_EQ(sky->pos(), Vec2(1, 2));
}

}  // namespace
}  // namespace engine
