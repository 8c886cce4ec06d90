#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/Object.h"

namespace engine {

class Mixer;

/// Names one playing of an effect. 0 is none.
using SoundId = int;

/// One piece of music and any number of effects, from files in the search paths. A missing or broken file is
/// logged once and plays nothing. Without a device all is silent, and whatever does not loop ends at once.
class Audio {
public:
    Audio();
    ~Audio();

    /// Starts to use the sound device. False when there is none.
    bool openDevice();

    /// Takes the place of the music that is playing.
    void playMusic(std::string_view file, bool loop = false);
    void stopMusic();
    void pauseMusic() { holdMusic(true); }
    void resumeMusic() { holdMusic(false); }
    /// Paused music is not playing.
    bool musicPlaying() const;

    /// 0 when nothing could be played. The device keeps the file's sound for the next time.
    SoundId playEffect(std::string_view file, bool loop = false);
    /// Plays a WAVE file held in memory once, such as a message that has just arrived. It is decoded away from the
    /// main thread and starts when it is; nothing of it is kept once it has ended, and nothing is kept by name.
    SoundId playOnce(std::string file);
    /// The sounds played once that the device still holds.
    std::size_t heldSounds() const;
    // These do nothing for an effect that has ended.
    void stopEffect(SoundId id);
    void pauseEffect(SoundId id) { holdEffect(id, true); }
    void resumeEffect(SoundId id) { holdEffect(id, false); }
    bool effectPlaying(SoundId id) const;
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    // From 0 to 1.
    double musicVolume() const { return music_volume; }
    Audio& musicVolume(double volume);
    double effectsVolume() const { return effects_volume; }
    Audio& effectsVolume(double volume);

    /// The latest files that were asked for, found or not, as they were named; the newest is last.
    const std::deque<std::string>& history() const { return requests; }

private:
    struct Playback {
        bool loop = false;
        bool paused = false;
        /// For a sound played once, the mixer's number of it.
        int channel = 0;
        bool once = false;
    };

    /// Notes the request and hands the file, if it exists, to the device, if there is one.
    template <class Start>
    bool request(std::string_view name, Start start);
    void holdMusic(bool paused);
    void holdEffect(SoundId id, bool paused);
    bool ended(const Playback& effect) const;

    std::unique_ptr<Mixer> mixer;
    std::optional<Playback> music;
    std::map<SoundId, Playback> effects;
    SoundId last_id = 0;
    double music_volume = 1;
    double effects_volume = 1;
    std::deque<std::string> requests;
    std::set<std::string> reported;
    /// Owns the device's turn in each frame.
    Object frames;
};

/// The stage's player. All sound ends with the stage.
Audio& audio();

}  // namespace engine
