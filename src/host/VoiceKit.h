#pragma once

#include <string_view>

#include "engine/base/Current.h"

namespace korvane {

/// The voice kit's answers, which the client implements.
class VoiceCallbacks {
public:
    virtual ~VoiceCallbacks() = default;

    virtual void CppStopRecord(int milliseconds, std::string_view path) = 0;
    virtual void CppFinishUploadRecord(std::string_view url) = 0;
    virtual void CppFinishPlayRecord(std::string_view url) = 0;
};

/// Records, uploads and plays the chat's voice messages.
class VoiceKit : public engine::Current<VoiceKit> {
public:
    virtual ~VoiceKit() = default;

    /// The client passes the account id as both.
    virtual void SDKRegister_cpLogin(std::string_view nickname, std::string_view user_id) = 0;
    virtual void SDKRegister_startRecord() = 0;
    virtual void SDKRegister_stopRecord() = 0;
    virtual void SDKRegister_upLoadFile(std::string_view path) = 0;
    virtual void SDKRegister_playRecord(std::string_view url) = 0;
    virtual void SDKRegister_stopPlay() = 0;
};

inline VoiceKit& voiceKit() {
    return VoiceKit::current();
}

}  // namespace korvane
