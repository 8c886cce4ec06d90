/*
 * Runs the guild hub, which has two faces: the guild list for a player without a guild, and five
 * tabs for a member. onEnter picks its requests by the player's league id, and the replies decide
 * when a face is built: the list waits for both the guilds and the player's applications, the tabs
 * for a guild record in the league manager. clearFace takes the old face down before another is
 * built. Joining, leaving and a new notice go through the league manager, whose signals bring the
 * scene up to date.
 */
#include "app/module/league/LeagueScene.h"

#include <algorithm>
#include <utility>

#include "app/component/EditBox.h"
#include "app/component/TabControl.h"
#include "app/component/TopBar.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/league/LeaguePops.h"
#include "app/module/league/LeagueScience.h"
#include "app/module/league/LeagueTabs.h"
#include "app/module/league/LeagueViews.h"
#include "app/net/MsgHelper.h"
#include "app/system/Hear.h"
#include "app/text/Markup.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using league_tabs::fade;
using league_tabs::player;

// How many guilds are asked for: the first count on entering without a guild, the second after
// leaving one.
constexpr int kFirstCount = 10;
constexpr int kCountAfterLeaving = 1000;
constexpr int kTutorialStep = 171;
constexpr double kImpeachDelay = 1;
// What an impeachment request asks: to start a vote against the head, or a member's vote for or against.
constexpr int kStartImpeachment = 0;
constexpr int kVoteFor = 1;
constexpr int kVoteAgainst = -1;
constexpr double kShareDelay = 0.5;
constexpr double kTutorialDelay = 0.5;
constexpr Vec2 kApplyOffset{0, -20};
constexpr Vec2 kTabsOffset{0, -45};
constexpr Color kSelectedTint{180, 180, 180};
constexpr Color kPlainTint{255, 255, 255};
constexpr double kArrowSpread = 880;

}  // namespace

// What is running comes first, the war ahead of the boss, and what is not goes to the end. With
// the boss alone the order is boss, meeting, feast, play, war. Each order holds all five cards, so
// a quiet event is still shown.
std::vector<int> LeagueScene::activityOrder(bool war, bool boss) {
    if (war && boss) return {act_war, act_boss, act_meeting, act_feast, act_play};
    if (war) return {act_war, act_meeting, act_feast, act_play, act_boss};
    if (boss) return {act_boss, act_meeting, act_feast, act_play, act_war};
    return {act_meeting, act_feast, act_play, act_war, act_boss};
}

LeagueScene::LeagueScene(LeagueArgs args) : index(args.tab ? static_cast<int>(*args.tab) : tab_info) {
    name("LeagueScene");
    add<TopBar>(owned(this, [] { Router::enterScene(MainSceneArgs{}, fade()); }));
    // The guide's step overrides the tab asked for. Setting frist_item to 1 keeps this from being
    // taken twice and is also what checkTutorial looks for once the cards are up.
    if (state::guide().checkGuide({kTutorialStep}) == kTutorialStep && frist_item == 0) {
        index = tab_activity;
        frist_item = 1;
    }
}

void LeagueScene::onEnter() {
    Layer::onEnter();
    helper::logic::addMapSprite(this, "league_full_bg.jpg");
    // Set before the signals are followed, because the handlers go by it: onLeave, for one, does
    // nothing while it is false.
    have_league = player().league_id() != 0;
    follow(state::league().changed, this, &LeagueScene::onGuildChanged);
    // Leaving, or being expelled, clears the membership in the record before any reply.
    follow(state::league().left, this, &LeagueScene::onLeave);
    hear<Tech>(LEAGUE_TECH_UP, this, &LeagueScene::onTechUp);
    if (have_league) {
        // Nothing is drawn yet. onInfoResp puts the reply into the league manager, and its change
        // signal leads through onGuildChanged to the guild view.
        info_request.send(PROTO<Base_pb::Int64ID>(player().league_id()));
        meeting_request.send();
        askImpeachVote();
    } else {
        askLists(kFirstCount);
    }
}

