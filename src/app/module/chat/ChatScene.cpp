/*
 * Turns touches into requests, replies into pop-ups or new scenes, and changes of the session's
 * chat state into tab lists and hints. The constructor builds the widgets and binds the replies;
 * onEnter then follows the channels and selects the first tab. Typed lines, bag items and voices
 * all pass through doSend, which takes a target worked out beforehand. A voice takes the longest
 * way: onBtnVoice fixes its target in recording_for, and sendVoice takes it out again when the
 * upload is done. Tab lists, the player menu and the pickers are made at their first use and then
 * shared through the members that hold them.
 */
#include "app/module/chat/ChatScene.h"

#include "app/comm/TeamRooms.h"
#include "app/component/EditBox.h"
#include "app/component/TabControl.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/ChatManager.h"
#include "app/global/FriendManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/StageArgs.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/chat/ChatContent.h"
#include "app/module/chat/ChatFaces.h"
#include "app/module/chat/ChatItems.h"
#include "app/module/chat/ChatMenu.h"
#include "app/module/chat/ChatPlayers.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/system/Screens.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/TextField.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;
using chat::Tab;

// Shared by the top bar and the send panel; the player menu and the recording animation use the
// front layer's order instead.
constexpr int kBarZ = 1000;
/// The player menu is a pop-up of the scene's own, in front of the rest of it.
constexpr int kMenuZ = kFrontLayerZ;
constexpr int kRecordZ = kFrontLayerZ;
// The recording animation has no member of its own: it is named on creation and found again by
// this name.
constexpr auto kRecordAnimation = "voice_record_anim";
constexpr double kLightDelay = 1;
// Measured from the corner at the button's full width and height: on a button of 100 by 40 the
// hint stands at (92, 32).
constexpr Vec2 kHintOffset{-8, -8};
constexpr double kHintSeconds = 0.5;
// The hint shrinks to this scale and grows back, each in kHintSeconds, so one pulse lasts a full
// second.
constexpr double kHintSmall = 0.6;
constexpr double kFade = 0.3;

Transition fade() {
    return {Transition::Kind::Fade, kFade};
}

/// The way back out of the chat.
Transition crossFade() {
    return {Transition::Kind::CrossFade, kFade};
}

}  // namespace

