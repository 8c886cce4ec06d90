#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Object.h"
#include "engine/net/Url.h"
#include "host/VoiceKit.h"

namespace korvane {

/// The voice kit of the desktop: a recording is a soft tone as long as the button was held, kept in the data folder,
/// uploaded to the web service's `voice/upload`, and played from there. It plays only what that service serves, from
/// the addresses that the client names it by and the one that it gives for its recordings.
class WebVoiceKit final : public VoiceKit, public engine::Object {
public:
    /// Adds the fields with which the client signs a request to the web service.
    using Sign = std::function<engine::FormFields(engine::FormFields)>;

    /// The played recordings that stay in the data folder; older ones are removed.
    static constexpr std::size_t KEPT_PLAYS = 20;

    /// `services` are the web service's addresses, such as "http://127.0.0.1:18080"; uploads go to the first.
    WebVoiceKit(VoiceCallbacks& client, std::vector<std::string> services, Sign sign);

    void SDKRegister_cpLogin(std::string_view, std::string_view user_id) override { user = user_id; }
    void SDKRegister_startRecord() override;
    void SDKRegister_stopRecord() override;
    void SDKRegister_upLoadFile(std::string_view path) override;
    void SDKRegister_playRecord(std::string_view url) override;
    void SDKRegister_stopPlay() override;

    /// Whether the url is one of the service's recordings.
    bool plays(std::string_view url) const;
    /// The recordings played are named after the last part of their url.
    static void keepNewestPlays();

private:
    struct Playback : engine::Object {
        std::string url;
        engine::SoundId sound = 0;
    };

    void start(const std::string& url, const std::string& file);
    /// Ends the playback of that url, if it is still the one, and tells the client.
    void finish(std::string url);

    VoiceCallbacks& client;
    std::set<std::string, std::less<>> services;
    std::string upload_service;
    Sign sign;
    std::string user;
    std::optional<double> recording_since;
    int recordings = 0;
    std::optional<Playback> playback;
};

}  // namespace korvane
