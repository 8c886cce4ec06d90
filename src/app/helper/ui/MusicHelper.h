#pragma once

#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/audio/Audio.h"

namespace korvane {
class GameProfile;
}

/// All music and sound goes through here, so that no screen has to look at the player's two switches.
namespace korvane::helper::music {

struct State {
    bool MUSIC_ON = false;
    bool SOUND_ON = true;
    /// The music last asked for, even while music is off.
    std::string last_music;
};

State& state();
/// Takes the stored switches and volumes.
void applyProfile(const GameProfile& profile);
/// The ending of this platform's sound files.
std::string soundFormat();

/// Music that is already playing goes on.
void playMusic(std::string_view name, bool loop = false);
void playCityMusic();
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isPlayingMusic();

/// 0 when nothing is played.
SoundId playSound(std::string_view name, bool loop = false);
SoundId playSpeech(std::string_view name, bool loop = false);
void playClickSound();
void stopSound(SoundId id);
void pauseSound(SoundId id);
void resumeSound(SoundId id);
void stopAllSounds();
void pauseAllSounds();
void resumeAllSounds();

}  // namespace korvane::helper::music
