/*
 * Draws a voice message as a bar with its length and plays it on a tap. onTap either starts the
 * playback after a short delay or, when another is running, queues this bubble and stops the kit.
 * playVoice swaps the speaker picture for an animation, and stopPlayEffect swaps it back.
 */
#include "app/module/chat/ChatVoice.h"

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kMillisecondsInASecond = 1000;
constexpr double kSpeakerX = 40;
constexpr double kGap = 10;
constexpr double kLabelSize = 22;
constexpr double kPlayDelay = 0.05;

}  // namespace

ChatVoice::ChatVoice(LogicMsg_pb::ChatReceiveMsg message, bool own_line) : chat_msg(std::move(message)) {
    name("voice_bubble");
    const int milliseconds = chat_msg.voice_msg().seconds();
    // Leaves the bubble without children, size or touch handler. The speaker stays null, which
    // playVoice and stopPlayEffect check for.
    if (milliseconds / 1000 < 1) return;
    const auto bar = make<Image>("ui/chat/voice_msg.png");
    bar->flipX(own_line);
    speaker = make<Sprite>("ui/chat/voice.png");
    speaker->name("voice");
    speaker->pos(kSpeakerX, bar->size().height / 2);
    speaker->flipX(own_line);
    // Mirrors the place as well as the picture: on a bar 200 wide the speaker moves from 40 to
    // 160.
    if (own_line) speaker->px(bar->size().width - kSpeakerX);
    bar->addChild(speaker);
    // The divisor is a double, so fractions survive: 2500 ms reads "2.5s".
    const auto label = make<Text>(fmt::format("{:.1f}s", milliseconds / kMillisecondsInASecond));
    label->fontSize(kLabelSize);
    label->name("label_seconds");
    const double width = bar->size().width + kGap + label->size().width;
    const double height = bar->size().height;
    size(width, height);
    bar->anchor(0, 0.5);
    label->anchor(0, 0.5);
    // The player's own line has its label left of the bar, others have it on the right; the total
    // width is the same.
    if (own_line) {
        label->pos(0, height / 2);
        bar->pos(label->size().width + kGap, height / 2);
    } else {
        bar->pos(0, height / 2);
        label->pos(bar->size().width + kGap, height / 2);
    }
    addChild(bar);
    addChild(label);
    onTouch(ClickServices::tintClickHandler(this, [this](Ref<Widget>) { onTap(); }));
}

void ChatVoice::onTap() {
    if (!config().game.VOICE_CHAT) return helper::pop::message(LANG("MODULE_NOT_OPEN"));
    helper::music::pauseMusic();
    auto& voice = voiceChat();
    if (voice.CppIsPlayingRecord()) {
        // The kit's end of the playback plays this one, unless it is the one that plays.
        voice.CppSetNextVoice(this);
        voiceKit().SDKRegister_stopPlay();
        return;
    }
    runtime().scheduler.after(this, kPlayDelay, [this] { playVoice(); });
}

void ChatVoice::playVoice() {
    if (!speaker) return;
    speaker->hide();
    // Removes an animation left from an earlier start, so that two never overlap.
    if (const auto playing = speaker->parent()->child("voice_play")) playing->removeFromParent();
    const auto effect = helper::component::addAnimation(speaker->parent(), "voice_play");
    effect->name("voice_play");
    effect->pos(speaker->pos());
    effect->flipX(speaker->flipX());
    voiceChat().CppSetChatNode(this);
    voiceKit().SDKRegister_playRecord(voiceUrl());
}

void ChatVoice::stopPlayEffect() {
    if (!speaker) return;
    if (const auto playing = speaker->parent()->child("voice_play")) playing->removeFromParent();
    speaker->show();
}

void ChatVoice::onExit() {
    voiceChat().CppSetChatNode(this, true);
    Widget::onExit();
}

}  // namespace korvane
