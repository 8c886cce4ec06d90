/*
 * Takes a voice message from the end of its recording through upload to sending, and moves
 * playback from one bubble to the next. The length is kept in `record_length` between the stop and
 * the finished upload.
 */
#include "app/session/native/VoiceChat.h"

#include "app/helper/ui/MusicHelper.h"
#include "engine/scene/Director.h"

namespace korvane {

void VoiceChat::CppSetChatNode(ScreenLink<VoiceBubble> bubble, bool remove) {
    if (remove) {
        // Both slots are compared by node, so removing one bubble leaves a different one in place.
        if (chat_voice.node() == bubble.node()) chat_voice = {};
        if (chat_voice_next.node() == bubble.node()) chat_voice_next = {};
    } else {
        chat_voice = bubble;
        is_playing = true;
    }
}

void VoiceChat::CppStopRecord(int milliseconds, std::string_view path) {
    record_length = milliseconds;
    log::info("stop record:{} ms, {}", milliseconds, path);
    voiceKit().SDKRegister_upLoadFile(path);
    if (chat_scene) chat_scene->removeTeXiao();
}

void VoiceChat::CppFinishUploadRecord(std::string_view url) {
    log::info("upload record:{}", url);
    if (chat_scene) chat_scene->sendVoice(record_length, std::string(url));
}

void VoiceChat::CppFinishPlayRecord(std::string_view url) {
    log::info("finish player record:{}", url);
    is_playing = false;
    if (chat_voice) chat_voice->stopPlayEffect();
    // The slot is emptied before `playVoice` runs, so a bubble queued from there is kept. Music
    // resumes only when no other bubble follows.
    const auto next = std::exchange(chat_voice_next, {});
    if (next && next->voiceUrl() != url) return next->playVoice();
    // The bubble that was playing has been tapped again.
    if (next) voiceKit().SDKRegister_stopPlay();
    helper::music::resumeMusic();
}

VoiceChat& voiceChat() {
    return director().service<VoiceChat>();
}

}  // namespace korvane
