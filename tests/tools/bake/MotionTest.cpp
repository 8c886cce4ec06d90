// What the baker makes of motion and sound recipes, as the engine reads it.

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/animation/Armature.h"
#include "engine/animation/FrameAnimation.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "tests/support/stage/PixelTest.h"
#include "tools/bake/Baker.h"
#include "tools/bake/sound/Score.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;

// A part is drawn when its parameter is set, so the defaults of 0 leave the drawing empty. The hat
// grows upwards: tall = 1 moves its top from 10 to 0 and its height from 10 to 20, while its lower
// edge stays at 20, where the rig has its joint.
constexpr auto kParts = R"svg(<svg>{param foot = 0}{param hat = 0}{param tall = 0}<g transform="scale({w/40})">
    {if foot}<rect x="10" y="30" width="20" height="10" fill="{base}"/>{end}
    {if hat}<rect x="15" y="{10-10*tall}" width="10" height="{10+10*tall}" fill="{trim.base}"/>{end}</g></svg>)svg";

constexpr auto kRig = R"(<Motions>
    <Preset name="toy" shape="parts" canvas="40,40" body="10,0,20,40" anchor="0.5,0" palette="#ff0000" trim="#00ff00"
            usual_movements="stand=rest">
      <Bone name="foot" joint="20,40" part="foot"/>
      <Bone name="hat" parent="foot" joint="20,20" part="hat"/>
      <Motion name="rest"/>
      <Motion name="lift" seconds="2" loop="0"><Track bone="hat" y="0,50"/></Motion>
    </Preset></Motions>)";

// Gives each test its own resource tree with the shared shape, rig and picture recipes. The output
// folder is put in front of the engine's search paths, so a test bakes first and then loads the
// results by their short names.
class MotionTest : public PixelTest {
protected:
    MotionTest() {
        folder.write("res/common/shapes/parts.svg", kParts);
        folder.write("res/common/motion.xml", kRig);
        folder.write("res/common/art.xml", R"(<Art><Picture name="dot.png" size="4"><Group/></Picture></Art>)");
        runtime.files.prepend(folder.path() / "out");
    }

    /// The errors.
    std::vector<std::string> bakeFile(const std::string& file, std::string_view elements) {
        // The elements start on the second line of the file, which the test of mistakes relies on
        // for its ":2".
        folder.write("res/shop/" + file, fmt::format("<All>\n{}\n</All>", elements));
        return bake::bakeResources({.sources = {folder.path() / "res"}, .output = folder.path() / "out"}).errors;
    }
};

// The two names pair with the two variants around the bar, so "a/high" is the tall one. At a scale
// of 2, which turns the body's height of 40 into 80, the foot covers x 80 to 120 and y 100 to 120,
// and the hat x 90 to 110 and y 140 to 180. The probes lie just inside opposite corners of both,
// and the last one in the gap between them. The drawing counts y downwards, the screen upwards.
TEST_F(MotionTest, AFiguresPartsComeTogetherAgainAtItsSizeAndMove) {
    ASSERT_THAT(bakeFile("motion.xml", R"(<Figure name="a/{low,high}" like="toy" variant="|tall" size="60,80"
                                                  movements="greet=lift"/>)"),
                IsEmpty());
    loadArmature("a/high.ExportJson");
    const auto figure = scene->add<Armature>("high");
    figure->pos(100, 100);
    draw();
    EXPECT_EQ(figure->box(), Rect(70, 100, 60, 80));
    EXPECT_THAT((std::array{pixel(82, 102), pixel(117, 117), pixel(92, 142), pixel(107, 177), pixel(100, 130)}),
                ElementsAre(LooksLike(kRed), LooksLike(kRed), LooksLike(kGreen), LooksLike(kGreen), LooksLike(kBlack)));

    // The two waits bracket the end of the movement: it still plays after 1.9 seconds and is over
    // after 2.1.
    figure->playIndex(0).speed(0.55);
    wait(1.9);
    EXPECT_TRUE(figure->playing());
    wait(0.2);
    draw();
    EXPECT_FALSE(figure->playing());
    // A movement that does not loop holds its last pose. The track lifts the hat by 50 units of
    // the drawing, or 100 on the screen, so its lower edge goes from 140 to 240.
    EXPECT_THAT(pixel(100, 242), LooksLike(kGreen));
    // The figure lists just "greet"; "stand" comes from the usual movements of its preset.
    EXPECT_TRUE(figure->hasMovement("stand"));
}

// With two frames $t is 0 and then 0.5, so the second frame is half opaque and its red of 255
// shows as 128 over black. If $t reached 1 on the last frame, that frame would be invisible.
TEST_F(MotionTest, FramesAreNumberedFromOneAndSeeTheirMoment) {
    ASSERT_THAT(bakeFile("motion.xml", R"(<Animation name="a/fade" frames="2" size="40" palette="#ff0000">
                                            <Shape name="parts" foot="1" opacity="1-$t"/></Animation>)"),
                IsEmpty());
    loadSheet("a/fade.plist");
    const auto frames = FrameAnimation::numbered("fade", 2, 1).frames;
    scene->add<Sprite>(frames[0])->pos(100, 20);
    scene->add<Sprite>(frames[1])->pos(200, 20);
    draw();
    // A frame of 40 centred on y 20 reaches down to 0, and its foot fills the lowest 10, so y 5 is
    // the middle of the foot.
    EXPECT_THAT(pixel(100, 5), LooksLike(kRed));
    EXPECT_THAT(pixel(200, 5), LooksLike(Color{128, 0, 0}));
}