// Each Request member binds a message id to what its reply does. Replies that need the scene's
// state go to its methods; the others only open a pop-up, show a message or follow a link.
ChatScene::ChatScene(ChatArgs given)
    : args(std::move(given)),
      item_info(this, GET_ITEM_INFO, [](const ItemInfo& item) { Router::openPopup(BagDetailArgs{item}); }),
      table_info(this, TABLE_SIMPLE_INFO, [this](const TableSimpleInfo& info) { onTableInfoResp(info); }),
      table_join(this, TABLE_JOIN, [this](const TableTeamInfo& room) { onTableJoinResp(room); }),
      league_apply(this, LEAGUE_APPLY, [](const Base_pb::Int64ID&) { helper::links::toLeague(); }),
      // The server echoes the line; the box was cleared when it was sent, and may hold new text by now.
      send_line(this, CHAT_SEND_MSG),
      befriend(this, FRIEND_APPLY, [](const FriendAdd&) { helper::pop::message(LANG("FRIEND_TIPS_APPLY")); }),
      invite(this, LEAGUE_INVITE,
             [](const Base_pb::Int64ID&) { helper::pop::message(LANG("CHAT_LEAGUE_INVITE_SUCC")); }),
      blacklist(this, FRIEND_BLACKLIST_SET, [this](const FriendInfo& entry) {
          helper::pop::message(LANG("FRIEND_TIPS_BLACKLIST", {{"name", literal(entry.info().name())}}));
          // Done here as well as on a change of the friends, so that a closed picker does not come
          // back with the list from before this reply.
          dropPlayerPickers();
      }) {
    name("ChatScene");
    add<TopBar>(handler(this, &ChatScene::onBack))->zOrder(kBarZ);
    tabs = make<TabControl>(std::vector{LANG("CHAT_TAB_SYSTEM"), LANG("CHAT_TAB_WORLD"), LANG("CHAT_TAB_LEAGUE"),
                                        LANG("CHAT_TAB_TEAM"), LANG("CHAT_TAB_PRIVATE")},
                            TabOptions{.picture = "comm_bg_heavy_6.png"});
    helper::layout::addChildCenter(this, tabs, {0, -20});
    // Both signals are connected before onEnter selects the first tab, so that selection already
    // finds its handlers.
    tabs->TAB_CREATE.connect(this, [this](const TabEvent& event) { onTabCreate(event.index); });
    tabs->TAB_CHANGED.connect(this, [this](const TabEvent& event) { onTabChanged(event.index); });

    // The layout holds the send bar, and the templates of the lines, lists and menu.
    main_node = Layouts::loadJson("ChatScene.csb");
    // The scene never adds this node as a child. It stays a hidden store of templates, from which
    // the tab lists and the player menu are made.
    main_node->hide();
    panel_main = main_node->child<Node>("panel_main");
    // The panel has to leave the hidden layout, or it would be hidden along with it. From here on
    // it is a child of the scene.
    panel_main->removeFromParent();
    panel_main->anchor(0.5, 0).pos(screenSize().width / 2, 0);
    addChild(panel_main, kBarZ);
    panel_main->child<Widget>("btn_send")->onTouch(ClickServices::commClickHandler(this, &ChatScene::onBtnSend));
    panel_main->child<Widget>("img_friend")->onTouch(ClickServices::commClickHandler(this, &ChatScene::onBtnFriend));
    panel_main->child<Widget>("img_blacklist")
        ->onTouch(ClickServices::commClickHandler(this, &ChatScene::onBtnBlacklist));
    panel_main->child<Widget>("img_league")->onTouch(ClickServices::commClickHandler(this, &ChatScene::onBtnLeague));
    panel_main->child<Widget>("img_search")->onTouch(ClickServices::commClickHandler(this, &ChatScene::onBtnItem));
    const auto face = panel_main->child<Widget>("img_face");
    // The picker opens at the point of the touch, so this handler takes the raw event. It must
    // therefore test the hit itself: a finger that slid off the button before lifting opens
    // nothing.
    face->onTouch([this, face](const TouchEvent& event) {
        ClickServices::commClickEffect(event);
        if (event.phase == TouchPhase::Ended && face->hitTest(event.pos)) onBtnFace(event);
    });
    const auto voice = panel_main->child<Widget>("panel_voice");
    // The phases are passed on unfiltered, because pressing starts a recording and letting go ends
    // it.
    voice->onTouch([this](const TouchEvent& event) { onBtnVoice(event); });
    // The gate only decides whether the button is seen. Whether voice chat is switched on in the
    // configuration is asked at each press.
    voice->visible(!FeatureGates::isFunctionClose("VOICE"));
    text_input = EditBox::convertTextField(panel_main->child<TextField>("input_msg"), {},
                                           ISLEFT() ? Align::Left : Align::Center);

    runtime().scheduler.after(
        this, kLightDelay, [voice] { helper::component::addAnimation(voice->child("img_voice"), "voice_btn_light"); });
}

void ChatScene::onEnter() {
    Layer::onEnter();
    helper::logic::addMapSprite(this, "office_bg.jpg", {.full_screen = true});
    // Tabs count from 1, so entry 0 of the per-tab arrays stays unused.
    for (int tab = 1; tab <= chat::kTabCount; ++tab) {
        const auto channel = chat::channelOf(tab);
        // Noted before the channel is followed, so that lines already in the session when the
        // scene opens raise no hint.
        newest_seen[tab] = state::chat().newest(channel);
        follow(state::chat().channelChanged(channel), Owner(this), [this, tab] { onLinesChanged(tab); });
    }
    follow(state::friends().changed, this, &ChatScene::dropPlayerPickers);
    // From now on the voice session can reach this scene through its VoiceScene overrides; onExit
    // takes the registration back.
    voiceChat().CppSetChatScene(this);
    tabs->selectTab(chat::system_tab);
    // Comes after the default selection, since it selects the private tab itself; the other way
    // round, the system tab would replace it.
    if (args.start_private_obj) onAddPrivate(args.start_private_obj->hero_id, args.start_private_obj->name);
}

void ChatScene::onExit() {
    // A recording under way is dropped, and the music that it paused plays again.
    if (recording_for) stopRecording(false);
    // Cleared in every case, recording or not, so that the voice session does not keep a scene
    // that has left.
    voiceChat().CppSetChatScene();
    voiceKit().SDKRegister_stopPlay();
    // The side panels stand on the scene above the chat, and go when it goes.
    const auto drop = [](auto& panel) {
        if (panel) panel->removeFromParent();
        panel = nullptr;
    };
    drop(chat_friends);
    drop(chat_blacklist);
    drop(chat_leagues);
    drop(chat_items);
    drop(chat_faces);
    Layer::onExit();
}

