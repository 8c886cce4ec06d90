/*
 * Plays the part of a recorder by measuring time. A recording's path is its number and its length
 * in milliseconds, the upload puts that path into a url, and playback reads the length back from
 * it to know when to end.
 */
#include "native/standin/StandInVoice.h"

#include "engine/base/Runtime.h"
#include "engine/base/Strings.h"

namespace korvane {

using namespace engine;

void StandInVoice::SDKRegister_startRecord() {
    recording_since = runtime().clock.monotonic();
}

void StandInVoice::SDKRegister_stopRecord() {
    // Clears the start as it reads it, so a second stop reports nothing.
    const auto since = std::exchange(recording_since, std::nullopt);
    if (!since) return;
    const auto length = static_cast<int>((runtime().clock.monotonic() - *since) * 1000);
    // A third recording of 2.5 seconds gets "3/2500", and its playback later lasts 2500 / 1000.0
    // seconds.
    client.CppStopRecord(length, fmt::format("{}/{}", ++recordings, length));
}

void StandInVoice::SDKRegister_upLoadFile(std::string_view path) {
    const auto url = fmt::format("voice://{}/{}", user, path);
    runtime().scheduler.after(this, 0, [this, url] { client.CppFinishUploadRecord(url); });
}

void StandInVoice::SDKRegister_playRecord(std::string_view url) {
    const int length = parseNumber<int>(url.substr(url.rfind('/') + 1)).value_or(0);
    playback.emplace().url = url;
    runtime().scheduler.after(&*playback, length / 1000.0, [this] { SDKRegister_stopPlay(); });
}

void StandInVoice::SDKRegister_stopPlay() {
    if (!playback) return;
    // Copied first, because the reset destroys the original. The client is told last, so it can
    // start another playback from its callback.
    const auto url = playback->url;
    playback.reset();
    client.CppFinishPlayRecord(url);
}

}  // namespace korvane
