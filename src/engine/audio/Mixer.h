#pragma once

#include <future>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/render/SdlHandle.h"

namespace engine {

/// The open sound device, behind `Audio`. A file's format is told by its content; a broken one throws.
class Mixer {
public:
    /// Throws when there is no device.
    Mixer();
    ~Mixer();

    void volumes(double music, double effects);

    bool playMusic(const Path& file, bool loop);
    void stopMusic() { music.reset(); }
    void holdMusic(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool hasMusic() const { return Mix_PlayingMusic(); }

    /// The effect's channel; negative when all are busy.
    int playEffect(const Path& file, bool loop);
    void stop(int channel) { Mix_HaltChannel(channel); }
    void hold(int channel, bool paused) { paused ? Mix_Pause(channel) : Mix_Resume(channel); }
    bool busy(int channel) const { return Mix_Playing(channel); }

    /// Decodes a WAVE file held in memory on a thread of its own, and plays it once as soon as `update` finds it
    /// ready. The mixer holds it only until it has ended. The number names it, and is no channel.
    int playOnce(std::string file);
    void stopOnce(int sound);
    void holdOnce(int sound, bool paused);
    /// While it is decoded or plays.
    bool busyOnce(int sound) const;
    /// Starts what has been decoded, and lets go of what has ended. Once a frame.
    void update();
    /// The sounds played once that the mixer holds, decoded or not.
    std::size_t heldOnce() const { return once.size(); }

private:
    struct Deleter {
        void operator()(Mix_Music* piece) const { Mix_FreeMusic(piece); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, Deleter>;

    struct Once {
        int number = 0;
        std::future<Chunk> decoding;
        Chunk chunk;
        int channel = -1;
        bool paused = false;
        bool stopped = false;

        bool playing() const;
    };

    Once* findOnce(int sound);

    sdl::Subsystem sound{SDL_INIT_AUDIO};
    std::unique_ptr<Mix_Music, Deleter> music;
    StringMap<Chunk> chunks;
    /// The sounds played once, in the order they were asked for. They go before the device closes, so that no thread
    /// decodes for it any more.
    std::vector<Once> once;
    int last_once = 0;
};

}  // namespace engine