void ChatScene::onBack() {
    // The conditional mixes a temporary with a member, so it yields a new string, whose life the
    // reference extends to the end of the method.
    const auto& back = args.back_scene.empty() ? std::string("MainScene") : args.back_scene;
    // Over these two the chat is only a layer, so taking it away is enough. In the other cases a
    // scene is entered in its place.
    if (back == "TeamPassScene" || back == "IndianaScene") return removeFromParent();
    // Entered with arguments rather than by its bare name, because the name alone could not say
    // which tab to open.
    if (back == LeagueArgs::kScreen) {
        Router::enterScene(LeagueArgs{LeagueArgs::Tab{2}}, crossFade());
        return;
    }
    Router::enterScene(back, crossFade());
}

void ChatScene::onTabChanged(int tab) {
    // Set first, because onLinesChanged compares against it to decide whether a tab needs a hint.
    tab_index = tab;
    if (const auto button = tabs->getTabButton(tab)) {
        // Found by the name that markTab gives it. Once it is gone, the next line to reach this
        // tab while hidden can set a new one.
        if (const auto hint = button->child("msg_hint")) hint->removeFromParent();
    }
    getTabContent(tab)->onTabShow();
}

void ChatScene::onTabCreate(int tab) {
    getTabContent(tab);
}

// Whoever asks first causes the list to be made: the tab control, an arriving line or a new
// private partner. Later calls get the same one.
Ref<ChatContent> ChatScene::getTabContent(int tab) {
    if (!contents[tab]) createTabContent(tab);
    return contents[tab];
}

void ChatScene::createTabContent(int tab) {
    // The list only reports what was tapped in a line; the requests and scene changes that follow
    // are made here.
    ChatLinks links{
        .onShowItem = handler(this, &ChatScene::onShowItem),
        .onLeagueMeet = handler(this, &ChatScene::onLeagueMeet),
        .onTeamInvite = handler(this, &ChatScene::onTeamInvite),
        .onLeagueInvite = handler(this, &ChatScene::onLeagueInvite),
        .onGunGroupView = handler(this, &ChatScene::onGunGroupView),
        .onSender =
            owned(this, [this](Vec2 point, const ChatReceiveMsg& line) { playerMenu()->popForNode(point, line); }),
    };
    // Stored before it is handed to the tab control, so that a call back into getTabContent would
    // find it and not make a second one.
    contents[tab] = make<ChatContent>(chat::channelOf(tab), main_node.get(), std::move(links));
    tabs->setTabContent(tab, contents[tab]);
}

// Made at its first use, and kept hidden between uses.
Ref<ChatMenu> ChatScene::playerMenu() {
    if (!chat_menu) {
        chat_menu = make<ChatMenu>(
            main_node->child<Widget>("panel_menu"),
            ChatMenu::Sends{befriend.through(), invite.through(), blacklist.through()},
            owned(this, [this](int hero_id, const std::string& partner) { onAddPrivate(hero_id, partner); }));
        chat_menu->hide();
        addChild(chat_menu, kMenuZ);
    }
    return chat_menu;
}

// Reads the array directly, so that merely asking for the partner does not create the private tab.
// Without that tab there is no partner, and targetOf then gives no target.
std::optional<std::string> ChatScene::privatePartner() {
    return contents[chat::private_tab] ? contents[chat::private_tab]->getCurPrivateName() : std::nullopt;
}

void ChatScene::onAddPrivate(int hero_id, const std::string& partner) {
    // The partner is added before the tab is selected, so the tab already holds him when it is
    // shown.
    getTabContent(chat::private_tab)->addPrivateTarget(hero_id, partner, true);
    tabs->selectTab(chat::private_tab);
}

void ChatScene::onBtnSend() {
    doSend(chat::targetOf(tab_index, privatePartner()));
}

void ChatScene::doSend(const std::optional<chat::Target>& target, const ItemInfo* item,
                       const std::optional<chat::Voice>& voice) {
    // Whole seconds count: 999 ms gives 0 and is dropped, 1000 ms passes. buildMessage tests the
    // same, but here it comes before the message and the tab change below, so a recording that is
    // too short causes neither.
    if (voice && voice->milliseconds / 1000 < 1) return;
    if (!target) return helper::pop::message(LANG("CHAT_NO_PRIVATE_TARGET"));
    // A send from the system tab goes to the world, which is then shown, though the box held nothing to send. A voice
    // keeps the channel of its recording's start, and shows the world when it was recorded there from the system tab.
    if (tab_index == chat::system_tab && target->channel == CHAT_CHANNEL_WORLD) tabs->selectTab(chat::world_tab);
    // Whatever stands in the box goes along with an item or a voice too, and is cleared with it.
    // With an empty box and neither of them no request results, and the box is left alone.
    const auto request = chat::buildMessage(*target, text_input->getString(), item, voice);
    if (!request) return;
    send_line.send(*request);
    text_input->setString("");
}

