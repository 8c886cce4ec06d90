#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include <SDL_mixer.h>

namespace support {

/// The length, in the device's bytes, of the sound that a channel of the device plays now; 0 when none plays.
inline std::uint32_t playingLength() {
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel)) return Mix_GetChunk(channel)->alen;
    }
    return 0;
}

/// Lets frames pass until a sound plays: one is decoded on a thread of its own, which takes a moment of real time.
/// Gives up after some seconds.
inline void awaitSound(const std::function<void()>& frame) {
    constexpr int kTries = 1000;
    for (int tries = 0; tries < kTries && playingLength() == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frame();
    }
}

}  // namespace support
