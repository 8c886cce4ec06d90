// The guild hub's members tab, and the menu of what the player may do to a member.

#include <utility>

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/OtherArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/league/LeaguePops.h"
#include "app/module/league/LeagueTabs.h"
#include "app/module/league/LeagueViews.h"
#include "app/net/MsgHelper.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace league_tabs;
using LogicMsg_pb::LEAGUE_POS_COMMON;
using LogicMsg_pb::LEAGUE_POS_HEAD;
using LogicMsg_pb::LEAGUE_POS_VICE_HEAD;

// Distance from the world position of a tapped row's origin to the point where its menu is
// anchored.
constexpr Vec2 kDetailOffset{500, 21};
constexpr int kFriendType = 1;
constexpr double kMenuSeconds = 0.2;

}  // namespace

// Keeps the list to one head when a record names a new one. If A is head and the record makes B
// head, A becomes a common member and B takes the record's fields, whatever their order in the
// list. A record with another position demotes nobody, and one for an account not in the list
// merges nowhere.
void LeagueStaff::applyPosition(std::vector<Member>& members, const LogicMsg_pb::LeagueMemberInfo& record) {
    for (auto& entry : members) {
        if (record.pos() == LEAGUE_POS_HEAD && entry.member().pos() == LEAGUE_POS_HEAD) {
            entry.mutable_member()->set_pos(LEAGUE_POS_COMMON);
        }
        // The merge has to follow the demotion: a record for the member who is already head first
        // loses and then regains the position. Fields that the record does not set keep their
        // values.
        if (entry.member().account_id() == record.account_id()) entry.mutable_member()->MergeFrom(record);
    }
}

// Works from two ids, as the reply to a transfer carries no member record. The new head is tested
// first, so he stays head even if both ids are the same; entries with other ids are left alone.
void LeagueStaff::applyTransfer(std::vector<Member>& members, std::int64_t new_head, std::int64_t self) {
    for (auto& entry : members) {
        if (entry.member().account_id() == new_head)
            entry.mutable_member()->set_pos(LEAGUE_POS_HEAD);
        else if (entry.member().account_id() == self)
            entry.mutable_member()->set_pos(LEAGUE_POS_COMMON);
    }
}

// The tab owns the requests that the member menu sends, so their replies are handled here even
// when the menu has closed. A list reply replaces all the entries, whereas a change of position is
// patched into them. The list widget is built before the first request goes out, because every
// reply that redraws needs it.
LeagueStaff::LeagueStaff(HubAnswers hub)
    : hub(std::move(hub)),
      list_request(this, LEAGUE_MEMBER_LIST,
                   [this](const LogicMsg_pb::LeagueMemberList& reply) {
                       member.assign(reply.list().begin(), reply.list().end());
                       show();
                   }),
      set_pos(this, LEAGUE_SET_POS, &LeagueStaff::onPosition),
      transfer(this, LEAGUE_TRANSFER_HEAD, &LeagueStaff::onTransfer),
      kick(this, LEAGUE_KICK, [this](const Base_pb::Int64ID&) { enter(); },
           {.silent = "a refused expulsion leaves the list as it was"}),
      friend_apply(this, FRIEND_APPLY,
                   [](const LogicMsg_pb::FriendAdd&) { helper::pop::message(LANG("FRIEND_TIPS_APPLY")); }) {
    name("LeagueStaff");
    const auto root = place(*this, "LeagueStaff.csb");
    const auto model = Layouts::loadJson("LeagueStaffRow.csb")->child<Widget>("row");
    list = RecordView<Member>::inPlaceOf(
        root->child<ScrollView>("staff_bg/list"), model,
        [this](Widget& row, const Member& entry, int place) { fillRow(row, entry, place); });
    list->onTap([this](const Member& entry, int place) { onRow(entry, place); });
    // The player's own membership, as the league manager holds it, stands in his row.
    follow(state::league().changed, Owner(this), [this] { onPosition(state::league().member()); });
    enter();
}

