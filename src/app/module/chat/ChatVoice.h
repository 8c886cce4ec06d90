#pragma once

#include "app/protobuf/logic/Social.pb.h"
#include "app/session/native/VoiceChat.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// The bubble of a voice message, which plays it through the voice kit when tapped. Shorter than a whole second, it
/// shows nothing.
class ChatVoice : public Widget, public VoiceBubble {
public:
    ChatVoice(LogicMsg_pb::ChatReceiveMsg message, bool own_line);

    std::string voiceUrl() const override { return chat_msg.voice_msg().url(); }
    void playVoice() override;
    void stopPlayEffect() override;

    LogicMsg_pb::ChatReceiveMsg chat_msg;

protected:
    void onExit() override;

private:
    void onTap();

    Ref<Sprite> speaker;
};

}  // namespace korvane
