/*
 * Lists friends, blacklisted players or guild members in one popup, with one row selected for the
 * OK button. The first onEnter sends the request for the list. Friends and blacklist go through
 * the session's friend state, whose changes call showFriends, while guild members go straight from
 * the reply into the rows. Both ways end in showRows, which keeps the selection valid by account
 * id. OK passes the selected player to the callback, or in the blacklist asks the server to remove
 * him.
 */
#include "app/module/chat/ChatPlayers.h"

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/global/FriendManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr double kPopSeconds = 0.2;
constexpr double kAvatorScale = 0.9;
constexpr double kBlinkSeconds = 0.5;

ChatPlayer rowOf(const LogicMsg_pb::PlayerSimpleInfo& card) {
    return {card.hero_id(), card.name(), card.account_id(), card};
}

}  // namespace

ChatPlayers::ChatPlayers(Callback given, Kind kind)
    : PopupLayer({.closable = true}),
      callback(std::move(given)),
      list_type(kind),
      friend_list(this, FRIEND_LIST, [this](const LogicMsg_pb::FriendInfoList& list) { onFriendList(list); },
                  {.block = true}),
      member_list(this, LEAGUE_MEMBER_LIST, [this](const LogicMsg_pb::LeagueMemberList& list) { onMemberList(list); },
                  {.block = true}),
      remove(this, FRIEND_DELETE) {
    name(kind == Kind::Friend ? "ChatFriends" : kind == Kind::Blacklist ? "ChatBlacklist" : "ChatLeagues");
    const auto root = Layouts::loadJson(*this, "ChatPop.csb");
    panel = root->child<Widget>("img_bg");
    panel->child<Text>("label_title")
        ->text(LANG(kind == Kind::Friend      ? "CHAT_SELECT_FRIEND"
                    : kind == Kind::Blacklist ? "CHAT_SELECT_BALCKLIST"
                                              : "CHAT_SELECT_MEMBER"));
    // The layout is shared with the item picker, whose grid goes and whose list stays.
    panel->removeChild("scrollview");
    // Until showRows has run, an empty list only means that nothing has come yet, so the hint
    // stays hidden.
    panel->child("empty_hint")->hide();
    if (kind == Kind::Blacklist) panel->child<Button>("btn_ok")->title(LANG("CHAT_REMOVE"));
    panel->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &ChatPlayers::onBtnOk));
    panel->child<Widget>("btn_close")->onTouch(ClickServices::commClickHandler(this, &ChatPlayers::close));
    listview = Rows::inPlaceOf(
        panel->child<ScrollView>("listview"), panel->child<Widget>("player_template"),
        [this](Widget& row, const ChatPlayer& player, int) {
            const auto& card = player.card;
            row.child<Image>("frame/img_avator")->texture(helper::logic::getHeroHalf(card.hero_id()));
            row.child("frame/img_avator")->scale(kAvatorScale);
            row.child<Text>("label_name")->setRich(literal(card.name()));
            row.child<Text>("label_league")
                ->setRich(card.league_name().empty() ? ""
                                                     : LANG("BELONG_LEAGUE", {{"name", literal(card.league_name())}}));
            const auto now = state::comm().serverTime();
            row.child<Text>("label_time")
                ->setRich(helper::logic::formatLastLogin(card.is_online() == 1, now - card.logout_time()));
            const bool selected = cur_data == player.account_id;
            const auto frame = row.child<Node>("player_select");
            frame->visible(selected);
            // The frame may still be blinking from an earlier fill. Stopping it can leave it half
            // faded, so it gets its full opacity back before a new blink starts.
            frame->stop().opacity(255);
            if (selected) {
                frame->run(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
            }
        });
    listview->onTap([this](const ChatPlayer& player, int) { select(player.account_id); });
}

