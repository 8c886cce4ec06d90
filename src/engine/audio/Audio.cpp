/*
 * Keeps the books on what is playing and passes the sound itself to a `Mixer`, which exists only
 * once a device has been opened. Requests by file name go through `request`, which notes them,
 * finds the file and turns errors into a log line and a plain false. Each effect gets an entry
 * under a fresh id, and entries that have ended are swept out when the next effect starts. Without
 * a mixer the same entries are kept, and `ended` decides from them alone.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::size_t kHistoryLength = 100;

// Clamps to 0 to 1: 1.7 gives 1 and -0.2 gives 0, as does a value that is not a number.
double toVolume(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

}  // namespace

// Defined here because `std::unique_ptr` needs the complete `Mixer` to destroy it, and the header
// only declares it.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (mixer) return true;
    try {
        mixer = std::make_unique<Mixer>();
    } catch (const Error& error) {
        log::info("playing without sound: {}", error.what());
        return false;
    }
    // Entries made without a device hold channel 0 as a filler, which would now be taken for the
    // mixer's real channel 0.
    effects.clear();
    mixer->volumes(music_volume, effects_volume);
    // `frames` is the last member and so is destroyed before `mixer`, which this callback uses.
    runtime().scheduler.eachFrame(&frames, [this](double) { mixer->update(); });
    return true;
}

template <class Start>
bool Audio::request(std::string_view name, Start start) {
    // Noted before the search, so that missing files are in the history too.
    requests.emplace_back(name);
    if (requests.size() > kHistoryLength) requests.pop_front();
    try {
        const auto file = runtime().files.find(name);
        if (!file) fail("the sound \"{}\" is missing", name);
        // Without a device a file that exists counts as started, and `start` is not called.
        return !mixer || start(*file);
    } catch (const Error& error) {
        if (reported.emplace(name).second) log::warning("{}", error.what());
        return false;
    }
}

// The old music stops first, so a request that fails leaves silence and no entry.
void Audio::playMusic(std::string_view file, bool loop) {
    stopMusic();
    if (request(file, [&](const Path& found) { return mixer->playMusic(found, loop); })) music = Playback{.loop = loop};
}

void Audio::stopMusic() {
    music.reset();
    if (mixer) mixer->stopMusic();
}

bool Audio::musicPlaying() const {
    return music && !music->paused && (mixer ? mixer->hasMusic() : music->loop);
}

void Audio::holdMusic(bool paused) {
    if (!music) return;
    music->paused = paused;
    if (mixer) mixer->holdMusic(paused);
}

SoundId Audio::playEffect(std::string_view file, bool loop) {
    Playback effect{.loop = loop};
    const auto start = [&](const Path& found) {
        effect.channel = mixer->playEffect(found, loop);
        return effect.channel >= 0;
    };
    if (!request(file, start)) return 0;
    // The channel may have served an earlier effect, whose id must not reach the new one.
    std::erase_if(effects, [&](const auto& entry) {
        // The new sound already plays on its channel, so `ended` would call an older entry there
        // alive. Sounds played once are left out, since their number is no channel.
        return ended(entry.second) || (mixer && !entry.second.once && entry.second.channel == effect.channel);
    });
    // Counting up first makes 1 the first id, as 0 means none.
    effects[++last_id] = effect;
    return last_id;
}

SoundId Audio::playOnce(std::string file) {
    std::erase_if(effects, [&](const auto& entry) { return ended(entry.second); });
    effects[++last_id] = Playback{.channel = mixer ? mixer->playOnce(std::move(file)) : 0, .once = true};
    return last_id;
}

std::size_t Audio::heldSounds() const {
    return mixer ? mixer->heldOnce() : 0;
}

void Audio::stopEffect(SoundId id) {
    const auto effect = effects.extract(id);
    if (!effect || !mixer) return;
    // The entry's `channel` is a number of the mixer's own for a sound played once, so the two
    // kinds need different calls.
    effect.mapped().once ? mixer->stopOnce(effect.mapped().channel) : mixer->stop(effect.mapped().channel);
}

bool Audio::effectPlaying(SoundId id) const {
    const auto effect = effects.find(id);
    return effect != effects.end() && !effect->second.paused && !ended(effect->second);
}

// Each stop takes its entry out of the map, so the first one is looked up afresh every time.
void Audio::stopAllEffects() {
    while (!effects.empty()) stopEffect(effects.begin()->first);
}

void Audio::pauseAllEffects() {
    for (const auto& [id, effect] : effects) pauseEffect(id);
}

void Audio::resumeAllEffects() {
    for (const auto& [id, effect] : effects) resumeEffect(id);
}

void Audio::holdEffect(SoundId id, bool paused) {
    const auto effect = effects.find(id);
    if (effect == effects.end()) return;
    effect->second.paused = paused;
    if (!mixer) return;
    effect->second.once ? mixer->holdOnce(effect->second.channel, paused) : mixer->hold(effect->second.channel, paused);
}

// A paused channel still counts as busy in SDL_mixer, so pausing does not end an effect.
bool Audio::ended(const Playback& effect) const {
    if (effect.once) return !mixer || !mixer->busyOnce(effect.channel);
    return !(mixer ? mixer->busy(effect.channel) : effect.loop);
}

Audio& Audio::musicVolume(double volume) {
    music_volume = toVolume(volume);
    if (mixer) mixer->volumes(music_volume, effects_volume);
    return *this;
}

Audio& Audio::effectsVolume(double volume) {
    effects_volume = toVolume(volume);
    if (mixer) mixer->volumes(music_volume, effects_volume);
    return *this;
}

Audio& audio() {
    return director().service<Audio>();
}

}  // namespace engine
