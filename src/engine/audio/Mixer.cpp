/*
 * Wraps SDL_mixer: one piece of music, effects decoded once and kept by path, and sounds from
 * memory that are decoded on their own threads. The threads only decode; `update` collects their
 * results on the caller's thread and starts them. A sound played once thus goes from decoding to
 * playing to erased, and its future is valid only during the first stage.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
// `Mix_PlayChannel` takes this as the first free channel, `Mix_Volume` as all channels.
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

}  // namespace

Mixer::Mixer() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) fail("{}", Mix_GetError());
    Mix_AllocateChannels(kChannels);
}

// Music and chunks must be freed before the device closes. Clearing `once` also waits for running
// decoders, as a future from `std::async` blocks when it is destroyed.
Mixer::~Mixer() {
    music.reset();
    chunks.clear();
    once.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

// Rounding up keeps a faint volume audible: 0.001 of 128 becomes 1, while 0 stays 0.
void Mixer::volumes(double of_music, double of_effects) {
    Mix_VolumeMusic(static_cast<int>(std::ceil(of_music * MIX_MAX_VOLUME)));
    Mix_Volume(kAnyChannel, static_cast<int>(std::ceil(of_effects * MIX_MAX_VOLUME)));
}

bool Mixer::playMusic(const Path& file, bool loop) {
    music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
    if (!music) fail("{}: {}", file.string(), Mix_GetError());
    // Music counts its plays, so once is 1; `Mix_PlayChannel` counts repeats, so once is 0.
    return Mix_PlayMusic(music.get(), loop ? kForEver : 1) == 0;
}

int Mixer::playEffect(const Path& file, bool loop) {
    auto& chunk = chunks[file.string()];
    // A failed load leaves the entry empty, and the next request tries the file again.
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
    if (!chunk) fail("{}: {}", file.string(), Mix_GetError());
    return Mix_PlayChannel(kAnyChannel, chunk.get(), loop ? kForEver : 0);
}

int Mixer::playOnce(std::string file) {
    auto& sound = once.emplace_back();
    sound.number = ++last_once;
    // Decoding takes a while, since the device's rate is far higher than a recording's.
    sound.decoding = std::async(std::launch::async, [file = std::move(file)] {
        // Other formats would go through the music decoders, which the main thread uses at the same time.
        if (!file.starts_with("RIFF")) return Chunk();
        // The stream reads the bytes in place; the lambda owns them until decoding is done.
        return Chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    });
    return sound.number;
}

Mixer::Once* Mixer::findOnce(int sound) {
    const auto found = std::ranges::find(once, sound, &Once::number);
    return found == once.end() ? nullptr : &*found;
}

// The channel is checked first because `Mix_Playing` with -1 counts all playing channels.
bool Mixer::Once::playing() const {
    // A channel that has ended may play another sound by now.
    return !stopped && chunk && channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk.get();
}

void Mixer::stopOnce(int sound) {
    auto* found = findOnce(sound);
    if (!found) return;
    if (found->playing()) Mix_HaltChannel(found->channel);
    // Marks a sound that is still being decoded, so that `update` will not start it.
    found->stopped = true;
    update();
}

void Mixer::holdOnce(int sound, bool paused) {
    auto* found = findOnce(sound);
    if (!found) return;
    if (found->playing()) paused ? Mix_Pause(found->channel) : Mix_Resume(found->channel);
    // Kept for a sound that has not started yet: `update` pauses it as soon as it has a channel.
    found->paused = paused;
}

bool Mixer::busyOnce(int sound) const {
    const auto found = std::ranges::find(once, sound, &Once::number);
    return found != once.end() && !found->stopped && (found->decoding.valid() || found->playing());
}

void Mixer::update() {
    for (auto& sound : once) {
        // A wait of zero seconds only asks whether the result is there, so the frame is not held
        // up.
        if (!sound.decoding.valid() || sound.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            continue;
        // `get` makes the future invalid, which lets the sweep below drop the sound if it did not
        // start.
        sound.chunk = sound.decoding.get();
        if (sound.stopped || !sound.chunk) continue;
        sound.channel = Mix_PlayChannel(kAnyChannel, sound.chunk.get(), 0);
        if (sound.channel >= 0 && sound.paused) Mix_Pause(sound.channel);
    }
    // A sound that is still decoded is kept even when it is stopped: dropping it would wait for its thread.
    std::erase_if(once, [](const Once& sound) { return !sound.decoding.valid() && !sound.playing(); });
}

}  // namespace engine