void ChatScene::onLinesChanged(int tab) {
    // The private channel changes also when a partner is listed, which is no line to hint at.
    const auto newest = state::chat().newest(chat::channelOf(tab));
    if (newest == newest_seen[tab]) return;
    // Updated before the list is made, so a repeated notice of the same line ends at the check
    // above.
    newest_seen[tab] = newest;
    // The tab's list is made hidden, from the session's lines, if it is not there yet.
    getTabContent(tab);
    if (tab != tab_index) markTab(tab);
}

void ChatScene::markTab(int tab) {
    const auto button = tabs->getTabButton(tab);
    // One hint per button is enough: further lines add none while it is there.
    if (!button || button->child("msg_hint")) return;
    const auto hint = make<Sprite>("ui/public/has_message.png");
    hint->name("msg_hint");
    hint->pos(Vec2(button->size().width, button->size().height) + kHintOffset);
    // Runs without end, and stops when onTabChanged removes the sprite.
    hint->run(act::forever(act::sequence({act::scaleTo(kHintSeconds, kHintSmall), act::scaleTo(kHintSeconds, 1)})));
    button->addChild(hint);
}

// The picker outlives its closing and is shown again on the next press, unless dropPlayerPickers
// has let go of it meanwhile; then a new one is made.
void ChatScene::onBtnFriend() {
    if (!chat_friends) {
        chat_friends = Router::openPopup<ChatPlayers>(
            owned(this, [this](const ChatPlayer& player) { onAddPrivate(player.hero_id, player.name); }),
            ChatPlayers::Kind::Friend);
        return;
    }
    chat_friends->effectShow();
}

void ChatScene::onBtnBlacklist() {
    if (!chat_blacklist) {
        // The callback is empty: unlike the friend and league lists, a choice in this one does not
        // open a private chat.
        chat_blacklist = Router::openPopup<ChatPlayers>(ChatPlayers::Callback{}, ChatPlayers::Kind::Blacklist);
        return;
    }
    chat_blacklist->effectShow();
}

void ChatScene::onBtnLeague() {
    // An id of 0 stands for no league. It is asked at each press, before a kept picker is shown
    // again, so a player who has left his league gets the message and not the old list.
    if (state::player().league_id() == 0) return helper::pop::message(LANG("NOT_IN_LEAGUE"));
    if (!chat_leagues) {
        chat_leagues = Router::openPopup<ChatPlayers>(
            owned(this, [this](const ChatPlayer& player) { onAddPrivate(player.hero_id, player.name); }),
            ChatPlayers::Kind::League);
        return;
    }
    chat_leagues->effectShow();
}

// Runs on each change of the friends and after a blacklist reply. The league picker is not touched
// and stays until the scene exits.
void ChatScene::dropPlayerPickers() {
    // One in use follows the friends with its choice; a closed one is made afresh and asks for them when it opens.
    for (auto* picker : {&chat_friends, &chat_blacklist}) {
        if (*picker && (*picker)->visible()) continue;
        if (*picker) (*picker)->removeFromParent();
        *picker = nullptr;
    }
}

void ChatScene::onBtnItem() {
    if (!chat_items) {
        // The target is worked out when an item is picked, not when the bag opens, so a tab or
        // partner changed in between counts.
        chat_items = Router::openPopup<ChatItems>(
            owned(this, [this](const ItemInfo& item) { doSend(chat::targetOf(tab_index, privatePartner()), &item); }));
        return;
    }
    chat_items->effectShow();
}

void ChatScene::onBtnFace(const TouchEvent& event) {
    const auto add_face = [this](int face) {
        // Appends the face as a slash and at least two digits: with "hi" in the box, face 7 gives
        // "hi/07" and face 12 gives "hi/12".
        text_input->setString(fmt::format("{}/{:02}", text_input->getString(), face));
    };
    // Made anew at each press, unlike the other pickers, because its place depends on where the
    // finger was.
    chat_faces = Router::openPopup<ChatFaces>(owned(this, add_face), event.pos);
}

