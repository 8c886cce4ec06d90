/*
 * Drives music, effects and one-off sounds through audio(), once with a dummy device and once with
 * none. Playing, pausing and ids of music and effects have to look the same to the caller in both
 * runs, while checks on the mixer itself or on decoded sound need the device. Sounds are built in
 * memory as small WAV files, so their exact length is known.
 */
#include <chrono>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "tests/support/stage/PlayingSound.h"
#include "tests/support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Runs on a driver that plays to nowhere, and on one that does not exist.
class AudioTest : public support::StageTest, public testing::WithParamInterface<bool> {
protected:
    AudioTest() {
        using namespace std::string_literals;
        // 256 samples of 8-bit mono at 8 kHz, under a name that suggests another format.
        const auto header = "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\1\0\0"s;
        folder.write("tone.mp3", header + std::string(256, '\x80'));
        runtime.files.prepend(folder.path());
        // The override priority makes this choice win over the environment. It has to be set
        // before openDevice, which brings the driver up.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, hasDevice() ? "dummy" : "none", SDL_HINT_OVERRIDE);
        // Set while no device is open yet; the mixer is asked further down whether the value
        // reached it.
        audio().musicVolume(0.5);
        EXPECT_EQ(audio().openDevice(), hasDevice());
    }

    static bool hasDevice() { return GetParam(); }
};

TEST_P(AudioTest, MusicPausesResumesAndStops) {
    audio().playMusic("tone.mp3", true);
    EXPECT_TRUE(audio().musicPlaying());
    audio().pauseMusic();
    EXPECT_FALSE(audio().musicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().musicPlaying());

    // Starting music while the old piece is paused has to lift the pause as well, in the mixer and
    // not only in what musicPlaying reports.
    audio().pauseMusic();
    audio().playMusic("tone.mp3", true);
    EXPECT_TRUE(audio().musicPlaying());
    if (hasDevice()) {
        EXPECT_FALSE(Mix_PausedMusic());
        // Passing -1 asks for the volume without changing it; 0.5 of the mixer's maximum is
        // expected.
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    }
    audio().stopMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().musicPlaying());
}

TEST_P(AudioTest, AnIdReachesOnlyItsOwnEffect) {
    const auto first = audio().playEffect("tone.mp3", true);
    audio().stopEffect(first);
    const auto second = audio().playEffect("tone.mp3", true);
    // The first id is already spent. Stopping it again must not silence the second effect, even if
    // that one now uses the same place in the mixer.
    audio().stopEffect(first);
    EXPECT_FALSE(audio().effectPlaying(first));
    EXPECT_TRUE(audio().effectPlaying(second));

    audio().pauseAllEffects();
    EXPECT_FALSE(audio().effectPlaying(second));
    // Resuming a single id is enough to lift a pause that was set for all effects.
    audio().resumeEffect(second);
    EXPECT_TRUE(audio().effectPlaying(second));
    audio().stopAllEffects();
    EXPECT_FALSE(audio().effectPlaying(second));
}

TEST_P(AudioTest, BadFilesAreLoggedOnceAndPlayNothing) {
    support::CapturedLog log;
    EXPECT_EQ(audio().playEffect("gone.mp3"), 0);
    audio().playMusic("gone.mp3", true);
    EXPECT_FALSE(audio().musicPlaying());
    // Two requests for the missing file give one line in the log, yet the history keeps both of
    // them.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("gone.mp3")));
    EXPECT_THAT(audio().history(), ElementsAre("gone.mp3", "gone.mp3"));

    if (!hasDevice()) return;
    folder.write("junk.mp3", "this is not a sound at all");
    EXPECT_EQ(audio().playEffect("junk.mp3"), 0);
    EXPECT_THAT(log.lines.back(), HasSubstr("junk.mp3"));
}

/// A sound file of that many samples of 8-bit mono at 8 kHz.
std::string sound(std::uint32_t samples) {
    std::string bytes = "RIFF";
    // Appends the number with its lowest byte first, as WAV files need it: 8000 is 0x1F40 and
    // becomes 40 1F 00 00 when four bytes are asked for.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    // The size counts what follows it: 36 bytes of remaining header, then one byte for each
    // sample.
    put(36 + samples, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] : {std::pair(16, 4), {1, 2}, {1, 2}, {8000, 4}, {8000, 4}, {1, 2}, {8, 2}}) {
        put(value, size);
    }
    bytes += "data";
    put(samples, 4);
    return bytes + std::string(samples, '\x40');
}

// Voices arrive one after another, each of its own: each plays the bytes it was given, and once it is over the
// device lets go of it.
TEST_P(AudioTest, ASoundPlayedOnceIsItsOwnAndLeavesTheDevice) {
    std::vector<std::uint32_t> lengths;
    SoundId last = 0;
    for (std::uint32_t seconds = 1; seconds <= 10; ++seconds) {
        // In the first round last is 0, the value that stands for no sound, so there is nothing to
        // stop.
        audio().stopEffect(last);
        last = audio().playOnce(sound(seconds * 8000));
        EXPECT_NE(last, 0);
        if (!hasDevice()) continue;
        EXPECT_TRUE(audio().effectPlaying(last)) << "while it is decoded";
        // Decoding takes real time, so frames are run until the sound has reached the device; its
        // length can be read only then.
        support::awaitSound([this] { wait(kFrame); });
        lengths.push_back(support::playingLength());
        // The sound stopped at the top of this round must have been let go by now, or the count
        // would grow with each round.
        EXPECT_LE(audio().heldSounds(), 1u);
    }
    if (!hasDevice()) {
        EXPECT_FALSE(audio().effectPlaying(last));
        EXPECT_EQ(audio().heldSounds(), 0u);
        return;
    }
    ASSERT_EQ(lengths.size(), 10u);
    // Each sound is a second longer than the one before. A device that played earlier bytes again
    // would repeat a length.
    for (std::size_t i = 1; i < lengths.size(); ++i) EXPECT_GT(lengths[i], lengths[i - 1]) << i;
    EXPECT_TRUE(audio().effectPlaying(last));
    audio().stopEffect(last);
    wait(kFrame);
    EXPECT_EQ(audio().heldSounds(), 0u);
    EXPECT_EQ(support::playingLength(), 0u);

    audio().playOnce("this is not a sound at all");
    // Sleeps in real time between frames to let the decoding come to its end. After 1000 tries,
    // some ten seconds, it gives up and the check below fails.
    for (int tries = 0; tries < 1000 && audio().heldSounds() > 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        wait(kFrame);
    }
    EXPECT_EQ(audio().heldSounds(), 0u) << "a broken sound goes as well";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioTest, testing::Bool());

}  // namespace
}  // namespace engine
