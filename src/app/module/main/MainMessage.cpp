/*
 * Redraws parts of the city's screen when shared state reports a change: a new chat line goes to
 * the ticker, a changed player record to the avatar panel, and changed event buttons to the
 * layout. Nothing is followed until addListens is called.
 */
#include "app/module/main/MainMessage.h"

#include "app/component/ChatText.h"
#include "app/config/Lang.h"
#include "app/global/ChatManager.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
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
    // Read before the chat is followed, so that a line which was there when the city came up is
    // not shown as new.
    ticked = state::chat().newest();
    follow(state::chat().changed, this, &MainMessage::onChatReceiveResp);
    follow(state::player().changed, this, &MainMessage::showPlayer);
    follow(state::comm().buttons_changed, this, &MainMessage::activeBtnNotify);
}

void MainMessage::showPlayer() {
    avator.showAll();
}

void MainMessage::activeBtnNotify() {
    EventButtons(main_node).setActivityBtnStatus();
    // The buttons' status is set first, because the layout closes up only those that show.
    layout->topLayout(true);
    layout->rightLayout(true);
}

void MainMessage::onChatReceiveResp() {
    // A partner listed is no line, and a line is shown once.
    const auto newest = state::chat().newest();
    if (!newest || newest == ticked) return;
    ticked = newest;
    const auto& message = *newest;
    const auto linked = chat::itemLinkOf(message);
    // A linked item brings its own words in place of the message's, and its link is appended after
    // them.
    const auto line =
        chat::createRich(linked ? linked->words : message.msg(), message.from_name(), {}, chat::writerOf(message));
    if (linked) line->pushText(linked->link);
    if (message.has_voice_msg()) line->pushText(LANG("CHAT_VOICE_ALTERNATE"));
    showInTicker(line);
}

void MainMessage::showInTicker(Ref<Node> line) const {
    const auto ticker = main_node->child("img_chat_bg");
    const double height = ticker->size().height;
    // The sender's markup can break the line or enlarge it.
    if (line->size().height > height) line->scale(height / line->size().height);
    ticker->size(std::max(kTickerWidth, line->box().width + 2 * kTickerPadding), height).removeAllChildren();
    line->anchor(0, 0.5).pos(kTickerPadding, height / 2).addTo(ticker);
    // Ending the earlier run gives a line that arrives mid-display its own full five seconds.
    ticker->stop().run(act::sequence({act::fadeIn(0.2), act::delay(kTickerSeconds), act::fadeOut(0.3)}));
}

}  // namespace korvane