// Sends two requests whose replies may come in either order; the guild list is built once both are
// there.
void LeagueScene::askLists(int count) {
    LogicMsg_pb::PageRequest page;
    page.set_begin(0);
    page.set_count(count);
    list_request.send(page);
    my_apply_request.send();
}

void LeagueScene::askImpeachVote() {
    const auto& league = state::league();
    // No question is put to a member who has voted already, as his vote is then not zero, nor when
    // no impeachment is running, as its end is then not above zero.
    if (league.member().impeach_vote() != 0 || league.guild().impeach_end() <= 0) return;
    runtime().scheduler.after(this, kImpeachDelay, [this] {
        helper::pop::alert(LANG("LEAGUE_ACCUSE_DIALOG"),
                           {owned(this, [this] { impeach(kVoteFor); }), LANG("LEAGUE_ACCUSE_SURE")},
                           {owned(this, [this] { impeach(kVoteAgainst); }), LANG("LEAGUE_ACCUSE_CANCEL")});
    });
}

void LeagueScene::impeach(int value) {
    impeach_request.send(PROTO<Base_pb::Int32Value>(value));
}

// Handed to the tab views through answers, so that they can start a vote without a request of
// their own.
void LeagueScene::accuse() {
    impeach(kStartImpeachment);
}

// Builds the face that have_league calls for, so the flag has to be right before this is called.
void LeagueScene::initScene() {
    clearFace();
    if (have_league) {
        buildGuildView();
    } else {
        buildApplyView();
    }
}

// The pointers are dropped with the face because other methods test them: a null tabs makes
// onGuildChanged build the guild view anew, a null guild_rows stops a late search reply, and
// without dockview or tech_rows there is nothing to fill. A new view pointer belongs in this list
// too.
void LeagueScene::clearFace() {
    if (face) face->removeFromParent();
    face = nullptr;
    tabs = nullptr;
    pages = {};
    info_view = nullptr;
    staff_view = nullptr;
    manage_view = nullptr;
    guild_rows = nullptr;
    search_node = nullptr;
    dockview = nullptr;
    tech_rows = nullptr;
    select_row.reset();
    search.reset();
}

// The guild list.

void LeagueScene::buildApplyView() {
    const auto root = Layouts::loadJson("LeagueApply.csb");
    root->name("apply_view").anchor({0.5, 0.5});
    helper::layout::addChildCenter(this, root, kApplyOffset);
    face = root;
    const auto bg = root->child("bg");
    bg->child<Widget>("btn_create")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        Router::openPopup<LeagueCreate>(
            owned(this, [this](const std::string& name) { create_request.send(PROTO<Base_pb::StringKey>(name)); }));
    }));
    bg->child<Widget>("btn_quick")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        helper::pop::alert(LANG("LEAGUE_AUTO_SURE"),
                           {owned(this, [this] { auto_join_request.send(); }), LANG("LEAGUE_SURE")},
                           {{}, LANG("LEAGUE_CANCEL")});
    }));
    bg->child<Widget>("btn_search")->onTouch(ClickServices::commClickHandler(this, &LeagueScene::onBtnSearch));
    search_box = EditBox::convertTextField(bg->child<TextField>("search"), {}, Align::Center);
    notice_text = bg->child<Text>("img_bg2/txt");
    notice_text->setRich(LANG("LEAGUE_NOTICE_PICK"));
    const auto model = Layouts::loadJson("LeagueApplyRow.csb")->child<Widget>("img_bg");
    const auto fill = [this](Widget& row, const Guild& guild, int) { fillGuildRow(row, guild); };
    // Both lists show the same kind of row through the same filler. The first gets a clone, which
    // leaves the model itself for the search result.
    guild_rows = RecordView<Guild>::inPlaceOf(bg->child<ScrollView>("list"), clone(model), fill);
    search_node = RecordView<Guild>::inPlaceOf(bg->child<ScrollView>("search_row"), model, fill);
    guild_rows->onTap([this](const Guild& guild, int) { selectGuild(guild); });
    search_node->onTap([this](const Guild& guild, int) { selectGuild(guild); });
    // The list can be read without a test, because this face is built only from onListResp and
    // onMyApplyResp, and each of them makes sure that the other's reply has come.
    guild_rows->records(*league_list);
    closeSearch();
}

