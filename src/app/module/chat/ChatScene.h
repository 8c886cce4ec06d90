#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/helper/links/SocialArgs.h"
#include "app/module/chat/ChatSend.h"
#include "app/net/Reply.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "app/session/native/VoiceChat.h"
#include "engine/scene/Layer.h"

namespace korvane {

class ChatContent;
class ChatFaces;
class ChatItems;
class ChatMenu;
class ChatPlayers;
class EditBox;
class TabControl;

/// The chat: a tab for each channel (system, world, guild, team, private), a send box with faces, items from the bag
/// and voice messages, and the lines that the server pushes, with their links. Entered as a scene, or laid over a
/// room, whose Back removes it again.
class ChatScene : public Layer, public VoiceScene {
public:
    explicit ChatScene(ChatArgs args);

    /// Opens the private tab on that partner, adding him when he is new.
    void onAddPrivate(int hero_id, const std::string& name);
    /// The recording has stopped: the music plays again.
    void removeTeXiao() override;
    /// The recording has been uploaded: it goes to whom it was recorded for.
    void sendVoice(int milliseconds, const std::string& url) override;

    int selectedTab() const { return tab_index; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onBack();
    void onTabChanged(int tab);
    void onTabCreate(int tab);
    /// The tab's list, made hidden if it is not there yet.
    Ref<ChatContent> getTabContent(int tab);
    void createTabContent(int tab);
    std::optional<std::string> privatePartner();
    Ref<ChatMenu> playerMenu();
    void markTab(int tab);

    void onBtnSend();
    void doSend(const std::optional<chat::Target>& target, const LogicMsg_pb::ItemInfo* item = nullptr,
                const std::optional<chat::Voice>& voice = {});
    /// A line has come to the tab's channel: the tab gets a hint unless it is the one shown.
    void onLinesChanged(int tab);

    void onBtnFriend();
    void onBtnBlacklist();
    void onBtnLeague();
    void onBtnItem();
    void onBtnFace(const TouchEvent& event);
    void onBtnVoice(const TouchEvent& event);
    void stopRecording(bool send);
    void dropPlayerPickers();

    void onShowItem(std::int64_t owner, std::int64_t stack_id);
    void onLeagueMeet();
    void onTeamInvite(const LogicMsg_pb::ChatReceiveMsg& line);
    void onLeagueInvite(const LogicMsg_pb::ChatReceiveMsg& line);
    void onGunGroupView(const LogicMsg_pb::ChatReceiveMsg& line);
    void onTableInfoResp(const LogicMsg_pb::TableSimpleInfo& info);
    void joinRoom(const std::string& password);
    void onTableJoinResp(const LogicMsg_pb::TableTeamInfo& room);

    ChatArgs args;
    int tab_index = chat::system_tab;
    Ref<TabControl> tabs;
    std::array<Ref<ChatContent>, chat::kTabCount + 1> contents{};
    /// The newest line of each tab's channel when the tab last heard of it.
    std::array<Record<LogicMsg_pb::ChatReceiveMsg>, chat::kTabCount + 1> newest_seen{};
    Kept<Node> main_node;
    Ref<Node> panel_main;
    Ref<EditBox> text_input;
    Ref<ChatMenu> chat_menu;
    Ref<ChatPlayers> chat_friends;
    Ref<ChatPlayers> chat_blacklist;
    Ref<ChatPlayers> chat_leagues;
    Ref<ChatItems> chat_items;
    /// The open face picker, which goes when the scene goes.
    Ref<ChatFaces> chat_faces;
    std::int32_t target_table_id = 0;
    /// Where the voice being recorded goes: fixed when the button is pressed.
    std::optional<chat::Target> recording_for;

    Request<LogicMsg_pb::ItemInfo> item_info;
    Request<LogicMsg_pb::TableSimpleInfo> table_info;
    Request<LogicMsg_pb::TableTeamInfo> table_join;
    Request<Base_pb::Int64ID> league_apply;
    Request<> send_line;
    // The player menu sends these and hides at once; the scene shows their outcome.
    Request<LogicMsg_pb::FriendAdd> befriend;
    Request<Base_pb::Int64ID> invite;
    Request<LogicMsg_pb::FriendInfo> blacklist;
};

}  // namespace korvane
