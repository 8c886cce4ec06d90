/*
 * Builds the information tab and the log pop-up of the guild, along with the small helpers that
 * the hub's tabs share. The tab binds its labels to the shared guild record once, when it is made,
 * and they are worked out again on the record's change signal; what depends on the player's
 * position is set by enter() instead. Leaving and editing the notice are not sent from here: the
 * tab passes on the answers it was given by the hub. The log asks for its lines on entering and
 * fills its list from the reply.
 */
#include "app/module/league/LeagueViews.h"

#include <ctime>
#include <utility>

#include "app/component/BoundText.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/module/league/LeaguePops.h"
#include "app/module/league/LeagueTabs.h"
#include "app/net/MsgHelper.h"
#include "app/text/Markup.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace league_tabs;
using LogicMsg_pb::LEAGUE_POS_COMMON;

constexpr double kFade = 0.3;
constexpr double kLogFont = 20;
constexpr double kGlintPause = 10;

}  // namespace

namespace league_tabs {

const LogicMsg_pb::PlayerInfo& player() {
    return state::player().getPlayerInfo();
}

Transition fade() {
    return {Transition::Kind::CrossFade, kFade};
}

// The node has to be a Widget, as the touch handler is set through that type. An action that
// captures `this` needs the same object as its owner, since the owner's life is what limits the
// calls.
void bind(Ref<Node> node, Owner owner, std::function<void()> action) {
    node.as<Widget>()->onTouch(
        ClickServices::commClickHandler(std::move(owner), [action = std::move(action)](Ref<Widget>) { action(); }));
}

// The view takes the layout's size, replacing the one it had. With the anchor at {0, 0}, position
// {0, 0} puts the layout's corner, not its middle, on the view's corner. The returned root is
// where callers look up their child nodes.
Ref<Panel> place(Panel& view, std::string_view file) {
    const auto root = Layouts::loadJson(file);
    view.size(root->size());
    root->anchor({0, 0}).pos({0, 0});
    view.addChild(root);
    return root;
}

}  // namespace league_tabs

// An id of 0 is what a protobuf record holds before it is filled. Without the first test, an empty
// guild record and an empty player record would match, and the player would pass for the head.
bool isHead(const LogicMsg_pb::LeagueInfo& info) {
    return info.account_id() != 0 && info.account_id() == player().account_id();
}

std::string noticeText(const std::string& notice) {
    return notice.empty() ? LANG("LEAGUE_NOTICE_NONE") : literal(notice);
}

// Both branches run the same answer, and only the wording differs. The second button carries an
// empty answer, so declining leaves everything as it was.
void confirmLeave(const Answer<void()>& leave, bool head) {
    if (head) {
        helper::pop::alert(LANG("LEAGUE_QUIT_SURE2"), {leave, LANG("LEAGUE_DISSOLUTION")},
                           {{}, LANG("LEAGUE_NOT_DISSOLUTION")});
    } else {
        helper::pop::alert(LANG("LEAGUE_QUIT_SURE"), {leave, LANG("LEAGUE_SURE")}, {{}, LANG("LEAGUE_CANCEL")});
    }
}

// The information tab.

LeagueInfo::LeagueInfo(HubAnswers hub)
    : hub(std::move(hub)),
      invite_all(this, LEAGUE_INVITE_ALL, [] { helper::pop::message(LANG("FRIEND_RECRUIT_SUCC")); }) {
    name("LeagueInfo");
    root = place(*this, "LeagueInfo.csb");
    // Each glint plays, stays as it ended for a while and plays again.
    const helper::component::AnimationPlace glint{.play = {.pause = kGlintPause, .show_in_pause = true}};
    helper::component::addAnimation(root->child("info_bg/Panel_9"), "league_info_floor", glint)->name("glint");
    helper::component::addAnimation(root->child("info_bg/Image_32"), "league_info_top", glint)->name("glint");
    // Bound here and not in enter(), which runs at each showing and would bind the same labels
    // over again.
    bindLabels();
    enter();
}

