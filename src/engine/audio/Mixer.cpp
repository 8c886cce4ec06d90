#include "engine/audio/Mixer.h"

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

}  // namespace

Mixer::Mixer() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) fail("{}", Mix_GetError());
    Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer() {
    music.reset();
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::volumes(double of_music, double of_effects) {
    Mix_VolumeMusic(static_cast<int>(std::ceil(of_music * MIX_MAX_VOLUME)));
    Mix_Volume(kAnyChannel, static_cast<int>(std::ceil(of_effects * MIX_MAX_VOLUME)));
}

bool Mixer::playMusic(const Path& file, bool loop) {
    music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
    if (!music) fail("{}: {}", file.string(), Mix_GetError());
    return Mix_PlayMusic(music.get(), loop ? kForEver : 1) == 0;
}

int Mixer::playEffect(const Path& file, bool loop) {
    auto& chunk = chunks[file.string()];
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
    if (!chunk) fail("{}: {}", file.string(), Mix_GetError());
    return Mix_PlayChannel(kAnyChannel, chunk.get(), loop ? kForEver : 0);
}

}  // namespace engine