// my_apply_local holds the applications made since the lists were last thrown away, which the
// server's list does not name until it is asked for again. The server's list is tested before it
// is read, since it may not have come yet.
bool LeagueScene::isApplied(std::int64_t league_id) const {
    return my_apply_local.contains(league_id) ||
           (get_apply_list() &&
            std::ranges::any_of(*my_apply, [&](const Guild& guild) { return guild.league_id() == league_id; }));
}

// refill runs this again after a selection or an application, so each look is set both ways: medal
// or number, tint or none, and the button live before it may be grayed.
void LeagueScene::fillGuildRow(Widget& row, const Guild& guild) {
    row.child<Text>("name")->setRich(literal(guild.name()) + " <g>Lv." + std::to_string(guild.level()));
    row.child<Text>("txt_num")->setRich(
        LANG("LEAGUE_COUNT", {{"now", guild.member_count()}, {"max", guild.member_max()}}));
    const auto badge = row.child<Image>("img_rank");
    const auto number = badge->child<Text>("rank");
    const auto rank = guild.rank();
    // Rank 2 shows the picture rank2.png and hides the number. Rank 12 shows the number 12, and a
    // rank of zero or less a dash.
    if (rank >= 1 && rank <= 3) {
        badge->texture("ui/public/rank" + std::to_string(rank) + ".png");
        badge->opacity(255);
        number->hide();
    } else {
        // Without a medal the number stands alone.
        badge->opacity(0);
        number->show();
        number->setRich(rank > 0 ? "<j>" + std::to_string(rank) : "<j>-");
        number->cascadeOpacity(false);
    }
    // With nothing selected, select_row is empty and equals no id, so every row stays plain.
    row.color(select_row == guild.league_id() ? kSelectedTint : kPlainTint);
    const auto button = row.child<Button>("btn_apply");
    button->title(LANG("LEAGUE_APPLY_BTN"));
    gray(button, false, {.touch = true});
    // Comes after the button has been made live, or the lines above would undo the gray.
    if (isApplied(guild.league_id())) applyGray(row);
    const auto id = guild.league_id();
    button->onTouch(ClickServices::commClickHandler(
        this, [this, id](Ref<Widget> sender) { apply_request.send(PROTO<Base_pb::Int64ID>(id), {}, sender); }));
}

void LeagueScene::applyGray(Widget& row) {
    const auto button = row.child<Button>("btn_apply");
    button->title(LANG("LEAGUE_READY_APPLY"));
    gray(button, true, {.touch = false});
}

// The guild is taken by value, so it stays whole while the rows are filled again. Tapping the
// guild that is selected already changes nothing.
void LeagueScene::selectGuild(Guild guild) {
    if (select_row == guild.league_id()) return;
    select_row = guild.league_id();
    showNotice(guild);
    // Both lists are filled again, since the old or the new selection may stand in either of them.
    guild_rows->refill();
    search_node->refill();
}

void LeagueScene::showNotice(const Guild& guild) {
    if (notice_text) notice_text->setRich(noticeText(guild.notice()));
}

void LeagueScene::onBtnSearch(Ref<Widget> button) {
    const auto text = search_box->getString();
    // Searching with an empty field ends the search and brings the full list back. The selection
    // goes with it only if it was the found guild; one picked in the full list stays.
    if (text.empty()) {
        if (search && select_row == search->league_id()) select_row.reset();
        search.reset();
        return closeSearch();
    }
    search_request.send(PROTO<Base_pb::StringKey>(text), {}, button);
}

void LeagueScene::onSearchResp(const Guild& found) {
    // The reply may come after the player has joined a guild or after the list has been taken
    // down.
    if (have_league || !guild_rows) return;
    select_row.reset();
    // The emptied field means that the next press of the search button closes the result, unless a
    // new name is typed.
    search_box->setString("");
    search = found;
    guild_rows->hide();
    search_node->records({found}).show();
}

// Called when the list is built as well, which hides the empty search result from the start.
void LeagueScene::closeSearch() {
    if (!guild_rows) return;
    search_node->records({}).hide();
    guild_rows->show();
}