void LeagueInfo::enter() {
    const auto bg = root->child("info_bg");
    // Any position but the common one counts as an officer, so these two buttons are hidden from
    // common members only.
    const bool officer = player().league_pos() != LEAGUE_POS_COMMON;
    bg->child("btn_change")->visible(officer);
    bg->child("btn_recruit")->visible(officer);
    // The editor starts with the notice as it stands, so that confirming it unchanged keeps it.
    bind(bg->child("btn_change"), Owner(this),
         [this] { Router::openPopup<LeagueChange>(state::league().guild().notice(), hub.set_notice); });
    bind(bg->child("btn_recruit"), Owner(this), [this] { invite_all.send(); });
    // Read once per showing and captured by the handler below, so the button's label and the
    // question it asks agree. A change of head shows here at the next enter().
    const bool head = isHead(state::league().guild());
    root->child<Text>("btn/manage/txt")->setRich(LANG(head ? "LEAGUE_BTN_QUIT2" : "LEAGUE_BTN_QUIT"));
    bind(root->child("btn/manage"), Owner(this), [this, head] { confirmLeave(hub.leave, head); });
    bind(root->child("btn/store"), Owner(this), [] { helper::links::toShopLeague(); });
    // The ranking is told to come back to the hub's own screen.
    bind(root->child("btn/rank"), Owner(this),
         [] { Router::enterScene(RankArgs{.back_scene = LeagueArgs::kScreen}, fade()); });
    bind(root->child("btn/log"), Owner(this), [] { Router::openPopup<LeagueLog>(); });
}

// The bindings hold a reference to the guild record, not a copy, and so read its current values at
// each change. This relies on guild() handing out the same object for as long as the labels live.
void LeagueInfo::bindLabels() {
    auto& league = state::league();
    const auto& guild = league.guild();
    const auto bg = root->child("info_bg");
    bindText(bg->child<Text>("txt_name"), league.changed, [&guild] { return literal(guild.name()); });
    bindText(bg->child<Text>("txt_level"), league.changed, [&guild] {
        return LANG("LEAGUE_LEVEL", {{"level", guild.level()}});
    });
    bindText(bg->child<Text>("info/txt_name"), league.changed, [&guild] {
        return LANG("LEAGUE_LEADER", {{"name", literal(guild.head_name())}});
    });
    bindText(bg->child<Text>("info/txt_count"), league.changed, [&guild] {
        return LANG("LEAGUE_COUNT_2", {{"now", guild.member_count()}, {"max", guild.member_max()}});
    });
    bindText(bg->child<Text>("txt_notice"), league.changed, [&guild] { return noticeText(guild.notice()); });
}

// The log.

LeagueLog::LeagueLog() : PopupLayer({.closable = true}), request(this, LEAGUE_LOG_LIST, &LeagueLog::onList) {
    name("LeagueLog");
    root = Layouts::loadJson(*this, "LeagueLog.csb");
    root->child<Widget>("bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(root->child("bg"));
}

// The request goes out at each entering, after the base class has done its own part.
void LeagueLog::onEnter() {
    PopupLayer::onEnter();
    request.send(PROTO<Base_pb::Int32ID>(LogicMsg_pb::LEAGUE_LOG_TYPE_COMMON));
}

// A time of 9:05:03 gives "<o>[09:05:03] <w>" followed by the message. localtime_r fills the local
// structure here, where localtime would use a shared one.
std::string LeagueLog::formatLine(const LogicMsg_pb::LeagueLog& log) {
    const std::time_t time = log.log_time();
    std::tm local{};
    localtime_r(&time, &local);
    // The clock takes eight characters and the closing null, which leaves room to spare.
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return "<o>[" + std::string(clock) + "] <w>" + log.msg();
}

void LeagueLog::onList(const LogicMsg_pb::LeagueLogList& list) {
    const auto view = root->child<ListView>("bg/listview");
    // Emptied first, so that a further reply replaces the lines instead of adding to them.
    view->removeAllItems();
    const RichTextOptions options{.font_size = kLogFont, .content_size = Size(view->size().width - 20, 0)};
    for (const auto& log : list.list()) view->pushItem(make<RichText>(formatLine(log), options));
}

}  // namespace korvane
