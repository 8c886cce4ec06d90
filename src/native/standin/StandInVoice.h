#pragma once

#include <optional>
#include <string>

#include "engine/base/Object.h"
#include "native/VoiceKit.h"

namespace korvane {

/// Stands in for the voice kit. Its messages are silent: a recording is only its length, which its url carries.
class StandInVoice final : public VoiceKit, public engine::Object {
public:
    explicit StandInVoice(VoiceCallbacks& client) : client(client) {}

    void SDKRegister_cpLogin(std::string_view, std::string_view user_id) override { user = user_id; }
    void SDKRegister_startRecord() override;
    void SDKRegister_stopRecord() override;
    void SDKRegister_upLoadFile(std::string_view path) override;
    void SDKRegister_playRecord(std::string_view url) override;
    void SDKRegister_stopPlay() override;

private:
    struct Playback : engine::Object {
        std::string url;
    };

    VoiceCallbacks& client;
    std::string user;
    std::optional<double> recording_since;
    int recordings = 0;
    std::optional<Playback> playback;
};

}  // namespace korvane
