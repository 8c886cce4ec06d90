/*
 * Plays frame animations, particle systems and armatures from small files written into a temporary
 * folder, and checks them by drawn pixels, particle counts and events. The descriptions are kept
 * as constants, and the cases for broken input exchange one part of them and expect an error that
 * names the file. Pictures have to exist before a description that refers to them is loaded, so
 * the fixtures write them first.
 */
#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/FrameAnimation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "tests/support/stage/PixelTest.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

class AnimationTest : public PixelTest {
protected:
    AnimationTest() {
        writePicture("red.png", 10, 10, kRed);
        writePicture("green.png", 10, 10, kGreen);
    }

    /// Writes the text with one part of it replaced.
    void write(std::string_view name, std::string text, std::string_view part = "", std::string_view other = "") {
        // Only the first occurrence is replaced. With the default arguments find returns 0 and
        // nothing changes; a part that does not occur makes replace throw std::out_of_range, so a
        // misspelt fault cannot pass unnoticed.
        writeFileAtomically(folder.path() / name, text.replace(text.find(part), part.size(), other));
    }
};

TEST_F(AnimationTest, FramesFollowEachOtherAndTheLastOneStays) {
    animationCache().add("blink", {{loadPicture("red.png"), loadPicture("green.png")}, 1});
    const auto sprite = scene->add<Sprite>();
    sprite->run(act::repeat(act::animate(animationCache().find("blink")), 2));
    wait(0.25);
    // One round of two frames takes a second, so the looks fall in the middle of each frame: 0.25,
    // 0.75, 1.25 and 1.75 s. The fifth, at 2.25 s, comes after both rounds and finds the last
    // frame still showing.
    for (const auto* name : {"red.png", "green.png", "red.png", "green.png", "green.png"}) {
        EXPECT_EQ(sprite->picture().name, name);
        wait(0.5);
    }
    EXPECT_THAT([] { FrameAnimation::numbered("spark", 0, 1); }, failsWith("spark"));
}

constexpr auto kSparks = R"(<plist><dict>
    <key>picture</key><string>red.png</string>
    <key>count</key><integer>20</integer>
    <key>duration</key><real>0</real>
    <key>life</key><string>{1,1}</string>
    <key>size</key><string>{10,10}</string>
    <key>angle</key><string>{90,90}</string>
    <key>speed</key><string>{100,100}</string>
</dict></plist>)";

TEST_F(AnimationTest, ParticlesFollowWhatTheirPositionTypeNames) {
    using enum ParticleSystem::PositionType;
    write("sparks.plist", kSparks);
    // The system starts at 100, then its holder moves to 200 and it moves to 150 itself. Free
    // particles stay at 100, Relative ones follow the holder alone (200 + 100), and Grouped ones
    // follow both (200 + 150). After 0.5 s at speed 100 the oldest have risen from 100 to about
    // 150, hence the look at height 149.
    for (const auto& [type, x] : {std::pair{Free, 100}, {Relative, 300}, {Grouped, 350}}) {
        const auto holder = scene->add<Node>();
        const auto sparks = holder->add<ParticleSystem>("sparks.plist");
        sparks->positionType(type).pos(100, 100);
        wait(0.5);
        holder->px(200);
        sparks->px(150);
        draw();
        EXPECT_THAT(pixel(x, 149), LooksLike(kRed)) << x;
        holder->removeFromParent();
    }
}

TEST_F(AnimationTest, ParticlesKeepToTheirCountAndTheSystemLeavesWithTheLast) {
    write("sparks.plist", kSparks, "<real>0", "<real>2");
    const auto kept = scene->add<ParticleSystem>("sparks.plist");
    const Ref<ParticleSystem> leaving = scene->add<ParticleSystem>("sparks.plist")->autoRemove(true);
    // Twenty particles that live one second make 20 births a second: 10 after 0.5 s, and a full
    // count by 1.9 s. Births end at 2 s, but the last particle lives until about 3 s, so the
    // system is still there at 2.8 s and gone at 3.1 s. The one without autoRemove finishes and
    // stays.
    wait(0.5);
    EXPECT_NEAR(leaving->particleCount(), 10, 1);
    wait(1.4);
    EXPECT_THAT(leaving->particleCount(), AllOf(Ge(19), Le(20)));
    wait(0.9);
    EXPECT_TRUE(leaving);
    wait(0.3);
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(kept->finished());
}

TEST_F(AnimationTest, BrokenParticleFilesAreNamed) {
    // In turn: a count far too large, a life of zero, a size that is no pair of numbers, no
    // picture name, and a file that is not closed.
    const std::pair<const char*, const char*> faults[] = {
        {">20<", ">1e12<"}, {"{1,1}", "{0,0}"}, {"{10,10}", "big"}, {"red.png", ""}, {"</dict>", ""}};
    for (const auto& [part, other] : faults) {
        write("bad.plist", kSparks, part, other);
        EXPECT_THAT([] { make<ParticleSystem>("bad.plist"); }, failsWith("bad.plist")) << part;
    }
}