// Asks for the members of the player's present guild; it serves both the first load and the reload
// after an expulsion.
void LeagueStaff::enter() {
    list_request.send(PROTO<Base_pb::Int64IDValue>(player().league_id(), 0));
}

void LeagueStaff::show() {
    list->records(member);
}

// Colours go by precedence: gold for the player's own row, then white for members online, then
// brown for the rest. The player counts as online whatever his card says.
void LeagueStaff::fillRow(Widget& row, const Member& entry, int place) {
    const auto& card = entry.info();
    const bool own = entry.member().account_id() == player().account_id();
    const bool online = own || card.is_online() == 1;
    // The background is clear on odd places and opaque on even ones, which stripes the list.
    row.child("bg")->opacity(place % 2 == 1 ? 0 : 255);
    // The mark goes by account id and not by place, so it stays with the member when a new list
    // puts him elsewhere. With nothing selected no row matches.
    row.child("select")->visible(selected == entry.member().account_id());
    const auto color = own ? COLOR_GOLDEN : online ? COLOR_PURE_WHITE : COLOR_GRAY_BROWN;
    const std::pair<const char*, std::string> texts[] = {
        {"name", card.name()},
        {"level", std::to_string(card.level())},
        {"power", std::to_string(card.power())},
        {"position", LANG("LEAGUE_POS" + std::to_string(entry.member().pos()))},
        {"week", std::to_string(entry.member().donation_week())},
        {"total", std::to_string(entry.member().contribution())},
    };
    // Plain labels, whose letters take the row's colour; a name is shown as it stands.
    for (const auto& [part, text] : texts) row.child<Text>(part)->text(text).color(color);
    row.child<Text>("state")->text(LANG(online ? "FRIEND_ONLINE" : "LEAGUE_OFFLINE")).color(color);
}

// The menu is opened through the router and not added to this tab here, so it has to be taken away
// by hand when the tab goes.
void LeagueStaff::onExit() {
    if (detail) detail->removeFromParent();
    detail = nullptr;
    Panel::onExit();
}

// Takes the menu away, forgets the selection and redraws so that the mark disappears. The menu
// calls this too, as its done road, and may be gone once it returns.
void LeagueStaff::closeSelect() {
    if (detail) detail->removeFromParent();
    detail = nullptr;
    selected.reset();
    if (list) show();
}

// A tap on the selected row closes its menu; a tap on another row moves the menu there. The entry
// is a copy because show() gives the list its records anew while the entry is still needed.
void LeagueStaff::onRow(Member entry, int place) {
    const auto id = entry.member().account_id();
    if (selected == id) return closeSelect();
    if (detail) detail->removeFromParent();
    selected = id;
    show();
    const auto row = list->cellAt(place);
    // Without a cell there is no point to place the menu at, so the row is marked but no menu
    // opens.
    if (!row) return;
    const auto point = row->toWorld({0, 0}) + kDetailOffset;
    // On a screen 720 high, a point at 360 or below counts as the lower half, and the menu opens
    // upwards from it.
    const bool lower = point.y <= screenSize().height / 2;
    const auto menu = Router::openPopup<MemberDetail>(
        entry, lower,
        MemberDetail::Roads{.set_pos = set_pos.through(),
                            .transfer = transfer.through(),
                            .kick = kick.through(),
                            .friend_apply = friend_apply.through(),
                            .done = handler(this, &LeagueStaff::closeSelect),
                            .leave = owned(this, [this](bool dissolve) { confirmLeave(hub.leave, dissolve); }),
                            .accuse = owned(this, [this] { openAccuse(hub.accuse); })});
    detail = menu;
    menu->pos(point);
}

// Serves both the reply to a change of position and the player's own record from the league state,
// so either source updates the rows in the same way.
void LeagueStaff::onPosition(const LogicMsg_pb::LeagueMemberInfo& record) {
    applyPosition(member, record);
    show();
}

