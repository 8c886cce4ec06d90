// What a voice message costs the player who listens to it: memory, the longest frame, and what the device keeps.

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include "bench/City.h"
#include "bench/Heap.h"
#include "bench/Limits.h"
#include "bench/Stage.h"
#include "engine/audio/Audio.h"
#include "engine/net/HttpClient.h"
#include "host/VoiceKit.h"
#include "host/voice/WaveSound.h"
#include "host/voice/WebVoiceKit.h"
#include "sandbox/core/Role.h"
#include "sandbox/web/Voices.h"
#include "tests/support/base/HostileVoice.h"
#include "tests/support/net/RawServer.h"

namespace bench {
namespace {

using namespace engine;
using namespace korvane;

/// The frames that a voice may take to arrive and start, at most.
constexpr int kMostFrames = 600;
constexpr int kHeadFrames = 10;

/// A listener's voice kit on a stage with a sound device that plays to nowhere, and a service that serves each voice
/// as the test gives it.
class Listener : public VoiceCallbacks {
public:
    Listener() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        audio().openDevice();
        server.listen();
    }

    void CppStopRecord(int, std::string_view) override {}
    void CppFinishUploadRecord(std::string_view) override {}
    void CppFinishPlayRecord(std::string_view) override { ended = true; }

    /// Plays the voice until it has started or ended, and gives the longest frame in seconds of this thread's work.
    double play(const std::string& voice) {
        // The voice before ends as this one is asked for.
        kit.SDKRegister_playRecord(fmt::format("{}/voices/{}.wav", service, ++voices));
        ended = false;
        server.accept();
        server.readThrough("\r\n\r\n");
        server.write(fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", voice.size()));
        // A voice that says that it is too large is turned away before its body.
        double longest = run(kHeadFrames);
        if (!ended) server.write(voice);
        server.hangUp();
        return std::max(longest, run(kMostFrames));
    }

    void stop() {
        kit.SDKRegister_stopPlay();
        world.stage.step(kFrame);
    }

private:
    /// Runs frames until the voice has started or ended, and gives the longest.
    double run(int frames) {
        double longest = 0;
        for (int frame = 0; frame < frames && !ended && !started(); ++frame) {
            world.clock.advance(kFrame);
            longest = std::max(longest, cpuSecondsOf([&] { world.stage.step(kFrame); }));
            // The decoding thread and the loopback have real time to take.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return longest;
    }

    /// Any channel plays.
    static bool started() { return Mix_Playing(-1) > 0; }

    Stage world;
    support::RawServer server;
    std::string service = fmt::format("http://127.0.0.1:{}", server.port());
    WebVoiceKit kit{*this, {service}, {}};
    int voices = 0;
    bool ended = false;
};

/// The voice whole, and cut to the size that a voice's file may have.
void hostileVoiceCostsTheListenerLittle(benchmark::State& state) {
    const auto whole = support::hostileVoice();
    for (auto _ : state) {
        Listener listener;
        const double before = residentMegabytes();
        double longest = listener.play(whole);
        longest = std::max(longest, listener.play(whole.substr(0, wave::kLargestFile)));
        within(state, "grown_mb", residentMegabytes() - before, 20);
        within(state, "longest_frame_ms", longest * 1000, 50);
        listener.stop();
    }
}
BENCHMARK(hostileVoiceCostsTheListenerLittle)->Iterations(1);

/// The longest voice that the recorder makes is decoded away from the frames.
void longestVoiceKeepsTheFramesShort(benchmark::State& state) {
    const auto voice = wave::tone(wave::kLongestVoice);
    for (auto _ : state) {
        Listener listener;
        const double before = residentMegabytes();
        const double longest = listener.play(voice);
        state.counters["grown_mb"] = residentMegabytes() - before;
        within(state, "longest_frame_ms", longest * 1000, 50);
        listener.stop();
    }
}
BENCHMARK(longestVoiceKeepsTheFramesShort)->Iterations(1);

void tenVoicesLeaveTheNewest(benchmark::State& state) {
    const auto voice = wave::tone(5000);
    for (auto _ : state) {
        Listener listener;
        for (int i = 0; i < 10; ++i) listener.play(voice);
        within(state, "held", static_cast<double>(audio().heldSounds()), 2);
        listener.stop();
        within(state, "held_after_stop", static_cast<double>(audio().heldSounds()), 0);
    }
}
BENCHMARK(tenVoicesLeaveTheNewest)->Iterations(1);

/// The longest frames, in seconds: on the wall's clock, and of this thread's work.
struct Frames {
    double wall = 0;
    double work = 0;
};

/// The whole client in the veteran's city, whose voice the sandbox keeps and serves as any player's.
class CityListener : public City {
public:
    CityListener() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        audio().openDevice();
    }

    /// Plays the voice as a chat bubble does, in the game's own frames, until it has played for a while, or for ten
    /// seconds when it never plays.
    Frames play(const std::string& voice) {
        std::string url;
        sandbox.edit("veteran", [&](sandbox::Role& role) {
            url = sandbox::keepVoice(role.world, sandbox.dataFolder() / "voices", role.account, voice);
        });
        voiceKit().SDKRegister_playRecord(url);
        const auto longest = run(kMostFrames, [] { return Mix_Playing(-1) > 0; });
        voiceKit().SDKRegister_stopPlay();
        step();
        return longest;
    }

    /// The city at rest, as long as a voice that never plays is given, so that what the city itself still loads is
    /// not counted against the voice.
    void rest() {
        run(kMostFrames, [] { return false; });
    }

private:
    /// Runs frames at their pace on the wall's clock until `playing` has held for two seconds of them. A frame is
    /// the client's step, its picture, and its network's turn with the sandbox's answers.
    template <class Playing>
    Frames run(int most, Playing playing) {
        Frames longest;
        int played = 0;
        for (int frame = 0; frame < most && played < kPlayedFrames; ++frame) {
            const auto begun = std::chrono::steady_clock::now();
            longest.work = std::max(longest.work, cpuSecondsOf([&] {
                                        step();
                                        paint();
                                        sandbox.settle();
                                    }));
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
            longest.wall = std::max(longest.wall, took.count());
            if (playing()) ++played;
            std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, kCityFrame - took.count())));
        }
        return longest;
    }

    static constexpr int kPlayedFrames = 120;
};

/// The voice of legal size that no recorder makes, and the longest that one makes, each played by a listener in the
/// city: no frame of the game may take longer than 50 ms.
void voiceInTheCityKeepsTheFramesShort(benchmark::State& state) {
    for (auto _ : state) {
        CityListener listener;
        listener.rest();
        const double before = residentMegabytes();
        const auto hostile = listener.play(support::hostileVoice());
        within(state, "hostile_grown_mb", residentMegabytes() - before, 20);
        within(state, "hostile_longest_frame_ms", hostile.wall * 1000, 50);
        state.counters["hostile_longest_work_ms"] = hostile.work * 1000;
        const auto longest = listener.play(wave::tone(wave::kLongestVoice));
        within(state, "longest_voice_frame_ms", longest.wall * 1000, 50);
        state.counters["longest_voice_work_ms"] = longest.work * 1000;
    }
}
BENCHMARK(voiceInTheCityKeepsTheFramesShort)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