void ChatScene::onBtnVoice(const TouchEvent& event) {
    ClickServices::commClickEffect(event);
    if (event.phase == TouchPhase::Began) {
        // Both refusals come before recording_for is set, so letting go after a refused press does
        // nothing.
        if (!config().game.VOICE_CHAT) return helper::pop::message(LANG("MODULE_NOT_OPEN"));
        const auto target = chat::targetOf(tab_index, privatePartner());
        if (!target) return helper::pop::message(LANG("CHAT_NO_PRIVATE_TARGET"));
        // Serves as the target and also as the sign that a recording is under way, which the
        // release and onExit check.
        recording_for = target;
        helper::music::pauseMusic();
        // Clears what an earlier press may have left, so that only one child bears this name when
        // removeTeXiao looks for it.
        if (const auto old = child(kRecordAnimation)) old->removeFromParent();
        const auto effect = helper::component::addAnimation(this, "voice_record", {.z = kRecordZ});
        effect->name(kRecordAnimation);
        // A voice message still playing is stopped before the recording begins.
        voiceKit().SDKRegister_stopPlay();
        voiceKit().SDKRegister_startRecord();
    } else if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
        // A cancelled touch counts like a release: the recording stops and may still be sent.
        if (recording_for) stopRecording(true);
    }
}

// With send set, recording_for is kept, because the finished voice arrives later through
// sendVoice, which needs it.
void ChatScene::stopRecording(bool send) {
    if (!send) {
        // The kit still answers, but no scene is registered to send it.
        recording_for.reset();
        voiceChat().CppSetChatScene();
    }
    voiceKit().SDKRegister_stopRecord();
    removeTeXiao();
}

// Can run more than once for a recording, from stopRecording and through the VoiceScene interface,
// so a missing animation is simply passed over.
void ChatScene::removeTeXiao() {
    helper::music::resumeMusic();
    if (const auto effect = child(kRecordAnimation)) effect->removeFromParent();
}

void ChatScene::sendVoice(int milliseconds, const std::string& url) {
    // Emptied as it is read, so one recording is sent at most once, and onExit no longer takes it
    // for one under way. A call without a recording ends here.
    const auto target = std::exchange(recording_for, std::nullopt);
    if (!target) return;
    doSend(target, nullptr, chat::Voice{milliseconds, url});
}

// Unlike the other links, this one ignores args.avoid_link: it only opens a pop-up through the
// reply to item_info.
void ChatScene::onShowItem(std::int64_t owner, std::int64_t stack_id) {
    AccountIDInt64ID request;
    request.set_account_id(owner);
    request.set_id(stack_id);
    item_info.send(request);
}

void ChatScene::onLeagueMeet() {
    if (args.avoid_link) return;
    Router::enterScene(LeagueActivityArgs{}, fade());
}

void ChatScene::onTeamInvite(const ChatReceiveMsg& line) {
    if (args.avoid_link) return;
    // The cast narrows the link's value to the 32-bit id that this request carries.
    table_info.send(PROTO<Base_pb::Int32ID>(static_cast<std::int32_t>(line.link_value())));
}

void ChatScene::onLeagueInvite(const ChatReceiveMsg& line) {
    if (args.avoid_link) return;
    league_apply.send(PROTO<Base_pb::Int64ID>(line.link_value()));
}

void ChatScene::onGunGroupView(const ChatReceiveMsg& line) {
    if (args.avoid_link) return;
    Router::openPopup(GunGroupArgs{.id = line.link_value(), .account_id = line.from_id()});
}

void ChatScene::onTableInfoResp(const TableSimpleInfo& info) {
    // Kept in a member because the join may wait for a password, by which time this reply is gone.
    target_table_id = info.table_id();
    // A full room ends the matter without a message: 4 of 4 stops here, 3 of 4 goes on.
    if (info.player_num() >= info.max_players()) return;
    // The room's scene must be able to open before the room is joined, or the player would sit in it unseen.
    if (!FeatureGates::isModuleOpen(Module::PASS_NIGHTMARE)) return;
    if (!screens().has(TeamPassArgs::kScreen)) return helper::pop::message(LANG("MODULE_NOT_OPEN"));
    if (!info.have_password()) return joinRoom("");
    helper::pop::input(LANG("TEAM_PASS_WORD_NOTICE"),
                       {owned(this, [this](const std::string& password) { joinRoom(password); }), LANG("LEAGUE_SURE")},
                       {{}, LANG("LEAGUE_CANCEL")});
}

void ChatScene::joinRoom(const std::string& password) {
    table_join.send(team_rooms::joinRequest(target_table_id, password));
}

void ChatScene::onTableJoinResp(const TableTeamInfo& room) {
    // The room is copied into shared storage, since the reply is only lent to this call while the
    // arguments travel on to the next screen.
    Router::moduleOpen(Module::PASS_NIGHTMARE, TeamPassArgs{.room = std::make_shared<TableTeamInfo>(room)});
}

}  // namespace korvane
