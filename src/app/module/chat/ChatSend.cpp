/*
 * Decides where a chat line goes and what its request holds, without widgets and without state
 * between calls. targetOf fixes the destination from tab and partner; buildMessage then joins it
 * with text, item or voice.
 */
#include "app/module/chat/ChatSend.h"

#include "app/comm/Quality.h"
#include "app/csv/rows/ItemRow.h"
#include "engine/base/Strings.h"

namespace korvane::chat {
namespace {

using namespace LogicMsg_pb;

constexpr int kMillisecondsInASecond = 1000;

}  // namespace

ChatChannels channelOf(int tab) {
    switch (tab) {
        case system_tab: return CHAT_CHANNEL_SYSTEM;
        case league_tab: return CHAT_CHANNEL_GUILD;
        case team_tab: return CHAT_CHANNEL_TEAM;
        case private_tab: return CHAT_CHANNEL_PRIVATE;
        // Takes the world tab, and also any number that is no tab.
        default: return CHAT_CHANNEL_WORLD;
    }
}

std::optional<int> tabOf(int channel) {
    // Searches through channelOf, so the mapping is written down only once.
    for (int tab = 1; tab <= kTabCount; ++tab) {
        if (channelOf(tab) == channel) return tab;
    }
    return std::nullopt;
}

std::optional<Target> targetOf(int tab, const std::optional<std::string>& partner) {
    if (tab == private_tab) {
        if (!partner || partner->empty()) return std::nullopt;
        return Target{CHAT_CHANNEL_PRIVATE, *partner};
    }
    return Target{tab == system_tab ? CHAT_CHANNEL_WORLD : channelOf(tab), {}};
}

std::optional<ChatSendMsg> buildMessage(const Target& target, const std::string& text, const ItemInfo* item,
                                        const std::optional<Voice>& voice) {
    if (voice && voice->milliseconds / kMillisecondsInASecond < 1) return std::nullopt;
    if (text.empty() && !item && !voice) return std::nullopt;
    ChatSendMsg request;
    request.set_channel(target.channel);
    request.set_msg(text);
    if (target.channel == CHAT_CHANNEL_PRIVATE) request.set_target_name(target.partner);
    if (item) {
        const auto row = csv<ItemRow>(item->item_id());
        // An item without a row is still sent, with quality 0 and an empty name.
        const int quality = row ? row->quality() : 0;
        request.set_id_item(item->id());
        request.set_quality(quality);
        // Replaces the plain text set above: the typed words stay in front and the coloured item
        // name follows in brackets.
        request.set_msg(fmt::format("{} [<{}>{}<w>]", text, helper::logic::getQualityRichTag(quality),
                                    row ? row->name() : std::string()));
    }
    if (voice) {
        // The field carries milliseconds despite its name; ChatVoice divides by 1000 for its
        // label.
        request.mutable_voice_msg()->set_seconds(voice->milliseconds);
        request.mutable_voice_msg()->set_url(voice->url);
    }
    return request;
}

}  // namespace korvane::chat