// Whichever of the two replies comes second builds the view, and a later one builds it again with
// the new data. If the player has joined a guild in the meantime, the reply is kept but nothing is
// built.
void LeagueScene::onListResp(const LogicMsg_pb::LeagueSimpleInfoList& list) {
    league_list.emplace(list.list().begin(), list.list().end());
    if (!have_league && get_apply_list()) initScene();
}

void LeagueScene::onMyApplyResp(const LogicMsg_pb::LeagueSimpleInfoList& list) {
    my_apply.emplace(list.list().begin(), list.list().end());
    if (!have_league && get_league_list()) initScene();
}

// The applications are not asked for again here. The local note is enough for isApplied, and the
// refill grays the button.
void LeagueScene::onApplyResp(const Base_pb::Int64ID& reply) {
    my_apply_local.insert(reply.id());
    if (guild_rows) guild_rows->refill();
    helper::pop::message(LANG("LEAGUE_APPLY_RESP"));
}

// The guild record moves the hub into the guild view: these replies go into the league manager, which says so.

void LeagueScene::onCreateResp(const LogicMsg_pb::LeagueInfo& reply) {
    // have_league is still false at this point; the manager's signal sets it in onGuildChanged and
    // replaces the list with the guild view.
    state::league().setLeagueInfo(reply);
    runtime().scheduler.after(this, kShareDelay, [] { helper::pop::share(ShareType::CREATE_LEAGUE); });
}

void LeagueScene::onAutoJoinResp(const LogicMsg_pb::LeagueInfo& reply) {
    state::league().joinGuild(reply);
}

// The guild view.

void LeagueScene::onInfoResp(const LogicMsg_pb::LeagueInfo& reply) {
    // A reply that comes after the player has left is dropped, since it would put the old guild's
    // record back.
    if (have_league) state::league().setLeagueInfo(reply);
}

void LeagueScene::onGuildChanged() {
    // A record without a guild is not drawn here; onLeave deals with the departure.
    if (state::league().guild().league_id() == 0) return;
    // Covers the newcomer, whose flag is still false, and the member whose first record has just
    // come, while tabs is still null. Once the tabs stand, a change refreshes the activity cards
    // and leaves the open tab where it is.
    if (!have_league || !tabs) {
        have_league = true;
        return initScene();
    }
    fillActivities();
}

void LeagueScene::buildGuildView() {
    tabs = make<TabControl>(std::vector{LANG("LEAGUE_TAB_INFO"), LANG("LEAGUE_TAB_STAFF"), LANG("LEAGUE_TAB_ACTIVITY"),
                                        LANG("LEAGUE_TAB_SCIENCE"), LANG("LEAGUE_TAB_MANAGE")},
                            TabOptions{.picture = "comm_bg_heavy_6.png"});
    tabs->name("league_tabs");
    face = tabs;
    // Connected before the tabs join the scene, because the first change that comes with their
    // entry starts the move to the wanted tab.
    tabs->TAB_CHANGED.connect(this, [this](const TabEvent& event) { onTabChanged(event.index); });
    // The tabs show their first one as they enter, which may be a frame later while the scene is still coming in;
    // the technology tab and the one asked for follow that.
    wanted_tab = index;
    helper::layout::addChildCenter(this, tabs, kTabsOffset);
}

void LeagueScene::onTabChanged(int tab) {
    if (staff_view) staff_view->closeSelect();
    index = tab;
    // The first visit builds the page, which asks for its data as it is made. Later visits find it
    // in pages and refresh it here; the activity tab needs nothing, as guild changes keep its
    // cards up to date.
    if (!pages[tab]) {
        buildTab(tab);
    } else {
        switch (tab) {
            case tab_info: info_view->enter(); break;
            case tab_staff: staff_view->enter(); break;
            case tab_science: tech_request.send(); break;
            case tab_manage: manage_view->enter(); break;
            default: break;
        }
    }
    // The technology tab is always built, so that its list is asked for with the guild view.
    if (const auto wanted = std::exchange(wanted_tab, 0)) {
        if (wanted != tab_science) tabs->selectTab(tab_science);
        tabs->selectTab(wanted);
    }
}

