/*
 * Puts the player's music and sound switches between the game and the audio engine. The switches
 * and the name of the last music lie in one `State` service. Starting and resuming look at a
 * switch, while stopping and pausing go straight through.
 */
#include "app/helper/ui/MusicHelper.h"

#include "app/config/Config.h"
#include "app/global/profile/GameProfile.h"
#include "engine/scene/Director.h"

namespace korvane::helper::music {
namespace {

constexpr auto kDefaultFormat = ".mp3";

SoundId playEffect(std::string_view folder, std::string_view name, bool loop) {
    // Unlike music, an effect asked for while sound is off is not remembered.
    if (!state().SOUND_ON || name.empty()) return 0;
    return audio().playEffect(fmt::format("{}/{}{}", folder, name, soundFormat()), loop);
}

}  // namespace

State& state() {
    return director().service<State>();
}

void applyProfile(const GameProfile& profile) {
    // The switches are only stored here; they do not themselves start or stop music that is under
    // way.
    state().MUSIC_ON = profile.getMusicOn();
    state().SOUND_ON = profile.getSoundOn();
    audio().musicVolume(profile.getMusicVol() / 100).effectsVolume(profile.getSoundVol() / 100);
}

std::string soundFormat() {
    const auto& formats = config().game.PLATFORM_SOUND_FORMAT;
    const auto entry = formats.find(config().platform);
    return entry == formats.end() ? kDefaultFormat : entry->second;
}

void playMusic(std::string_view name, bool loop) {
    // Both tests are needed: the same name must start again once the music has stopped.
    if (isPlayingMusic() && name == state().last_music) return;
    // Stored before the switch is looked at, so the record is right while music is off. An empty
    // name clears the record and leaves what is playing alone.
    const auto& music = state().last_music = std::string(name);
    if (!state().MUSIC_ON || music.empty()) return;
    // On iOS music has the default ending whatever the table says; effects follow the table there
    // too.
    const auto format = config().platform == Platform::Ios ? kDefaultFormat : soundFormat();
    audio().playMusic(fmt::format("music/{}{}", music, format), loop);
}

void playCityMusic() {
    playMusic("bgm-city", true);
}

void stopMusic() {
    audio().stopMusic();
}

void pauseMusic() {
    audio().pauseMusic();
}

void resumeMusic() {
    if (state().MUSIC_ON) audio().resumeMusic();
}

bool isPlayingMusic() {
    return audio().musicPlaying();
}

SoundId playSound(std::string_view name, bool loop) {
    return playEffect("music", name, loop);
}

SoundId playSpeech(std::string_view name, bool loop) {
    return playEffect("speech", name, loop);
}

void playClickSound() {
    playSound("check");
}

void stopSound(SoundId id) {
    audio().stopEffect(id);
}

void pauseSound(SoundId id) {
    audio().pauseEffect(id);
}

void resumeSound(SoundId id) {
    if (state().SOUND_ON) audio().resumeEffect(id);
}

void stopAllSounds() {
    audio().stopAllEffects();
}

void pauseAllSounds() {
    audio().pauseAllEffects();
}

void resumeAllSounds() {
    if (state().SOUND_ON) audio().resumeAllEffects();
}

}  // namespace korvane::helper::music
