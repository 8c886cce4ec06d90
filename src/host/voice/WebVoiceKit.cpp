/*
 * Turns the voice button into a sound file, the file into a url, and the url into a playback, with
 * a callback to the client when a step succeeds. A playback passes through `plays`, a download,
 * `start` and `finish`, and it reaches `finish` when the url is refused or the download fails too.
 * There is one `playback` at a time, so a new one first ends the old. The set `services` decides
 * what may be played; it is filled from the client's addresses and grows by the origins that
 * uploads return.
 */
#include "host/voice/WebVoiceKit.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "host/voice/WaveSound.h"

namespace korvane {

using namespace engine;

namespace {

constexpr std::string_view kUploadPath = "/api/v1/voice/upload";
constexpr std::string_view kVoiceFolder = "/voices/";
constexpr std::string_view kVoiceEnding = ".wav";
// A double, so that dividing whole milliseconds keeps the fraction: 1500 gives 1.5 seconds.
constexpr double kMillisecondsInASecond = 1000;
/// A voice's file is small: even a slow line brings it in this time.
constexpr double kDownloadDeadline = 30;

Path voiceFolder() {
    return runtime().data_folder / "voice";
}

HttpClient& web() {
    return director().service<HttpClient>();
}

/// The address with no "/" at its end.
std::string withoutSlash(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    // Addresses and the results of `originOf` now have the same form, without which the lookup in
    // `plays` would miss.
    return address;
}

/// The scheme, host and port of a url, without the path.
std::string_view originOf(std::string_view url) {
    const auto host = url.find("://");
    return host == url.npos ? std::string_view() : url.substr(0, url.find('/', host + 3));
}

}  // namespace

WebVoiceKit::WebVoiceKit(VoiceCallbacks& client, std::vector<std::string> addresses, Sign sign)
    : client(client), sign(std::move(sign)) {
    // Copied before the loop below moves the strings away.
    if (!addresses.empty()) upload_service = withoutSlash(addresses.front());
    for (auto& address : addresses) services.insert(withoutSlash(std::move(address)));
}

void WebVoiceKit::SDKRegister_startRecord() {
    recording_since = runtime().clock.monotonic();
}

void WebVoiceKit::SDKRegister_stopRecord() {
    // Taking the time also clears it, so a second stop, or one without a start, does nothing.
    const auto since = std::exchange(recording_since, std::nullopt);
    if (!since) return;
    // 2.5 seconds give 2500; a button held for 70 seconds gives 60000.
    const auto length = std::min(static_cast<int>((runtime().clock.monotonic() - *since) * kMillisecondsInASecond),
                                 wave::kLongestVoice);
    // The count begins anew with each kit, so a name can repeat that of an earlier kit's
    // recording.
    const auto file = voiceFolder() / fmt::format("record_{}.wav", ++recordings);
    try {
        writeFileAtomically(file, wave::tone(length));
    } catch (const Error& error) {
        log::warning("voice: the recording cannot be kept: {}", error.what());
        return;
    }
    client.CppStopRecord(length, file.string());
}

void WebVoiceKit::SDKRegister_upLoadFile(std::string_view path) {
    std::string bytes;
    try {
        bytes = readFile(Path(path));
    } catch (const Error& error) {
        log::warning("voice: {}", error.what());
        return;
    }
    HttpRequest request{.url = upload_service + std::string(kUploadPath),
                        .form = sign({{"voice", base64Encode(bytes)}, {"account_id", user}})};
    web().send(this, std::move(request), [this](const HttpResponse& response) {
        // Without exceptions, a body that is no JSON gives a discarded value, which fails the
        // `is_object` test below.
        const auto reply = nlohmann::json::parse(response.body, nullptr, false);
        // `is_object` has to come first, since `value` throws on anything but an object. A missing
        // code counts as -1, a failure.
        const bool kept = response.ok() && reply.is_object() && reply.value("code", -1) == 0 && reply.contains("url") &&
                          reply["url"].is_string();
        if (!kept) {
            log::warning("voice: the upload failed ({} {}): {}", response.status, response.error_text, response.body);
            return;
        }
        const auto url = reply["url"].get<std::string>();
        // The service may know itself by another address than the client does; what it gives, it serves.
        if (const auto origin = originOf(url); origin.starts_with("http://") || origin.starts_with("https://")) {
            services.emplace(origin);
        }
        // Tested after the origin was added, so a new origin passes here, and the folder, name and
        // ending still have to fit.
        if (!plays(url)) return log::warning("voice: the service gave a url that is no recording: {}", url);
        client.CppFinishUploadRecord(url);
    });
}

bool WebVoiceKit::plays(std::string_view url) const {
    const auto origin = originOf(url);
    if (origin.empty() || !services.contains(origin)) return false;
    const auto path = url.substr(origin.size());
    if (!path.starts_with(kVoiceFolder) || !path.ends_with(kVoiceEnding)) return false;
    // The folder ends in "/" and the ending holds none, so the two cannot overlap and the length
    // cannot fall below zero. "/voices/.wav" gives an empty name, which is refused.
    const auto name = path.substr(kVoiceFolder.size(), path.size() - kVoiceFolder.size() - kVoiceEnding.size());
    // With no "." or "/" in it, the name stays a single file name when `SDKRegister_playRecord`
    // builds a path from it.
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == name.npos;
}

void WebVoiceKit::SDKRegister_playRecord(std::string_view given) {
    // Copied first, because stopping the old playback resets its url and calls the client, either
    // of which may own the viewed text.
    const std::string url(given);
    if (playback) SDKRegister_stopPlay();
    playback.emplace().url = url;
    if (!plays(url)) {
        log::warning("voice: {} is no recording of the service, and is not played", url);
        // The bubble still hears that the playback has ended, in the next frame.
        runtime().scheduler.after(&*playback, 0, [this, url] { finish(url); });
        return;
    }
    const auto file = voiceFolder() / fmt::format("play_{}", url.substr(url.rfind('/') + 1));
    const HttpRequest request{
        .url = url, .download_to = file, .deadline = kDownloadDeadline, .most_bytes = wave::kLargestFile};
    web().send(&*playback, request, [this, url, file](const HttpResponse& response) {
        if (!response.ok()) {
            log::warning("voice: {} cannot be fetched ({} {})", url, response.status, response.error_text);
            return finish(url);
        }
        // Runs once the new file is there, so that it counts among those kept.
        keepNewestPlays();
        start(url, file.string());
    });
}

void WebVoiceKit::keepNewestPlays() {
    std::error_code missing;
    std::vector<std::pair<std::filesystem::file_time_type, Path>> plays;
    // When the folder cannot be opened, the error code makes this an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(voiceFolder(), missing)) {
        if (entry.is_regular_file() && entry.path().filename().string().starts_with("play_")) {
            plays.emplace_back(entry.last_write_time(), entry.path());
        }
    }
    if (plays.size() <= KEPT_PLAYS) return;
    std::ranges::sort(plays);
    // The oldest come first after sorting by time. With 23 plays, indexes 0 to 2 go; adding on the
    // left avoids an unsigned subtraction.
    for (std::size_t i = 0; i + KEPT_PLAYS < plays.size(); ++i) std::filesystem::remove(plays[i].second, missing);
}

void WebVoiceKit::start(const std::string& url, const std::string& file) {
    std::optional<std::string> sound;
    try {
        sound = wave::playable(readFile(file));
    } catch (const Error& error) {
        log::warning("voice: {}", error.what());
    }
    if (!sound) {
        log::warning("voice: {} is no sound that can be played", url);
        return finish(url);
    }
    // Read before the move below empties `sound`.
    const auto length = wave::milliseconds(*sound).value_or(0);
    // Played from its bytes, not by its file's name: the next voice downloaded to that name is another.
    playback->sound = audio().playOnce(std::move(*sound));
    runtime().scheduler.after(&*playback, length / kMillisecondsInASecond, [this, url] { finish(url); });
}

void WebVoiceKit::SDKRegister_stopPlay() {
    if (playback) finish(playback->url);
}

// Taken by value, since `reset` destroys the playback's own string before the client is told.
void WebVoiceKit::finish(std::string url) {
    // A download or timer that comes late, for a url no longer playing, ends here.
    if (!playback || playback->url != url) return;
    if (playback->sound != 0) audio().stopEffect(playback->sound);
    // Cleared before the callback, so that the client may start another playback from within it.
    playback.reset();
    client.CppFinishPlayRecord(url);
}

}  // namespace korvane
