// Chat: each channel reaches its roles and echoes the sender's own line; bots answer with every kind of line.

#include "sandbox/features/chat/Chat.h"

#include "app/comm/Quality.h"
#include "app/comm/SocialRules.h"
#include "app/csv/rows/ItemRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/chat/Chat.pb.h"
#include "sandbox/features/chat/Rooms.h"
#include "sandbox/features/friend/Friends.h"
#include "sandbox/web/Voices.h"

namespace sandbox {
namespace {

const Record<ChatTimes> kChatTimes{"chat_times"};

/// The bot that answers on the open channels, and after how long.
constexpr int kTalker = 4;
constexpr double kAnswerDelay = 1;
/// What bots show off, and its quality's colour.
constexpr int kShownItem = 9000;
constexpr int kFace = 7;
constexpr int kVoiceMilliseconds = 2500;
/// The set of guns that a bot shares.
constexpr std::int64_t kSharedGunSet = 1;

bool isSpoken(int channel) {
    return channel == CHAT_CHANNEL_WORLD || channel == CHAT_CHANNEL_GUILD || channel == CHAT_CHANNEL_PRIVATE ||
           channel == CHAT_CHANNEL_TEAM;
}

ChatReceiveMsg lineOf(Role& speaker, int channel, const std::string& text) {
    const auto& player = speaker.player();
    ChatReceiveMsg line;
    line.set_channel(static_cast<ChatChannels>(channel));
    line.set_msg(text);
    line.set_from_name(player.name());
    line.set_from_id(player.account_id());
    line.set_hero_id(player.hero_id());
    line.set_vip(player.vip());
    line.set_from_level(player.level());
    line.set_send_time(speaker.world.now());
    return line;
}

/// Those who hear a line on its channel, the speaker among them; those who block him hear nothing.
std::vector<Role*> listeners(Role& speaker, const ChatReceiveMsg& line, Role* partner) {
    std::vector<Role*> heard_by;
    const auto speaker_id = speaker.player().account_id();
    const auto reaches = [&](Role& other) {
        if (&other == &speaker) return true;
        if (blocks(other, speaker_id)) return false;
        switch (line.channel()) {
            case CHAT_CHANNEL_WORLD: return true;
            case CHAT_CHANNEL_GUILD: return other.player().league_id() == speaker.player().league_id();
            case CHAT_CHANNEL_PRIVATE: return &other == partner;
            default: return false;
        }
    };
    for (const auto& account : speaker.world.accounts()) {
        auto& other = speaker.world.role(account);
        if (reaches(other)) heard_by.push_back(&other);
    }
    return heard_by;
}

void deliver(Role& speaker, const ChatReceiveMsg& line, Role* partner = nullptr) {
    for (auto* other : listeners(speaker, line, partner)) other->push(CHAT_RECEIVE_MSG, line);
}

/// A stack of the speaker's, linked at the end of the line as its name in its quality's colour. The name is written
/// here from the stack, in place of what a client wrote from the line's last "[" on.
void linkItem(Role& speaker, ChatReceiveMsg& line, std::int64_t stack_id) {
    const auto* stack = findBy(speaker.items(), &ItemInfo::id, stack_id);
    require(stack && stack->page() != ITEM_PAGE_BUY_BACK, ERROR_CHAT_ITEM_NOT_EXIST);
    auto words = line.msg().substr(0, line.msg().rfind('['));
    if (words.ends_with(' ')) words.pop_back();
    const auto row = csv<ItemRow>(stack->item_id());
    line.set_msg(fmt::format("{} [<{}>{}<w>]", words, helper::logic::getQualityRichTag(row->quality()), row->name()));
    line.mutable_id_items()->add_array()->set_id(stack_id);
}

void answer(Role& role, int channel, std::int64_t to);

void speak(Role& role, const ChatSendMsg& request) {
    const int channel = request.channel();
    require(isSpoken(channel), ERROR_REQUEST_PARAM_ERROR);
    const bool has_voice = request.has_voice_msg() && !request.voice_msg().url().empty();
    require(!request.msg().empty() || request.id_item() != 0 || has_voice, ERROR_REQUEST_PARAM_ERROR);
    auto& times = *role.get(kChatTimes).mutable_last_line();
    const int now = role.world.now();
    require(korvane::chatWaitLeft(channel, times[channel], now) == 0, ERROR_CHAT_TIME);
    times[channel] = now;

    // A line's words are cut before its link is written, so that the link stays whole.
    auto line = lineOf(role, channel, std::string(korvane::chatTextShown(request.msg())));
    if (request.id_item() != 0) linkItem(role, line, request.id_item());
    if (has_voice) {
        // Only the sandbox's own address of the speaker's own recording is relayed, as long as a voice may last.
        require(isVoiceOf(role.world, request.voice_msg().url(), role.account), ERROR_REQUEST_PARAM_ERROR);
        line.mutable_voice_msg()->set_url(request.voice_msg().url());
        line.mutable_voice_msg()->set_seconds(std::clamp(request.voice_msg().seconds(), 0, korvane::kChatLongestVoice));
    }
    Role* partner = nullptr;
    if (channel == CHAT_CHANNEL_PRIVATE) {
        for (const auto& account : role.world.accounts()) {
            if (role.world.role(account).player().name() == request.target_name()) partner = &role.world.role(account);
        }
        require(partner && partner != &role, ERROR_CHAT_TARGET_NOT_EXIST);
        line.set_target_name(partner->player().name());
        line.set_target_id(partner->player().account_id());
    } else if (channel == CHAT_CHANNEL_GUILD) {
        require(role.player().league_id() != 0, ERROR_LEAGUE_NOT_IN);
    }
    deliver(role, line, partner);
    if (channel == CHAT_CHANNEL_WORLD) answer(role, channel, 0);
    if (partner && isBot(partner->account)) answer(role, channel, partner->player().account_id());
}

/// The round of lines with which bots answer: faces, an item, a voice and each kind of link.
ChatReceiveMsg botLine(Role& speaker, int kind) {
    const auto say = [&](const Words& words) { return lineOf(speaker, CHAT_CHANNEL_WORLD, speaker.world.say(words)); };
    const auto linked = [&](ChatReceiveMsg line, ChatLinkTypes type, std::int64_t value) {
        line.set_link_type(type);
        line.set_link_value(value);
        return line;
    };
    switch (kind) {
        case 0:
            return say({fmt::format("你好/{:02}/{:02}", kFace, kFace + 1),
                        fmt::format("Hello/{:02}/{:02}", kFace, kFace + 1)});
        case 1: {
            auto line = say({"看看我的新装备", "Look what I found"});
            grant(speaker, kShownItem, 1);
            linkItem(speaker, line, findBy(speaker.items(), &ItemInfo::item_id, kShownItem)->id());
            return line;
        }
        case 2: {
            auto line = say({"", ""});
            line.mutable_voice_msg()->set_url(botVoiceUrl(speaker.world));
            line.mutable_voice_msg()->set_seconds(kVoiceMilliseconds);
            return line;
        }
        case 3: return linked(say({"军团会议开始了", "The guild meets now"}), CHAT_LINK_LEAGUE_MEET_CALL, 0);
        case 4:
            return linked(say({"来组队，口令在私聊", "Join my room, ask me for the word"}), CHAT_LINK_TABLE_INVITE,
                          kLockedRoom);
        case 5: return linked(say({"房间满了", "My room is full"}), CHAT_LINK_TABLE_INVITE, kFullRoom);
        case 6: return linked(say({"一起打夜战", "Come and fight with us"}), CHAT_LINK_TABLE_INVITE, kOpenRoom);
        case 7:
            return linked(say({"加入我的军团", "Join my guild"}), CHAT_LINK_LEAGUE_INVITE,
                          invitingGuild(speaker.world));
        case 8:
            return linked(say({"军团招人", "Our guild takes all"}), CHAT_LINK_LEAGUE_INVITE_ALL,
                          invitingGuild(speaker.world));
        default: return linked(say({"看看我的枪", "See my guns"}), CHAT_LINK_GUN_GROUP, kSharedGunSet);
    }
}
constexpr int kBotLineKinds = 10;

/// A bot answers the role a moment later: on the world channel the next line of the round, in private a greeting.
void answer(Role& role, int channel, std::int64_t to) {
    const auto account = role.account;
    role.world.after(kAnswerDelay, [account, channel, to](World& world) {
        auto& listener = world.role(account);
        if (to != 0) {
            auto& partner = world.role(to);
            auto line = lineOf(partner, channel, world.say({"收到/01", "Got it/01"}));
            line.set_target_name(listener.player().name());
            deliver(partner, line, &listener);
            return;
        }
        auto& times = listener.get(kChatTimes);
        deliver(bot(world, kTalker), botLine(bot(world, kTalker), times.answers() % kBotLineKinds));
        times.set_answers(times.answers() + 1);
    });
}

ItemInfo showItem(Role& role, const AccountIDInt64ID& request) {
    auto& owner = role.world.role(request.account_id());
    const auto* stack = findBy(owner.items(), &ItemInfo::id, request.id());
    return *require(stack, ERROR_CHAT_ITEM_NOT_EXIST);
}

}  // namespace

/// The server's own news on the system channel, written in its markup, a moment after a role comes in.
void announce(Role& role) {
    role.after(kAnswerDelay, [](Role& listener) {
        ChatReceiveMsg line;
        line.set_channel(CHAT_CHANNEL_SYSTEM);
        line.set_send_time(listener.world.now());
        line.set_msg(listener.world.say({"<y>军械库<=>本周开放，快去<g>抽取武器<=>吧！",
                                         "<y>The armoury<=> is open this week: go and <g>draw weapons<=>!"}));
        listener.push(CHAT_RECEIVE_MSG, line);
    });
}

void postInChat(Role& speaker, ChatChannels channel, const std::string& text, ChatLinkTypes link, std::int64_t value) {
    require(channel == CHAT_CHANNEL_WORLD || speaker.player().league_id() != 0, ERROR_LEAGUE_NOT_IN);
    auto line = lineOf(speaker, channel, text);
    line.set_link_type(link);
    line.set_link_value(value);
    deliver(speaker, line);
}

void addChat(Rules& rules) {
    rules.on_login.push_back(announce);
    rules.on<ChatSendMsg>(CHAT_SEND_MSG, speak);
    rules.on<AccountIDInt64ID>(GET_ITEM_INFO, showItem);
}

}  // namespace sandbox