TEST_F(MotionTest, LargeFramesHaveASheetEach) {
    ASSERT_THAT(bakeFile("motion.xml", R"(<Animation name="a/{wave,ripple}" frames="2" size="512|100" palette="#ff0000">
                                            <Shape name="parts" foot="1" opacity="1-$t"/></Animation>)"),
                IsEmpty());
    // The large animation is split into numbered sheets and has no plain "a/wave.plist", while the
    // small one keeps a single sheet without a number. Code that loads an animation has to try
    // both forms.
    EXPECT_FALSE(runtime.files.find("a/wave.plist"));
    EXPECT_TRUE(runtime.files.find("a/ripple.plist"));
    EXPECT_FALSE(runtime.files.find("a/ripple0.plist"));
    loadSheet("a/wave0.plist");
    loadSheet("a/wave1.plist");
    const auto frames = FrameAnimation::numbered("wave", 2, 1).frames;
    // The frame starts one pixel in from the sheet's edges and keeps its full size.
    EXPECT_EQ(frames[0].region, Rect(1, 1, 512, 512));
    EXPECT_NE(frames[0].texture, frames[1].texture);
    // At a quarter of its size a frame is 128 high and spans y 136 to 264. The foot takes the
    // lowest 32, up to 168, so the probes at y 150 hit it.
    scene->add<Sprite>(frames[0])->pos(300, 200).scale(0.25);
    scene->add<Sprite>(frames[1])->pos(600, 200).scale(0.25);
    draw();
    EXPECT_THAT(pixel(300, 150), LooksLike(kRed));
    EXPECT_THAT(pixel(600, 150), LooksLike(Color{128, 0, 0}));
}

// The preset stands after the particles that use it, so the order in the file does not matter. The
// count of 9 replaces the preset's 3. The scale doubles the size from 5 to 10 and the gravity from
// -4 to -8 but leaves the life alone, and "base" in the end colour is the blue of the particles'
// own palette.
TEST_F(MotionTest, ParticlesOverrideAndScaleTheirPreset) {
    ASSERT_THAT(bakeFile("motion.xml", R"(
        <Particles name="puff" like="mist" count="9" scale="2" palette="#0000ff" end_color="base,0"/>
        <Preset name="mist" picture="dot.png" count="3" life="1,2" size="5" gravity="0,-4"/>)"),
                IsEmpty());
    const auto effect = ParticleEffect::load("puff.plist");
    EXPECT_EQ(std::tuple(effect->count, effect->life.high, effect->size.low), std::tuple(9, 2, 10));
    EXPECT_EQ(effect->gravity, Vec2(0, -8));
    EXPECT_EQ(effect->end_color, kBlue.withAlpha(0));
}

TEST_F(MotionTest, ASoundDecodesToItsPitchAndALoopToItsLength) {
    ASSERT_THAT(bakeFile("sounds.xml", R"(<Sound name="hum" loop="1" pitch="12"><Voice notes="A3" step="1"/></Sound>)"),
                IsEmpty());
    // The dummy driver lets the test run on a machine without a sound device, and the override
    // priority makes it win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // At the file's own rate, because resampling drops some samples.
    ASSERT_EQ(Mix_OpenAudioDevice(bake::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    std::vector<std::int16_t> samples;
    // The length of a chunk is in bytes, hence the division by two for 16-bit samples. They are
    // copied out because the chunk is freed before they are examined.
    if (auto* chunk = Mix_LoadWAV((folder.path() / "out/hum.mp3").c_str())) {
        const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        samples.assign(first, first + chunk->alen / 2);
        Mix_FreeChunk(chunk);
    }
    // The device is closed ahead of the checks, so a failed one does not leave it open for later
    // tests.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);

    // This has to stop the test on failure: when the file could not be loaded there are no
    // samples, and the loop below would read past the end.
    ASSERT_NEAR(samples.size(), bake::kSampleRate, 2);
    int waves = 0;
    // Each wave crosses zero upwards once. A3 raised by 12 semitones is 440 Hz, which makes 220
    // crossings in the half second that is counted.
    for (int i = 1; i < bake::kSampleRate / 2; ++i) waves += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(waves, 220, 3);
}

TEST_F(MotionTest, MistakesNameTheirFileAndLine) {
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"motion.xml", R"(<Figure name="a" like="tyo"/>)", "tyo"},
        {"motion.xml", R"(<Figure name="a"/>)", "rig"},
        {"motion.xml", R"(<Figure name="a" like="toy" variant="wide"/>)", "wide"},
        {"motion.xml", R"(<Figure name="a" like="toy" movements="go=swim"/>)", "swim"},
        {"motion.xml", R"(<Figure name="a" like="toy" size="0,0"/>)", "size"},
        {"motion.xml", R"(<Figure name="a" like="toy"><Bone name="b" parent="leg" joint="1,1"/></Figure>)", "leg"},
        {"motion.xml", R"(<Animation name="a" frames="0" size="4"/>)", "frames"},
        {"motion.xml", R"(<Particles name="a" picture="no.png" count="1" life="1" size="1"/>)", "no.png"},
        {"sounds.xml", R"(<Sound name="a"><Voice notes="H4"/></Sound>)", "H4"},
        {"sounds.xml", R"(<Sound name="a"><Voice notes="C4" step="100" repeat="9"/></Sound>)", "seconds"},
    };
    for (const auto& [file, element, word] : cases) {
        // ElementsAre with one matcher demands exactly one error, so a mistake may not set off
        // further ones.
        EXPECT_THAT(bakeFile(file, element), ElementsAre(AllOf(HasSubstr("shop/" + file + ":2"), HasSubstr(word))));
        // The folder lasts through the whole loop. Without this reset the last bad motion.xml
        // would still be there when the cases turn to sounds.xml, and would add its own error to
        // theirs.
        folder.write("res/shop/" + file, "<All/>");
    }
}

}  // namespace
