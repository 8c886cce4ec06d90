// The guild hub's manage tab: the applicants, and the officers' answers to them.

#include <utility>

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/league/LeagueTabs.h"
#include "app/module/league/LeagueViews.h"
#include "app/net/MsgHelper.h"
#include "app/text/Markup.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace league_tabs;
using LogicMsg_pb::LEAGUE_POS_COMMON;

}  // namespace

// Loads the layout, builds the rows and binds the buttons before it calls enter, because showRole
// works on the loaded layout. The buttons just send; the reply handlers given to the requests here
// do the rest.
LeagueManage::LeagueManage(HubAnswers hub)
    : hub(std::move(hub)),
      list_request(this, LEAGUE_APPLY_LIST, &LeagueManage::onList),
      approve(this, LEAGUE_APPLY_APPROVE, &LeagueManage::onApprove),
      auto_join(this, LEAGUE_SET_AUTO_JOIN, &LeagueManage::onAutoJoin) {
    name("LeagueManage");
    root = place(*this, "LeagueManage.csb");
    list = RecordView<Applicant>::inPlaceOf(
        root->child<ScrollView>("list"), Layouts::loadJson("LeagueManageRow.csb")->child<Widget>("bg"),
        [this](Widget& row, const Applicant& applicant, int) { fillRow(row, applicant); });
    // A position won or lost brings the officers' controls, and the applicants that they answer, or takes them away.
    follow(state::league().changed, Owner(this), [this] {
        // officer_shown holds what showRole last drew. A change of rank goes through enter, which
        // also asks for the applicants again; another change of the guild record just redraws the
        // controls.
        if (isOfficer() != officer_shown) return enter();
        showRole();
    });
    bind(root->child("btn_approve"), Owner(this), [this] {
        // The id -1 addresses all applicants, with 1 to accept and 0 to refuse. The flag tells
        // onApprove to empty the list instead of looking for the one applicant named in the reply.
        all = true;
        approve.send(PROTO<Base_pb::Int64IDValue>(std::int64_t{-1}, 1));
    });
    bind(root->child("btn_refuse"), Owner(this), [this] {
        all = true;
        approve.send(PROTO<Base_pb::Int64IDValue>(std::int64_t{-1}, 0));
    });
    bind(root->child("check_box"), Owner(this), [this] {
        Base_pb::Int32Array request;
        // Asks for the opposite of the recorded setting: 1 becomes 0, and another value becomes 1.
        // The tick is left alone here, as showRole draws it from the guild record.
        request.add_array(state::league().guild().auto_join() == 1 ? 0 : 1);
        auto_join.send(request);
    });
    enter();
}

// Runs at the end of construction and again when the hub returns to this tab, so the applicants
// are asked for afresh on a later visit.
void LeagueManage::enter() {
    list_request.send();
    showRole();
}

// The head counts as an officer whatever position the player record gives him; for others it takes
// a position other than the common one.
bool LeagueManage::isOfficer() {
    return isHead(state::league().guild()) || player().league_pos() != LEAGUE_POS_COMMON;
}

void LeagueManage::showRole() {
    const auto& guild = state::league().guild();
    const bool head = isHead(guild);
    root->child<Button>("btn_quit")->title(LANG(head ? "LEAGUE_BTN_QUIT2" : "LEAGUE_BTN_QUIT"));
    // The handler holds a copy of head, so it has to be bound again when the role changes, or it
    // would ask the question meant for the old role.
    bind(root->child("btn_quit"), Owner(this), [this, head] { confirmLeave(hub.leave, head); });
    officer_shown = isOfficer();
    // An accusation is aimed at the head, so he does not get the button.
    root->child("btn_accuse")->visible(!head);
    bind(root->child("btn_accuse"), Owner(this), [this] { openAccuse(hub.accuse); });
    for (const auto* part : {"btn_approve", "btn_refuse", "check_box", "txt"})
        root->child(part)->visible(officer_shown);
    root->child("check_box/selected_arrow_green")->visible(guild.auto_join() == 1);
}

void LeagueManage::fillRow(Widget& row, const Applicant& applicant) {
    row.child<Text>("name")->setRich(
        LANG("LEAGUE_APPLY_INFO", {{"name", literal(applicant.name())}, {"level", applicant.level()}}));
    row.child<Text>("power")->setRich(LANG("LEAGUE_MANAGER_POWER", {{"num", applicant.power()}}));
    row.child<Image>("frame/icon")->texture(helper::logic::getHeroPath(applicant.hero_id()));
    row.child<Text>("vip_num")->setRich(std::to_string(applicant.vip()));
    // The handlers keep a copy of the id, because each new list replaces the records and this
    // reference may be gone when a button is touched.
    const auto id = applicant.account_id();
    row.child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(
        this, [this, id](Ref<Widget> button) { approve.send(PROTO<Base_pb::Int64IDValue>(id, 1), {}, button); }));
    row.child<Widget>("btn_cancel")->onTouch(ClickServices::commClickHandler(this, [this, id](Ref<Widget> button) {
        approve.send(PROTO<Base_pb::Int64IDValue>(id, 0), {}, button);
    }));
}

void LeagueManage::onList(const LogicMsg_pb::LeagueApplyList& reply) {
    // The reply replaces the list as a whole, so an applicant who is missing from it drops out.
    member.assign(reply.list().begin(), reply.list().end());
    show();
}

void LeagueManage::show() {
    root->child<Text>("txt_count")->setRich(LANG("LEAGUE_APPLY_NUM", {{"num", static_cast<int>(member.size())}}));
    list->records(member);
}

// Takes the answered applicants out at once and then asks for the list again, so the rows do not
// wait for the server. With applicants 5, 7 and 9, a reply for 7 leaves 5 and 9, while an answer
// to all leaves none. The exchange also clears the flag, so that the next single answer removes
// just its own row.
void LeagueManage::onApprove(const Base_pb::Int64IDValue& reply) {
    if (std::exchange(all, false)) {
        member.clear();
    } else {
        std::erase_if(member, [&](const Applicant& applicant) { return applicant.account_id() == reply.id(); });
    }
    show();
    list_request.send();
}

void LeagueManage::onAutoJoin(const Base_pb::Int32Array& reply) {
    // An empty reply leaves the setting as it is, since it has no element 0 to read.
    if (reply.array_size() > 0) state::league().setAutoJoin(reply.array(0));
}

}  // namespace korvane