// The reply's id is the new head. The player's own step down is not in it, so it is written to the
// league state and to his row here.
void LeagueStaff::onTransfer(const Base_pb::Int64ID& reply) {
    state::league().setPosition(LEAGUE_POS_COMMON);
    applyTransfer(member, reply.id(), player().account_id());
    show();
}

// The member menu.

MemberDetail::MemberDetail(LeagueStaff::Member shown, bool lower_half, Roads given)
    : entry(std::move(shown)), roads(std::move(given)) {
    name("MemberDetail");
    const auto root = place(*this, "LeagueStaffDetail.csb");
    const auto bg = root->child("bg");
    for (const auto* button : {"btn_quit", "btn_up", "btn_down", "btn_fire", "btn_chat", "btn_add", "btn_detail"}) {
        bg->child(button)->hide();
    }
    const auto id = entry.member().account_id();
    const bool own = id == player().account_id();
    const bool head = player().league_pos() == LEAGUE_POS_HEAD;
    const auto show = [&](const char* part) { return bg->child<Button>(part)->show(); };
    // The height of the back for the cases of three or four buttons; the player's own row needs
    // less and the head's menu more.
    double height = 195;
    if (own) {
        height = 125;
        show("btn_quit");
        bg->child<Button>("btn_quit")->title(LANG(head ? "LEAGUE_BTN_QUIT2" : "LEAGUE_BTN_QUIT"));
        // The title goes by the player's present position, the dissolve flag by the position in
        // the tapped entry.
        const bool dissolve = entry.member().pos() == LEAGUE_POS_HEAD;
        bind(bg->child("btn_quit"), Owner(this), [this, dissolve] { roads.leave(dissolve); });
    } else if (head) {
        height = 265;
        for (const auto* part : {"btn_up", "btn_down", "btn_fire", "btn_chat", "btn_add"}) show(part);
        bg->child<Button>("btn_up")->title(LANG("LEAGUE_PROMOTE"));
        bg->child<Button>("btn_down")->title(LANG("LEAGUE_DEMOTE"));
        bind(bg->child("btn_up"), Owner(this), [this] { onUp(); });
        bind(bg->child("btn_down"), Owner(this), [this] { onDown(); });
        bind(bg->child("btn_fire"), Owner(this), [this, id] {
            helper::pop::alert(LANG("LEAGUE_FIRE_SURE"),
                               {owned(roads.kick,
                                      [kick = roads.kick, done = roads.done, id] {
                                          kick.send(PROTO<Base_pb::Int64ID>(id));
                                          done();
                                      }),
                                LANG("LEAGUE_SURE")},
                               {{}, LANG("LEAGUE_CANCEL")});
        });
    } else if (entry.member().pos() == LEAGUE_POS_HEAD) {
        for (const auto* part : {"btn_up", "btn_down", "btn_chat", "btn_add"}) show(part);
        bg->child<Button>("btn_up")->title(LANG("LEAGUE_ACCUSE"));
        bg->child<Button>("btn_down")->title(LANG("LEAGUE_ACCUSE1"));
        bind(bg->child("btn_up"), Owner(this), [this] { roads.accuse(); });
        bind(bg->child("btn_down"), Owner(this), [id] {
            Router::enterScene(OtherArgs{id, LeagueArgs::kScreen}, fade());
        });
    } else {
        for (const auto* part : {"btn_up", "btn_chat", "btn_add"}) show(part);
        bg->child<Button>("btn_up")->title(LANG("LEAGUE_ACCUSE1"));
        bind(bg->child("btn_up"), Owner(this), [id] {
            Router::enterScene(OtherArgs{id, LeagueArgs::kScreen}, fade());
        });
    }
    bind(bg->child("btn_chat"), Owner(this), [this] {
        helper::links::toChat({ChatArgs::Partner{entry.info().hero_id(), entry.info().name()}, LeagueArgs::kScreen});
    });
    bind(bg->child("btn_add"), Owner(this), [this] {
        LogicMsg_pb::FriendAdd request;
        request.set_type(kFriendType);
        request.set_id(entry.member().account_id());
        request.set_name(entry.info().name());
        roads.friend_apply.send(request);
    });
    // The buttons sit in rows from the top; the back is cut to the rows in use.
    const auto back = bg->child("image_bg");
    // If the whole menu is 300 high and the back 195, the lower-half anchor is 1 - 195/300 = 0.35,
    // or 105 from the bottom, which is just where the cut back ends.
    back->size({back->size().width, height});
    // Below its row in the upper half of the screen; above it in the lower half, where the back that is cut to its
    // buttons, at the top of the menu, stands on the row.
    anchor(lower_half ? Vec2{0, 1 - height / size().height} : Vec2{0, 1});
    // btn_up, btn_down and btn_fire keep their places in every case and serve as the marks from
    // which the other two are placed, even while hidden.
    if (!own && !head) {
        // Three or four buttons: the chat and friend buttons move up beside and below the first.
        bg->child("btn_chat")->pos(bg->child("btn_fire")->pos());
        // btn_down is hidden in this case, so the chat button takes its place.
        if (entry.member().pos() != LEAGUE_POS_HEAD) bg->child("btn_chat")->pos(bg->child("btn_down")->pos());
        bg->child("btn_add")->pos(bg->child("btn_fire")->pos());
        // On the head's row btn_down is in use, so the chat button goes 180 to the right of
        // btn_fire's place, where btn_add now stands.
        if (entry.member().pos() == LEAGUE_POS_HEAD)
            bg->child("btn_chat")->pos(bg->child("btn_fire")->pos() + Vec2{180, 0});
    }
    // Grows from nothing to full size; the easing overshoots a little before it settles.
    bg->scale(0);
    bg->run(act::ease(act::scaleTo(kMenuSeconds, 1), easing::backOut));
}