// The hook hangs on the arm, 50 above it, so turning the arm swings the hook around (100, 100).
// Key times are fractions of the movement: the key at 1 is reached after the full 2 seconds.
constexpr auto kCrane = R"({"name": "crane", "size": [100, 100], "anchor": [0, 0],
    "bones": [{"name": "arm", "pos": [100, 100], "z": 1, "picture": "green.png"},
              {"name": "hook", "parent": "arm", "pos": [0, 50], "picture": "red.png", "box": [-10, -10, 20, 20]}],
    "movements": [{"name": "idle", "duration": 1, "tracks": []},
                  {"name": "swing", "duration": 2, "loop": false, "tracks": [
                      {"bone": "arm", "channel": "rotation", "linear": true, "keys": [[0, 0], [1, 180]]}]}]})";

class ArmatureTest : public AnimationTest {
protected:
    ArmatureTest() {
        write("crane.ExportJson", kCrane);
        loadArmature("crane.ExportJson");
        crane = scene->add<Armature>("crane");
    }

    Ref<Armature> crane;
};

TEST_F(ArmatureTest, BonesCarryTheirChildrenAtTheGivenSpeedAndHoldWhenPaused) {
    // Half a second at double speed is half of the 2 second movement, so the arm has turned by 90
    // degrees and the hook has gone from (100, 150) to (150, 100). The paused second must add
    // nothing. At the end, 180 degrees put the hook at (100, 50).
    crane->play("swing").speed(2);
    wait(0.5);
    crane->pause();
    wait(1);
    draw();
    EXPECT_THAT(pixel(150, 100), LooksLike(kRed));
    crane->resume();
    wait(3);
    draw();
    EXPECT_THAT(pixel(100, 50), LooksLike(kRed));
    EXPECT_FALSE(crane->playing());
}

TEST_F(ArmatureTest, AHandlerMayPlayAnotherMovementOrRemoveTheFigure) {
    using enum MovementEvent;
    std::vector<std::pair<MovementEvent, std::string>> seen;
    // The handler is set before play so that it hears the first Start. It changes the movement and
    // later removes the figure while that figure is still announcing an event, so the announcing
    // code has to cope with both.
    crane->onMovement([&](Armature& figure, MovementEvent event, const std::string& movement) {
        seen.emplace_back(event, movement);
        if (event == Complete) figure.playIndex(0);
        if (seen.size() == 5) figure.removeFromParent();
    });
    crane->play("swing");
    wait(10);
    EXPECT_THAT(seen, ElementsAre(Pair(Start, "swing"), Pair(Complete, "swing"), Pair(Start, "idle"),
                                  Pair(LoopComplete, "idle"), Pair(LoopComplete, "idle")));
    EXPECT_FALSE(crane);
}

TEST_F(ArmatureTest, AReplacedPictureFitsItsBoneAndTouchesNoOtherFigure) {
    scene->add<Armature>("crane")->px(300);
    crane->bonePicture("hook", pictureOf(Bitmap(200, 100, kBlue)));
    draw();
    // The 200 by 100 bitmap keeps its 2:1 shape inside the hook's 20 by 20 box and covers 20 by 10
    // pixels. The red ones belong to the second crane, whose hook must be unchanged.
    EXPECT_EQ(count(kBlue), 20 * 10);
    EXPECT_EQ(count(kRed), 20 * 20);
}

TEST_F(ArmatureTest, MistakesAndBrokenFilesAreNamed) {
    EXPECT_THAT([&] { crane->play("fly"); }, failsWith("fly"));
    // The crane has two movements, so 2 is the first index past the end.
    EXPECT_THAT([&] { crane->playIndex(2); }, failsWith("crane"));
    EXPECT_THAT([] { make<Armature>("heron"); }, failsWith("heron"));
    // Among these are a bone that is its own parent, a track for an unknown bone, an empty key
    // list and keys in falling order; the last one cuts off the end of the file.
    const std::pair<const char*, const char*> faults[] = {
        {R"("parent": "arm")", R"("parent": "hook")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {R"("duration": 1)", R"("duration": 0)"},
        {"[[0, 0], [1, 180]]", "[]"},
        {"[[0, 0], [1, 180]]", "[[1, 0], [0, 180]]"},
        {"rotation", "colour"},
        {"[0, 50]", "[0]"},
        {"]}]}]}", ""},
    };
    for (const auto& [part, other] : faults) {
        write("bad.ExportJson", kCrane, part, other);
        EXPECT_THAT([] { loadArmature("bad.ExportJson"); }, failsWith("bad.ExportJson")) << other;
    }
}

}  // namespace
}  // namespace engine
