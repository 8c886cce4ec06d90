#pragma once

#include <string>

#include "app/Prelude.h"
#include "app/system/sdk/SdkScreens.h"
#include "host/VoiceKit.h"

namespace korvane {

/// A second base of the scene that records voice messages.
class VoiceScene {
public:
    virtual ~VoiceScene() = default;
    /// The recording has stopped.
    virtual void removeTeXiao() = 0;
    virtual void sendVoice(int milliseconds, const std::string& url) = 0;
};

/// A second base of the bubble of a voice message.
class VoiceBubble {
public:
    virtual ~VoiceBubble() = default;
    virtual std::string voiceUrl() const = 0;
    virtual void playVoice() = 0;
    virtual void stopPlayEffect() = 0;
};

/// Knows which scene records and which bubble plays, and brings the voice kit's answers to them.
class VoiceChat final : public VoiceCallbacks {
public:
    void CppSetChatScene(ScreenLink<VoiceScene> scene = {}) { chat_scene = scene; }
    /// Makes the bubble the one that plays or, with `remove`, forgets it.
    void CppSetChatNode(ScreenLink<VoiceBubble> bubble, bool remove = false);
    void CppSetNextVoice(ScreenLink<VoiceBubble> bubble) { chat_voice_next = bubble; }
    bool CppIsPlayingRecord() const { return is_playing; }

    void CppStopRecord(int milliseconds, std::string_view path) override;
    void CppFinishUploadRecord(std::string_view url) override;
    void CppFinishPlayRecord(std::string_view url) override;

private:
    ScreenLink<VoiceScene> chat_scene;
    /// The bubble that plays, or played last.
    ScreenLink<VoiceBubble> chat_voice;
    /// The bubble to play once the playback ends.
    ScreenLink<VoiceBubble> chat_voice_next;
    bool is_playing = false;
    int record_length = 0;
};

VoiceChat& voiceChat();

}  // namespace korvane
