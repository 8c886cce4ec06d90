/*
 * Draws small scenes and checks single pixels or counts whole colours in the result. Most tests
 * change the scene, call draw() and read pixel() or count(), while those about work spread over
 * frames or about cached textures drive an SdlCanvas frame by frame. Points are given with y
 * pointing up on a screen of 960 by 640, whereas bitmaps count their rows from the top. Loops over
 * cases empty or replace the scene each time, so nothing carries over.
 */
#include <limits>

#include "engine/render/ColorLayer.h"
#include "engine/render/SdlCanvas.h"
#include "engine/render/Sprite.h"
#include "tests/support/stage/PixelTest.h"

namespace engine {
namespace {

using namespace support;

class CanvasTest : public PixelTest {
protected:
    /// 40 × 40: red and green above blue and white.
    static Picture quarters() {
        // Four different corners make every turn and mirroring recognisable from just two of them.
        Bitmap bitmap(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x)
                bitmap.at(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
        }
        return pictureOf(std::move(bitmap));
    }

    Ref<Node> square(Color color, double x, double y, Ref<Node> parent = nullptr) {
        // x and y are the lower left corner, so a square at 0, 0 covers the points from 0 to 100
        // both ways.
        return make<ColorLayer>(color, Size(100, 100))->pos(x, y).addTo(parent ? parent : Ref<Node>(scene));
    }
};

TEST_F(CanvasTest, PicturesKeepTheirOrientationUnderEveryTransform) {
    // Angles turn clockwise. At 80 degrees the point up and left of the centre shows what lay at
    // the lower left, blue, and the one up and right shows what lay at the upper left, red. An
    // angle short of 90 also rules out treating the turn as a simple swap of axes.
    const struct {
        const char* name;
        std::function<void(Node&)> change;
        Color top_left;
        Color top_right;
    } cases[] = {
        {"plain", [](Node&) {}, kRed, kGreen},
        {"enlarged", [](Node& node) { node.scale(3.3); }, kRed, kGreen},
        {"flipped", [](Node& node) { node.flipX(true); }, kGreen, kRed},
        {"negative scale", [](Node& node) { node.scale(2, -2); }, kBlue, kWhite},
        {"half turn", [](Node& node) { node.rotation(180); }, kWhite, kBlue},
        {"turned", [](Node& node) { node.rotation(80); }, kBlue, kRed},
        {"turned and mirrored", [](Node& node) { node.rotation(80).scale(-2, 2); }, kWhite, kGreen},
        {"sheared", [](Node& node) { node.rotation(80).parent()->scale(1.5, 1); }, kBlue, kRed},
    };
    for (const auto& [name, change, top_left, top_right] : cases) {
        scene->removeAllChildren();
        change(*scene->add<Node>()->pos(200, 200).add<Sprite>(quarters()));
        draw();
        EXPECT_THAT(pixel(190, 210), LooksLike(top_left)) << name;
        EXPECT_THAT(pixel(210, 210), LooksLike(top_right)) << name;
    }
}

TEST_F(CanvasTest, AFrameMakesItsShareOfNewPicturesAndASnapshotWaitsForTheRest) {
    constexpr int kPictures = 12;
    constexpr int kSide = 60;
    // Each picture is 300 * 0.2 = 60 wide and they stand 70 apart, so none overlap and the full
    // count is exactly 12 * 60 * 60 = 43200.
    for (int i = 0; i < kPictures; ++i) {
        scene->add<Sprite>(pictureOf(Bitmap(300, 300, kRed)))->scale(0.2).pos(40 + i * 70, 320);
    }
    SdlCanvas canvas(screenSize());
    const auto red = [&] {
        return std::ranges::count_if(canvas.pixels().pixels(), [](Color seen) { return seen == kRed; });
    };
    canvas.frame([&] { director().draw(canvas); });
    EXPECT_FALSE(canvas.complete());
    EXPECT_LT(red(), kPictures * kSide * kSide);
    EXPECT_GT(red(), 0) << "a frame makes some at least";

    // draw() must deliver a finished image, so all the pictures have to be there, however many
    // frames that takes.
    draw();
    EXPECT_EQ(count(kRed), kPictures * kSide * kSide);
}

TEST_F(CanvasTest, LocalAndGlobalOrderDecideWhatIsInFront) {
    const auto parent = square(kRed, 0, 0);
    // A negative order puts a child behind its own parent, so green shows only where it reaches
    // past red, from 100 to 150.
    square(kGreen, 50, 0, parent)->zOrder(-1);
    const auto later = square(kBlue, 0, 50);
    draw();
    EXPECT_EQ(pixel(75, 25), kRed);
    EXPECT_EQ(pixel(125, 25), kGreen);
    EXPECT_EQ(pixel(25, 75), kBlue);

    // The order was equal before, but setting it again moves the node in front of its equals.
    parent->zOrder(0);
    draw();
    EXPECT_EQ(pixel(25, 75), kRed);
    // The global order outweighs the local one, so -5 does not matter.
    later->globalZOrder(1).zOrder(-5);
    draw();
    EXPECT_EQ(pixel(25, 75), kBlue);
}

TEST_F(CanvasTest, OpacityTintGreyAndAdditionGiveTheirColours) {
    // The sprite is 200, 100, 0 and lies on blue. Opacity 128 is about half, so red becomes 200 *
    // 128 / 255 = 100 and half the blue shines through. Half grey lies midway between the colour
    // and its grey of 118: (200 + 118) / 2 = 159. Adding keeps all the blue below, hence 255.
    const struct {
        const char* name;
        std::function<void(Node&)> change;
        Color expected;
    } cases[] = {
        {"opacity", [](Node& node) { node.opacity(128); }, {100, 50, 128}},
        {"cascade", [](Node& node) { node.parent()->cascadeOpacity(true).opacity(128); }, {100, 50, 128}},
        {"no cascade", [](Node& node) { node.parent()->opacity(128); }, {200, 100, 0}},
        {"tint",
         [](Node& node) {
             node.color({128, 255, 255});
         },
         {100, 100, 0}},
        {"grey", [](Node& node) { node.greyFilter(GreyFilter()); }, {118, 118, 118}},
        {"half grey", [](Node& node) { node.greyFilter(GreyFilter{.amount = 128}); }, {159, 109, 59}},
        {"additive", [](Node& node) { node.additive(true).opacity(128); }, {100, 50, 255}},
    };
    const auto orange = pictureOf(Bitmap(40, 40, {200, 100, 0}));
    // The turned sprite still covers the point 50, 50, so both angles must give the same colour.
    for (const double degrees : {0, 30}) {
        for (const auto& [name, change, expected] : cases) {
            scene->removeAllChildren();
            square(kBlue, 0, 0);
            change(scene->add<Node>()->add<Sprite>(orange)->pos(50, 50).rotation(degrees));
            draw();
            EXPECT_THAT(pixel(50, 50), LooksLike(expected)) << name << " at " << degrees;
        }
    }
}

TEST_F(CanvasTest, TranslucentFillsBlendWhereverTheyAreDrawn) {
    // Each place should look the same at 50, 50: opacity 254 is barely faded, and the turn of one
    // degree hardly moves the square.
    const struct {
        const char* name;
        std::function<void(Node&)> place;
    } cases[] = {
        {"in the frame", [](Node&) {}},
        {"in a faded layer", [](Node& node) { node.parent()->cascadeOpacity(true).opacity(254); }},
        {"inside a turned clip",
         [](Node& node) { node.parent()->size(300, 300).anchor(kCenter).pos(150, 150).clips(true).rotation(1); }},
    };
    const Color colors[] = {kRed, kGreen, kWhite, kBlack, {200, 100, 0}, kRed};
    for (const auto& [name, place] : cases) {
        for (const auto color : colors) {
            scene->removeAllChildren();
            square(kBlue, 0, 0);
            const auto cover = square(color, 0, 0, scene->add<Node>());
            cover->opacity(128);
            place(*cover);
            draw();
            // The expected channel is a mix with weight 128 / 255: 200 over 0 gives 100, and 0
            // over 255 gives 127.
            const auto mixed = [&](int over, int under) { return toChannel(std::lerp(under, over, 128 / 255.0)); };
            EXPECT_THAT(pixel(50, 50), LooksLike(Color{mixed(color.r, 0), mixed(color.g, 0), mixed(color.b, 255)}))
                << name;
        }
    }
}

TEST_F(CanvasTest, ScalingIsSmoothAndLeavesNoDarkFringe) {
    // The second texel is left unset and so is transparent. Halfway between the two, half of the
    // red covers white, which gives 255, 128, 128. If the colour of the transparent texel were
    // mixed in as well, red would come out darker than 255.
    Bitmap edge(2, 1);
    edge.at(0, 0) = kRed;
    scene->add<ColorLayer>(kWhite);
    scene->add<Sprite>(pictureOf(edge))->pos(100, 100).scale(50);
    draw();
    EXPECT_THAT(pixel(100, 100), LooksLike(Color{255, 128, 128}));
}

TEST_F(CanvasTest, AStretchReachingPastTheEdgeShowsEachPartWhereItBelongs) {
    // Four stripes of ten texels at three times their size, in the first frame, before the size has a tile of its own.
    constexpr Color kStripes[] = {kRed, kGreen, kBlue, kWhite};
    Bitmap stripes(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) stripes.at(x, y) = kStripes[x / 10];
    }
    const auto picture = pictureOf(std::move(stripes));
    // With its centre at 20.5 the sprite of 120 starts at -39.5, so red ends at -9.5 and is out of
    // sight. Green then reaches to 20.5, blue to 50.5 and white to 80.5. Mirrored, the order is
    // reversed and white is the stripe that is lost.
    const struct {
        const char* name;
        Vec2 centre;
        bool flipped;
        /// Points at the middle of the stripes that show, from the left.
        std::vector<int> middles;
        std::vector<Color> seen;
    } cases[] = {
        {"past the left and top", {20.5, 630}, false, {5, 35, 65}, {kGreen, kBlue, kWhite}},
        {"mirrored past the left", {20.5, 630}, true, {5, 35, 65}, {kBlue, kGreen, kRed}},
        {"past the right and bottom", {940.5, 10}, false, {895, 925, 952}, {kRed, kGreen, kBlue}},
    };
    for (const auto& [name, centre, flipped, middles, seen] : cases) {
        scene->removeAllChildren();
        scene->add<Sprite>(picture)->scale(3).flipX(flipped).pos(centre);
        // A new canvas for each case makes this its first frame, with nothing prepared by the case
        // before.
        SdlCanvas canvas(screenSize());
        canvas.frame([&] { director().draw(canvas); });
        const auto frame = canvas.pixels();
        // Rows count from the top here: the height 5 is row 634 and the height 635 is row 4. Both
        // lie within the part of the sprite that shows.
        const int row = frame.height() - 1 - static_cast<int>(centre.y < 320 ? 5 : 635);
        for (std::size_t i = 0; i < middles.size(); ++i) {
            EXPECT_THAT(frame.at(middles[i], row), LooksLike(seen[i])) << name << " at " << middles[i];
        }
    }
}

TEST_F(CanvasTest, ClipsNestAndTurn) {
    const auto outer = scene->add<Node>();
    // The outer clip covers 100 to 200 both ways. The inner one starts at 150, 160, so they share
    // 50 by 40.
    const auto inner = outer->pos(100, 100).size(100, 100).clips(true).add<Node>();
    // One texel, stretched: cutting it must not leave nothing to draw.
    inner->pos(50, 60).size(100, 100).clips(true).add<Sprite>(pictureOf(Bitmap(1, 1, kRed)))->scale(900);
    // This square lies outside both clips and must stay whole, which shows that a clip ends with
    // its node.
    square(kGreen, 500, 500);
    draw();
    EXPECT_EQ(count(kRed), 50 * 40);
    EXPECT_EQ(pixel(150, 160), kRed);
    EXPECT_EQ(count(kGreen), 100 * 100);

    outer->clips(false);
    // The inner clip is now a diamond around 150, 160 whose corners are about 71 away. The point
    // 65 above the centre is inside, while the one 45 across and 45 up is outside, though an
    // unturned square would contain it.
    inner->anchor(kCenter).rotation(45);
    draw();
    // The area stays the same when turned, and the margin of 200 allows for pixels along the
    // slanted edges.
    EXPECT_NEAR(count(kRed), 100 * 100, 200);
    EXPECT_THAT(pixel(150, 225), LooksLike(kRed));
    EXPECT_EQ(pixel(195, 205), kBlack);
}

TEST_F(CanvasTest, NineSlicesKeepTheirBordersAndShowNoSeams) {
    Bitmap bitmap(12, 12, kRed);
    for (int y = 2; y < 7; ++y) {
        for (int x = 3; x < 8; ++x) bitmap.at(x, y) = kGreen;
    }
    auto frame = pictureOf(bitmap);
    // Left, top, right and bottom, matching the red borders around the green part: 3 and 4 across,
    // 2 and 5 down. Only the middle may stretch, so green fills 193 by 93.
    frame.insets = {3, 2, 4, 5};
    const auto sprite = scene->add<Sprite>(frame);
    sprite->anchor(0, 0).pos(10, 10).size(200, 100);
    draw();
    EXPECT_EQ(count(kGreen), (200 - 7) * (100 - 7));
    EXPECT_THAT(pixel(13, 15), LooksLike(kGreen));
    EXPECT_THAT(pixel(13, 14), LooksLike(kRed));

    // Smaller than its borders of 7 together, the sprite must still fill exactly its own size.
    sprite->size(4, 4);
    draw();
    EXPECT_EQ(count(kBlack), 960 * 640 - 4 * 4);

    // At half opacity both a gap and an overlap would show.
    auto plain = pictureOf(Bitmap(12, 12, kWhite));
    // The left and right borders use up all 12 texels, so there is no middle column left to
    // stretch.
    plain.insets = {6, 3, 6, 3};
    sprite->picture(plain).size(201, 101).pos(300.5, 300.3).scale(1.37).opacity(128);
    for (const double degrees : {0, 20}) {
        sprite->rotation(degrees);
        draw();
        const int grey = count({128, 128, 128});
        // A gap would be darker than 128 and an overlap lighter, at about 192, so either would be
        // missing from this sum.
        EXPECT_EQ(grey + count(kBlack), 960 * 640) << degrees;
        EXPECT_NEAR(grey, 201 * 101 * 1.37 * 1.37, 300) << degrees;
    }
}

TEST_F(CanvasTest, TransitionsShowBothScenes) {
    using enum Transition::Kind;
    // A fade passes through black, so at a quarter the old scene is at half strength, 128. A cross
    // fade mixes both scenes, so at a quarter it shows three quarters of red, 191, and one quarter
    // of blue, 64.
    const struct {
        Transition::Kind kind;
        double seconds;
        Color middle;
        Color edge;
        /// Just under the top's middle: a flip draws its scenes back from there.
        Color top;
    } cases[] = {
        {Fade, 0.25, {128, 0, 0}, {128, 0, 0}, {128, 0, 0}},
        {Fade, 0.75, {0, 0, 128}, {0, 0, 128}, {0, 0, 128}},
        {CrossFade, 0.25, {191, 0, 64}, {191, 0, 64}, {191, 0, 64}},
        {Flip, 0.25, kRed, kBlack, kBlack},
        {Flip, 0.75, kBlue, kBlack, kBlack},
    };
    for (const auto& [kind, seconds, middle, edge, top] : cases) {
        stage.replaceScene(make<ColorLayer>(kRed));
        // Each change of scene gets a step of no length, so that the timed step below counts from
        // the start of the transition.
        stage.step(0);
        stage.replaceScene(make<ColorLayer>(kBlue), {.kind = kind, .seconds = 1});
        stage.step(0);
        stage.step(seconds);
        draw();
        EXPECT_THAT(pixel(480, 320), LooksLike(middle));
        EXPECT_THAT(pixel(10, 320), LooksLike(edge));
        EXPECT_THAT(pixel(480, 40), LooksLike(top));
    }
}

TEST_F(CanvasTest, AShrinkAndGrowGivesWayFromTheRightToTheLeftOverItsColour) {
    const struct {
        double seconds;
        Vec2 at;
        Color seen;
    } cases[] = {
        // A quarter through, each scene is at half its size: the next about a third across, over the last, about
        // two thirds.
        {0.25, {200, 320}, kBlue},  {0.25, {600, 320}, kBlue},  {0.25, {700, 320}, kRed},  {0.25, {10, 320}, kGreen},
        {0.25, {900, 320}, kGreen}, {0.25, {200, 600}, kGreen}, {0.75, {480, 320}, kBlue}, {0.75, {10, 320}, kGreen},
    };
    // At 600 across, the next scene must hide the last one, and at 700 only the last one is left.
    // The point at height 600 lies above both, since at half size they reach only to about 480.
    for (const auto& [seconds, at, seen] : cases) {
        stage.replaceScene(make<ColorLayer>(kRed));
        stage.step(0);
        stage.replaceScene(make<ColorLayer>(kBlue),
                           {.kind = Transition::Kind::ShrinkGrow, .seconds = 1, .color = kGreen});
        stage.step(0);
        stage.step(seconds);
        draw();
        EXPECT_THAT(pixel(at.x, at.y), LooksLike(seen)) << seconds << " at " << at.x << "," << at.y;
    }
}

TEST_F(CanvasTest, HugeThingsShowTheirVisiblePartAndAbsurdOnesNothing) {
    const auto sprite = scene->add<Sprite>(quarters());
    for (const double degrees : {0, 1}) {
        for (const double scale : {200.0, 1e6}) {
            // Mirrored, the green quarter lies to the lower left of the picture's top middle. With
            // the centre at 10 and -10 times the scale, it spans from -10 to 10 times the scale
            // both ways, so at 200 it reaches from -2000 to 2000 and covers the screen.
            sprite->scale(-scale, scale).pos(10 * scale, -10 * scale).rotation(degrees);
            draw();
            EXPECT_EQ(count(kGreen), 960 * 640) << scale << " at " << degrees;
        }
    }

    const auto fill = square(kRed, 0, 0);
    fill->clips(true);
    // Sizes and positions beyond use, including infinity and NaN, must draw nothing at all and
    // must not spoil the rest of the frame.
    for (const double absurd :
         {1e30, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        for (const double degrees : {0, 30}) {
            sprite->pos(100, 100).scale(absurd).rotation(degrees);
            fill->pos(absurd, 0).rotation(degrees);
            draw();
            EXPECT_EQ(count(kBlack), 960 * 640) << absurd;
        }
    }
}

TEST_F(CanvasTest, TheRendererHoldsOnlyWhatIsShown) {
    SdlCanvas canvas(stage.screen);
    const auto render = [&] { canvas.frame([&] { stage.draw(canvas); }); };
    const auto sprite = scene->add<Sprite>(quarters());
    // Entirely off the screen, since the picture is only 40 wide, so no tile may be made for it.
    sprite->pos(-100, 0);
    render();
    EXPECT_EQ(canvas.tileCount(), 0U);

    // Thirty different sizes in a row: if the tiles of earlier sizes were kept, far more than five
    // would remain.
    for (int step = 0; step < 30; ++step) {
        sprite->pos(100, 100).scale(1 + step * 0.1);
        render();
    }
    EXPECT_LT(canvas.tileCount(), 5U);
    sprite->scale(2);
    // Gives the new size time to settle and the tiles of the old sizes time to go.
    for (int step = 0; step < 40; ++step) render();
    const auto at_rest = canvas.tileCount();
    sprite->hide();
    for (int step = 0; step < 5; ++step) render();
    EXPECT_EQ(canvas.tileCount(), at_rest) << "what was at rest is not scaled again when it shows again";

    sprite->show();
    // Hiding keeps the tile, but taking the picture away must release it within one frame.
    sprite->picture({});
    render();
    EXPECT_EQ(canvas.tileCount(), 0U);
}

TEST_F(CanvasTest, TexturesAsLargeAsTheFrameGoWhenNoFrameHasUsedThemForAWhile) {
    SdlCanvas canvas(stage.screen);
    const auto render = [&] { canvas.frame([&] { stage.draw(canvas); }); };
    // A dimming mask is a translucent fill, and a faded group borrows a layer.
    const auto mask = square(kBlue, 0, 0);
    mask->opacity(128);
    const auto faded = square(kRed, 200, 0, scene->add<Node>());
    faded->parent()->cascadeOpacity(true).opacity(200);
    render();
    const auto in_use = canvas.frameTextureCount();
    EXPECT_GE(in_use, 2U);

    // The same 700 frames that free unused textures further down must not touch those in use.
    for (int step = 0; step < 700; ++step) render();
    EXPECT_EQ(canvas.frameTextureCount(), in_use) << "what every frame uses stays";

    mask->removeFromParent();
    faded->parent()->removeFromParent();
    // Unused textures survive 100 frames and are gone after 700 in all, so the limit lies
    // somewhere between.
    for (int step = 0; step < 100; ++step) render();
    EXPECT_EQ(canvas.frameTextureCount(), in_use) << "a screen opened again soon finds them";
    for (int step = 0; step < 600; ++step) render();
    EXPECT_EQ(canvas.frameTextureCount(), 0U);
}

}  // namespace
}  // namespace engine
