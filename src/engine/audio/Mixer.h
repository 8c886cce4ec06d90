#pragma once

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

private:
    struct Deleter {
        void operator()(Mix_Music* piece) const { Mix_FreeMusic(piece); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    sdl::Subsystem sound{SDL_INIT_AUDIO};
    std::unique_ptr<Mix_Music, Deleter> music;
    StringMap<std::unique_ptr<Mix_Chunk, Deleter>> chunks;
};

}  // namespace engine