void ChatPlayers::onEnter() {
    PopupLayer::onEnter();
    // std::exchange sets the flag and returns its old value, so only the first entry goes on;
    // later ones neither ask nor follow again.
    if (std::exchange(asked, true)) return;
    if (list_type == Kind::League) {
        member_list.send(PROTO<Base_pb::Int64IDValue>(state::player().league_id(), 0));
    } else {
        // The picker follows the friends before it asks for them, so a change that the reply
        // brings reaches showFriends.
        follow(state::friends().changed, this, &ChatPlayers::showFriends);
        friend_list.send(PROTO<Base_pb::Int32Value>(0));
    }
}

void ChatPlayers::effectShow() {
    show();
    panel->scale(0).stop().run(act::ease(act::scaleTo(kPopSeconds, 1), easing::backOut));
}

void ChatPlayers::close() {
    hide();
}

void ChatPlayers::onFriendList(const LogicMsg_pb::FriendInfoList& list) {
    // No rows are built here: the list goes into the session's state, and showFriends reads it
    // from there.
    state::friends().setData(list);
    listview->jumpToPercent(0);
}

void ChatPlayers::showFriends() {
    const auto self = state::player().account_id();
    std::vector<ChatPlayer> rows;
    for (const auto& entry : list_type == Kind::Friend ? state::friends().friends() : state::friends().blacklist()) {
        // The player's own entry is left out, as it is among guild members.
        if (entry->info().account_id() != self) rows.push_back(rowOf(entry->info()));
    }
    showRows(std::move(rows));
}

void ChatPlayers::onMemberList(const LogicMsg_pb::LeagueMemberList& list) {
    const auto self = state::player().account_id();
    std::vector<ChatPlayer> rows;
    for (const auto& member : list.list()) {
        if (member.info().account_id() != self) rows.push_back(rowOf(member.info()));
    }
    showRows(std::move(rows));
    listview->jumpToPercent(0);
}

void ChatPlayers::showRows(std::vector<ChatPlayer> rows) {
    const auto picked = [&](std::int64_t id) {
        return std::ranges::find(rows, id, &ChatPlayer::account_id) != rows.end();
    };
    // A selection that is still among the new rows is kept, even if its place has changed.
    if (!cur_data || !picked(*cur_data)) {
        // A chosen player who is gone passes the choice to the row now at his place, or to the last one.
        const auto was_at =
            cur_data ? listview->find([&](const ChatPlayer& player) { return player.account_id == *cur_data; })
                     : std::nullopt;
        // With A, B, C on show and B chosen, losing B selects C, now at place 1. If C was chosen
        // and goes, place 2 is cut to 1 and B is selected. Without an earlier choice the first row
        // is taken. The test for empty rows keeps the unsigned size from wrapping below zero.
        const auto place = std::min<std::size_t>(was_at.value_or(0), rows.empty() ? 0 : rows.size() - 1);
        cur_data = rows.empty() ? std::nullopt : std::optional(rows[place].account_id);
    }
    // The hint is set before the rows are moved into the list, while they can still be asked
    // whether they are empty.
    panel->child("empty_hint")->visible(rows.empty());
    listview->records(std::move(rows));
}

void ChatPlayers::select(std::optional<std::int64_t> account_id) {
    if (cur_data == account_id) return;
    cur_data = account_id;
    // Rows compare themselves with the selection while they are filled, so moving the frame takes
    // a refill.
    listview->refill();
}

void ChatPlayers::onBtnOk() {
    if (!cur_data) return;
    const auto& rows = listview->records();
    const auto chosen = std::ranges::find(rows, *cur_data, &ChatPlayer::account_id);
    // Nothing happens when the selected id has no row, and the popup stays open.
    if (chosen == rows.end()) return;
    if (list_type == Kind::Blacklist) {
        // The blacklist stays open after this, and its rows are rebuilt when the session's friends
        // change.
        remove.send(PROTO<Base_pb::Int64ID>(*cur_data), {}, panel->child<Widget>("btn_ok"));
        return;
    }
    // The row is copied first, because the iterator points into the list's own records and the
    // callback may lead to new ones.
    const auto player = *chosen;
    close();
    if (callback) callback(player);
}

}  // namespace korvane
