/*
 * Shows the result of a co-op battle: one panel for each seat of the team, and below them what the
 * player gained. The constructor walks the seats and fills them from the result rows or marks them
 * empty, then writes the gains from the player's own row. A member's panel also carries a friend
 * button, whose click goes through befriend to the server and, once accepted, ends in
 * onFriendApplied.
 */
#include "app/module/result/BattleWinTeam.h"

#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryExpRow.h"
#include "app/face/Click.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/logic/Social.pb.h"
#include "app/session/native/ResultDispatch.h"
#include "app/text/MyString.h"

namespace korvane {

BattleWinTeam::BattleWinTeam(const BattleWinTeamArgs& args) : ResultScreen("BattleWinTeam.csb") {
    const auto& rows = args.result.result_rows();
    shine();
    // Seats follow the order of the rows: with two rows, seats 0 and 1 show members and seat 2 the
    // empty look. Rows beyond kSeats are not shown.
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto panel = get(fmt::format("rst2/panel_hero{}", seat));
        if (seat < rows.size()) {
            setUnitInfo(*panel, rows[seat]);
        } else {
            showEmptySeat(*panel);
        }
    }
    // Without a row of the player's own the gains keep what the layout holds, and showOkAfter is
    // not called from here.
    if (const auto* row = ownRow(args.result)) showGains(*row);
}

void BattleWinTeam::showGains(const ResultRow& row) {
    const auto panel = get("rst2/battle_res_down");
    get("double")->visible(row.is_double_reward());
    setText(panel->child("txt_exp"), row.exp());
    setText(panel->child("txt_coin"), row.money());
    setText(panel->child("txt_cost"), J(wholeSeconds(row.cost_time()), LANG("BATTLR_RES_MIAO")));

    const auto list = panel->child<ListView>("lv_item");
    slideIn(addIcons(list, row.rewards(), {.scale = 0.8, .light = true}), {.first_delay = 0, .interval = 0.2});
    helper::component::arrowListView(list);
    // The count is read after addIcons has filled the list, so the wait for the button covers the
    // sliding icons and two seconds more.
    showOkAfter(2 + slidingSeconds(list->itemCount()));
}

void BattleWinTeam::showEmptySeat(Node& panel) {
    for (const auto* name : {"txt_lv", "spr_exp_bar", "txt_exp", "btn_friend"}) panel.child(name)->hide();
    setText(panel.child("txt_name"), LANG("BATTLE_FAILED_ZANWUDUIYUAN"));
}

void BattleWinTeam::setUnitInfo(Node& panel, const ResultRow& member) {
    panel.child<Image>("img")->texture(helper::logic::getHeroPath(member.hero_id()));
    setText(panel.child("txt_name"), member.name());
    const auto button = panel.child<Widget>("btn_friend");
    // The player gets no button for befriending themselves.
    button->visible(member.account_id() != state::player().account_id());
    // Name and id are copied into the handler, because member is a reference into the args and a
    // click comes long after the constructor has returned.
    button->onTouch(ClickServices::commClickHandler(
        this, [this, name = member.name(), id = member.account_id(), button] { befriend(name, id, button); }));
    // The rest reads the first unit, so a member without one stops here with only picture, name
    // and button set.
    if (member.unit_infos().list().empty()) return;

    const auto& unit = member.unit_infos().list(0);
    helper::layout::addChildCenter(panel.child("itembg"), helper::logic::createQualityBg(unit.quality()));
    setText(panel.child("txt_exp"), fmt::format("EXP+{}", unit.add_exp()));
    setText(panel.child("txt_lv"), fmt::format("lv{}", unit.lv_after()));
    const auto level = csv<MercenaryExpRow>(unit.lv_after());
    // The bar gets the number of levels gained and the final fill: from level 10 to 12 that is 2,
    // plus the share of level 12's experience already earned. Without a table row for the level,
    // the whole passed to percentOf is 0.
    fillLevelBar(panel.child<Bar>("spr_exp_bar"), 0, std::int64_t{unit.lv_after()} - unit.lv_before(),
                 percentOf(unit.exp_after(), level ? level->exp() : 0));
}

// The button goes along with the request, and the callback bound to friend_apply reports the
// success.
void BattleWinTeam::befriend(const std::string& name, std::int64_t account_id, Ref<Widget> button) {
    constexpr int kAsFriend = 1;
    LogicMsg_pb::FriendAdd request;
    request.set_type(kAsFriend);
    request.set_name(name);
    request.set_id(account_id);
    friend_apply.send(request, {}, std::move(button));
}

void BattleWinTeam::onFriendApplied() {
    helper::pop::message(LANG("FRIEND_TIPS_APPLY"));
}

}  // namespace korvane
