#include "app/module/main/MainMessage.h"

#include "app/MyApp.h"
#include "app/component/ChatText.h"
#include "app/config/Lang.h"
#include "app/global/FriendManager.h"
#include "app/global/GlobalObj.h"
#include "app/module/main/EventButtons.h"
#include "app/module/main/MainLayout.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

constexpr double kTickerWidth = 330;
constexpr double kTickerPadding = 12;
constexpr double kTickerSeconds = 5;

}  // namespace

MainMessage::MainMessage(Ref<Node> main_node, Ref<MainLayout> layout)
    : main_node(main_node), layout(std::move(layout)), avator(main_node) {}

void MainMessage::addListens() {
    auto& net = app().net();
    net.addListen(GameCmd_pb::CHAT_RECEIVE_MSG, this, &MainMessage::onChatReceiveResp);
    net.addListen(GameCmd_pb::PLAYER_INFO_CHANGE_NOTIFY, this, &MainMessage::playerInfoNotify);
    net.addListen(GameCmd_pb::VIP_CHANGE_NOTIFY, this, &MainMessage::vipChangeNotify);
    net.addListen(GameCmd_pb::PLAYER_SET_AVATAR, this, &MainMessage::changeAvatorResp);
    net.addListen(GameCmd_pb::ACTIVE_BTN_NOTIFY, this, &MainMessage::activeBtnNotify);
    net.addListen(GameCmd_pb::ACTIVE_BTN_NOTIFY_SINGLE, this, &MainMessage::activeBtnNotify);
    net.addListen(GameCmd_pb::PLAYER_CHANGE_NAME, this, &MainMessage::changeNameResp);
}

void MainMessage::playerInfoNotify(const Reply& reply) {
    if (!reply.failed()) avator.showLevelAndPower();
}

void MainMessage::vipChangeNotify(const Reply& reply) {
    if (!reply.failed()) avator.showVip();
}

void MainMessage::changeAvatorResp(const Reply& reply) {
    if (!reply.failed()) avator.showAvator();
}

void MainMessage::changeNameResp(const Reply& reply) {
    if (const auto name = RESP<Base_pb::StringKey>(reply, OnError::Ignore)) avator.showName(name->key());
}

void MainMessage::activeBtnNotify(const Reply& reply) {
    if (reply.failed()) return;
    EventButtons(main_node).setActivityBtnStatus();
    layout->topLayout(true);
    layout->rightLayout(true);
}

void MainMessage::onChatReceiveResp(const Reply& reply) {
    const auto message = RESP<LogicMsg_pb::ChatReceiveMsg>(reply, OnError::Ignore);
    if (!message || global().friends().isBlack(message->from_id())) return;
    auto text = message->msg();
    if (message->has_voice_msg()) text += LANG("CHAT_VOICE_ALTERNATE");
    showInTicker(chat::createRich(text, message->from_name()));
}

void MainMessage::showInTicker(Ref<Node> line) const {
    const auto ticker = main_node->child("img_chat_bg");
    const double height = ticker->size().height;
    // The sender's markup can break the line or enlarge it.
    if (line->size().height > height) line->scale(height / line->size().height);
    ticker->size(std::max(kTickerWidth, line->box().width + 2 * kTickerPadding), height).removeAllChildren();
    line->anchor(0, 0.5).pos(kTickerPadding, height / 2).addTo(ticker);
    ticker->stop().run(act::sequence({act::fadeIn(0.2), act::delay(kTickerSeconds), act::fadeOut(0.3)}));
}

}  // namespace korvane