// Leaving, accusing and changing the notice are sent by the scene, so the tab views get these
// handlers in place of requests of their own.
HubAnswers LeagueScene::answers() {
    return {.leave = handler(this, &LeagueScene::leave),
            .accuse = handler(this, &LeagueScene::accuse),
            .set_notice = handler(this, &LeagueScene::setNotice)};
}

void LeagueScene::buildTab(int tab) {
    Ref<Node> page;
    switch (tab) {
        case tab_info: page = info_view = make<LeagueInfo>(answers()); break;
        case tab_staff: page = staff_view = make<LeagueStaff>(answers()); break;
        case tab_activity: {
            const auto root = Layouts::loadJson("LeagueActivity.csb");
            const auto placeholder = root->child("dockview");
            const auto row = Layouts::loadJson("LeagueActivityRow.csb");
            const auto model = row->child<Widget>("bg");
            dockview = make<DockView<int>>(model, [this](Widget& cell, const int& number, int) {
                cell.name("act_" + std::to_string(number));
                cell.child<Image>("font")->texture("ui/font/league_activity" + std::to_string(number) + ".png");
                cell.child<Image>("act_img")->texture("ui/asset/league_act_" + std::to_string(number) + ".png");
                const auto close = cell.child<Text>("close");
                // The meeting, the feast and play have a text for when they are not running; for
                // the war and the boss it is blank.
                if (number == act_meeting || number == act_feast || number == act_play) {
                    close->setRich(LANG("LEAGUE_ACTIVITY_TITLE"));
                } else {
                    close->setRich("");
                }
                // act is indexed by the activity's number, not by the card's place, which changes
                // with activityOrder.
                cell.child("open")->visible(act[number]);
                cell.child("state")->visible(act[number]);
                close->visible(!act[number]);
            });
            dockview->onTap([](const int& number, int) {
                // Play is no tab of the activity screen, so it has to go its own way before the
                // cast. For the others the number is used as the tab, which means that the act_
                // values have to agree with LeagueActivityArgs::Tab.
                if (number == act_play) return helper::links::toLeaguePlay();
                Router::enterScene(LeagueActivityArgs{static_cast<LeagueActivityArgs::Tab>(number)}, fade());
            });
            // The placeholder's place in the layout is copied before it is removed below.
            dockview->name("dockview").size(placeholder->size()).anchor(placeholder->anchor()).pos(placeholder->pos());
            // A card steps by its whole row, the card and the room beside it, so that three steps fill the strip
            // and the last step shows the last card whole.
            dockview->bounce(false);
            // If a row were 220 wide and its card 200, the margin would be 20.
            dockview->margin(row->size().width - model->size().width);
            root->addChild(dockview);
            placeholder->removeFromParent();
            const auto arrows = dockview->makeArrows(kArrowSpread);
            arrows->name("page_arrow").pos(dockview->pos());
            root->addChild(arrows);
            page = root;
            // Comes after dockview is set, as fillActivities returns at once without it. A meeting
            // reply that came earlier is not lost: its flag has been waiting in act.
            fillActivities();
            // The page goes to the tabs only after the switch, so the guide looks for its card
            // later.
            runtime().scheduler.after(this, kTutorialDelay, [this] { checkTutorial(); });
            break;
        }
        case tab_science: {
            const auto root = Layouts::loadJson("LeagueScience.csb");
            const auto model = Layouts::loadJson("LeagueScienceRow.csb")->child<Widget>("img_bg");
            tech_rows = RecordView<Tech>::inPlaceOf(
                root->child<ScrollView>("list"), model,
                [this](Widget& row, const Tech& tech, int) { LeagueScienceRow::fill(row, tech, tech_main_level); });
            page = root;
            tech_request.send();
            break;
        }
        case tab_manage: page = manage_view = make<LeagueManage>(answers()); break;
        default: return;
    }
    // The page is recorded so that the next change to this tab refreshes it instead of building it
    // twice.
    pages[tab] = page;
    tabs->setTabContent(tab, page);
}