// Promotes by one step: a common member becomes vice head at once, while for a vice head the next
// step is handing over the headship, which asks first. A head cannot rise further and gets a
// message.
void MemberDetail::onUp() {
    const auto pos = entry.member().pos();
    const auto id = entry.member().account_id();
    if (pos == LEAGUE_POS_HEAD) return helper::pop::message(LANG("LEAGUE_POS_UP_ERROR"));
    if (pos == LEAGUE_POS_COMMON) {
        roads.set_pos.send(PROTO<Base_pb::Int64IDValue>(id, int{LEAGUE_POS_VICE_HEAD}));
        return roads.done();
    }
    // The road is copied before done() because that takes the menu away; from there on only the
    // local copy is used, also by the alert's answer.
    const auto transfer = roads.transfer;
    roads.done();
    helper::pop::alert(
        LANG("LEAGUE_TRANSFER_SURE"),
        {owned(transfer, [transfer, id] { transfer.send(PROTO<Base_pb::Int64ID>(id)); }), LANG("LEAGUE_SURE")},
        {{}, LANG("LEAGUE_CANCEL")});
}

// Only a vice head can be lowered, to common member. The request goes out before done(), as the
// menu's own fields should not be needed after it.
void MemberDetail::onDown() {
    if (entry.member().pos() != LEAGUE_POS_VICE_HEAD) return helper::pop::message(LANG("LEAGUE_POS_DOWN_ERROR"));
    roads.set_pos.send(PROTO<Base_pb::Int64IDValue>(entry.member().account_id(), int{LEAGUE_POS_COMMON}));
    roads.done();
}

// A player who has already voted in a running vote gets the count for and against. If no vote is
// running, or he has not voted yet, the popup opens with the head's name and the given answer.
void openAccuse(const Answer<void()>& accuse) {
    const auto& league = state::league();
    const auto& record = league.guild();
    if (record.impeach_end() > 0 && league.member().impeach_vote() != 0) {
        return helper::pop::message(LANG("LEAGUE_ACCUSE_TIPS", {{"support_num", record.impeach_vote_yes()},
                                                                {"against_num", record.impeach_vote_no()}}));
    }
    Router::openPopup<LeagueAccuse>(record.head_name(), accuse);
}

}  // namespace korvane