void LeagueScene::fillActivities() {
    // Before the activity tab is built there is nothing to fill; buildTab calls this again once
    // there is.
    if (!dockview) return;
    const auto& guild = state::league().guild();
    if (guild.league_id() == 0) {
        dockview->records({});
        return;
    }
    const bool war = guild.in_league_battle();
    const bool boss = guild.league_boss_monster_id() > 0;
    act[act_war] = war;
    act[act_boss] = boss;
    // With a war on and no boss, the war's card moves to the front and the boss's to the end.
    dockview->records(activityOrder(war, boss));
}

void LeagueScene::checkTutorial() {
    // Tested again because of the delay: the guide may have moved on since, or the face may have
    // been taken down.
    if (state::guide().checkGuide({kTutorialStep}) != kTutorialStep || frist_item != 1 || !dockview) return;
    const auto order = dockview->records();
    const auto place = std::ranges::find(order, int{act_boss});
    if (place == order.end()) return;
    // The boss's card moves with the order, so its place is looked up: 0 when the boss runs alone,
    // 1 behind a war, and 4 when no boss is there.
    const auto cell = dockview->cellAt(static_cast<int>(place - order.begin()));
    if (cell) state::guide().makeMask(*this, cell, {.delay = 0.3});
}

void LeagueScene::onMeetingMembers(const LogicMsg_pb::PlayerOrRobotList& list) {
    // The meeting counts as running while at least one seat is taken, by a member or a robot. The
    // flag is kept even if the cards do not exist yet.
    act[act_meeting] = list.list_size() > 0;
    fillActivities();
}

// Notice, leaving and technology.

void LeagueScene::setNotice(const std::string& notice) {
    LogicMsg_pb::LeagueSetNotice request;
    request.set_notice(notice);
    notice_request.send(request);
}

// The record takes the notice from the reply and not from the editor, so it changes when the
// server has answered.
void LeagueScene::onNoticeResp(const LogicMsg_pb::LeagueSetNotice& reply) {
    state::league().setNotice(reply.notice());
}

void LeagueScene::leave() {
    leave_request.send();
}

// A former member keeps neither the old record nor the officer's position, so that a later push cannot merge into
// the guild he left nor give him its controls.
void LeagueScene::onLeave() {
    // A second signal for the same departure must not throw away the lists that the first one has
    // asked for.
    if (!have_league) return;
    // While this is false the two list replies may build the guild list, and a late guild info
    // reply is ignored.
    have_league = false;
    // The guilds and the applications known from before the player joined are out of date: nothing is shown until
    // both lists have come again, and only the server's list says where the player has applied.
    clearFace();
    league_list.reset();
    my_apply.reset();
    my_apply_local.clear();
    askLists(kCountAfterLeaving);
}

void LeagueScene::onLeaveResp() {
    // If the departure has been dealt with already, the flag is false and the reply has nothing
    // left to do. Otherwise the manager is told, and its signal runs onLeave.
    if (have_league) state::league().leave();
}

// Replaces the rows with the reply. The main level is taken from technology 1 in the same pass and
// the rows are drawn after the loop, so it does not matter where in the reply that entry stands.
void LeagueScene::onTechList(const LogicMsg_pb::LeagueTechList& list) {
    tech_list.clear();
    for (const auto& tech : list.list()) {
        if (tech.tech_id() == 1) tech_main_level = tech.tech_lv();
        // The third technology is not among the rows.
        if (tech.tech_id() != 3) tech_list.push_back(tech);
    }
    showTechs();
}

// Puts one raised technology in its old place, which keeps the order of the rows. One that is not
// in the list, such as the third, is not added. The records are set as a whole, because a new
// level of technology 1 bears on the other rows too.
void LeagueScene::onTechUp(const Tech& tech) {
    if (tech.tech_id() == 1) tech_main_level = tech.tech_lv();
    const auto place = std::ranges::find(tech_list, tech.tech_id(), &Tech::tech_id);
    if (place != tech_list.end()) *place = tech;
    showTechs();
}

void LeagueScene::showTechs() {
    // A push may come before the technology tab is built or after it is gone. tech_list keeps the
    // data then, and the rows are filled by the reply that the tab asks for when it is built.
    if (tech_rows) tech_rows->records(tech_list);
}

}  // namespace korvane
