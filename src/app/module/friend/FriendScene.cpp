/*
 * Runs the four tabs of the friends screen, building each page when it is first needed and drawing
 * its list once the server has sent it. onEnter subscribes, sends the requests and selects the
 * opening tab; after that a page and its list may come in either order, so showTabItems is called
 * from both sides. is_get_list tells which lists have arrived, pages which tabs are built. Friends
 * are read from the shared session state, while applicants, recommended players and the search
 * result live in the scene.
 */
#include "app/module/friend/FriendScene.h"

#include <algorithm>

#include "app/comm/PicturePaths.h"
#include "app/comm/SocialRules.h"
#include "app/component/EditBox.h"
#include "app/component/TabControl.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/FriendManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/red/RedManager.h"
#include "app/module/friend/FriendDetail.h"
#include "app/module/friend/FriendOrder.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/system/Hear.h"
#include "app/system/ServerTime.h"
#include "app/text/Markup.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// Takes the place of a friend's account id in the give and take requests, to address all friends
// at once.
constexpr std::int64_t kEveryone = -1;
// Tabs count from 1 to 4, so the arrays indexed by tab have five slots and slot 0 stays unused.
constexpr int kTabCount = 4;
constexpr Vec2 kDetailOffset{600, 50};
constexpr int kFriendType = 1;
/// A tab's rows come one after another, the first at once.
constexpr double kRowInterval = 0.15;
constexpr Size kPowerTitleBox{122, 36};

// A grey button stays visible but takes no touches. Its icon and font are greyed apart from it,
// and either may be absent from the layout, hence the test on the child.
void setButton(Ref<Widget> button, ButtonState state) {
    button->visible(state != ButtonState::Hidden);
    const bool grey = state == ButtonState::Grey;
    gray(button, grey, {.touch = !grey});
    for (const auto* part : {"icon", "font"}) {
        if (const auto child = button->child(part)) gray(child, grey);
    }
}

}  // namespace

// Without a tab in the arguments the screen opens on my_friend, and isGotoApply lets the first
// friends list move it on. opening_tab copies index, which works because index is declared first
// in the class. give and take are set here because they share one handler and differ only in the
// tip they pass.
FriendScene::FriendScene(FriendArgs args)
    : index(args.tab ? static_cast<int>(*args.tab) : my_friend),
      opening_tab(index),
      isGotoApply(!args.tab),
      give(this, FRIEND_ENERGY_GIVE, [this](const LogicMsg_pb::FriendInfoList&) { onEnergyResp("FRIEND_TIPS_GIVE"); }),
      take(this, FRIEND_ENERGY_RECEIVE,
           [this](const LogicMsg_pb::FriendInfoList&) { onEnergyResp("FRIEND_TIPS_GET"); }) {
    add<TopBar>(owned(this, [] { Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade}); }));
    addTabs();
}

void FriendScene::addTabs() {
    tabs = make<TabControl>(std::vector{LANG("FRIEND_TAB_MYFRIEND"), LANG("FRIEND_TAB_APPLY"),
                                        LANG("FRIEND_TAB_RECOMMEND"), LANG("FRIEND_GIVE")},
                            TabOptions{.picture = "comm_bg_heavy_6.png"});
    helper::layout::addChildCenter(this, tabs, {0, -45});
    if (!ISLEFT()) fitRightToLeftTitles();
    tabs->TAB_CHANGED.connect(this, [this](const TabEvent& event) { showTab(event.index); });
    // The friends page is built at once, without waiting for a tab change. A later selection of
    // the same tab finds the page in place and builds nothing.
    buildTab(my_friend);
}

// The right-to-left edition's titles are longer: the later tabs take smaller letters, and the energy tab's stands in a
// box of its own.
void FriendScene::fitRightToLeftTitles() {
    for (const auto& [tab, size] : {std::pair{friend_apply, 20}, {friend_recommend, 18}, {friend_power, 16}}) {
        const auto button = tabs->getTabButton(tab);
        auto style = button->titleStyle();
        style.size = size;
        style.align = Align::Center;
        button->titleStyle(style);
    }
    const auto power = tabs->getTabButton(friend_power);
    // The padding centres a box 122 wide in the button: a width of 160 gives (160 - 122) / 2 = 19
    // on a side. A button narrower than the box would give a negative padding, which max turns
    // into 0.
    power->titlePlace({.top = (power->size().height) / 2,
                       .padding = std::max(0.0, (power->size().width - kPowerTitleBox.width) / 2)});
}

// The subscriptions come before the requests, so that a change that follows a request is heard.
// The friends and applicants are asked for through checkRed, the recommended players through
// refresh.
void FriendScene::onEnter() {
    helper::logic::addMapSprite(this, "office_bg.jpg");
    hear<Base_pb::Int64ID>(FRIEND_APPLY_REMOVE_NOTIFY, this, &FriendScene::onApplyRemoveNotify);
    follow(state::friends().changed, this, &FriendScene::updateMyFriend);
    follow(state::player().flags_changed, this, &FriendScene::checkRed);
    server_time::ask();
    refresh.send();
    checkRed();
    // Uses opening_tab and not index, since showTab overwrites index on any tab change before this
    // point.
    tabs->selectTab(opening_tab);
}

// The dots go on the tab buttons btn2 and btn4.
void FriendScene::checkRed() {
    state::red().checkRed(tabs->getTabButton(friend_apply), RedTypes::FriendApply, {-10, -10});
    state::red().checkRed(tabs->getTabButton(friend_power), RedTypes::FriendPower, {-10, -10});
    list_request.send(PROTO<Base_pb::Int32Value>(0));
    apply_list_request.send();
}

void FriendScene::showTab(int tab) {
    index = tab;
    buildTab(tab);
}

// Puts a fresh layout into the tab control and records it in pages, which is what marks the tab as
// built. The tab must be 1 to 4, as it indexes kNames and pages unchecked.
Ref<Panel> FriendScene::loadPage(int tab, std::string_view layout) {
    static constexpr std::array<const char*, 5> kNames{"", "page_friends", "page_apply", "page_recommend",
                                                       "page_power"};
    const auto page = Layouts::loadJson(layout);
    page->name(kNames[tab]);
    tabs->setTabContent(tab, page);
    pages[tab] = page;
    return page;
}

void FriendScene::buildTab(int tab) {
    // The range is tested first, so that pages is not read out of bounds. A page that exists is
    // kept, so its lists and handlers are set up once.
    if (tab < 1 || tab > kTabCount || pages[tab]) return;
    const auto row_model = Layouts::loadJson("FriendRow.csb")->child<Widget>("row");
    switch (tab) {
        case my_friend: {
            const auto page = loadPage(tab, "FriendTop.csb");
            page->child("btn_1")->hide();
            page->child("btn_2")->hide();
            page->child("friend_img")->hide();
            // The list takes the place of the layout's plain scroll view and draws its rows from
            // row_model. This kind has no buttons in its rows; a tap on the row opens the detail
            // instead.
            friend_list = Friends::inPlaceOf(
                page->child<ScrollView>("list"), row_model,
                [this](Widget& row, const Friend& entry, int) { setInfo(row, entry.info(), my_friend); });
            friend_list->onTap([this](const Friend& entry, int place) { onFriendRow(entry, place); });
            break;
        }
        case friend_apply: {
            const auto page = loadPage(tab, "FriendTop.csb");
            page->child<Button>("btn_1")->title(LANG("FRIEND_ALL_REFUSE"));
            page->child<Button>("btn_2")->title(LANG("FRIEND_ALL_APPROVE"));
            page->child<Widget>("btn_1")->onTouch(
                ClickServices::commClickHandler(this, [this](Ref<Widget>) { answerAll(0); }));
            page->child<Widget>("btn_2")->onTouch(
                ClickServices::commClickHandler(this, [this](Ref<Widget>) { answerAll(1); }));
            apply_list = Applicants::inPlaceOf(
                page->child<ScrollView>("list"), row_model, [this](Widget& row, const Applicant& applicant, int) {
                    setInfo(row, applicant.info(), friend_apply);
                    // The handlers keep a copy of the id, because they run long after the
                    // reference to this applicant has ended.
                    const auto from = applicant.from_id();
                    row.child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(
                        this, [this, from](Ref<Widget> button) { answer(from, 1, button); }));
                    row.child<Widget>("btn_cancel")
                        ->onTouch(ClickServices::commClickHandler(
                            this, [this, from](Ref<Widget> button) { answer(from, 0, button); }));
                });
            break;
        }
        case friend_recommend: {
            const auto page = loadPage(tab, "FriendSearch.csb");
            search_box = EditBox::convertTextField(page->child<TextField>("search"), {}, Align::Center);
            const auto btn_search = page->child<Widget>("btn_search");
            btn_search->onTouch(ClickServices::commClickHandler(this, &FriendScene::onBtnSearch));
            helper::component::addAnimation(btn_search, "small_add_light")->scale(1.3);
            page->child<Widget>("btn_add")->onTouch(ClickServices::commClickHandler(this, &FriendScene::onBtnApplyAll));
            // One fill function serves both the recommended players and the single search result,
            // so a request can be sent from either in the same way.
            const auto fill = [this](Widget& row, const Player& card, int) {
                setInfo(row, card, friend_recommend);
                row.child<Widget>("btn")->onTouch(ClickServices::commClickHandler(
                    this, [this, card](Ref<Widget> button) { onBtnApply(card, button); }));
            };
            // The two lists on this page each get a row model of their own, so the first takes a
            // clone.
            recommend_list = Players::inPlaceOf(page->child<ScrollView>("list"), clone(row_model), fill);
            search_row = Players::inPlaceOf(page->child<ScrollView>("search_row"), row_model, fill);
            // The page shows either the search result or the recommended players, and these two
            // calls set its parts for the one or the other.
            if (found) {
                onSearchResp(*found);
            } else {
                closeSearch();
            }
            break;
        }
        case friend_power: {
            const auto page = loadPage(tab, "FriendTop.csb");
            page->child("friend_img")->hide();
            page->child<Button>("btn_1")->title(LANG("FRIEND_ALL_GIVE"));
            page->child<Button>("btn_2")->title(LANG("FRIEND_ALL_GET"));
            page->child<Widget>("btn_1")->onTouch(ClickServices::commClickHandler(this, &FriendScene::onBtnGiveAll));
            page->child<Widget>("btn_2")->onTouch(ClickServices::commClickHandler(this, &FriendScene::onBtnTakeAll));
            power_list = Friends::inPlaceOf(page->child<ScrollView>("list"), row_model,
                                            [this](Widget& row, const Friend& entry, int) {
                                                // setInfo hides the energy buttons, so
                                                // fillEnergyButtons has to come after it to bring
                                                // back the ones that apply.
                                                setInfo(row, entry.info(), friend_power);
                                                fillEnergyButtons(row, entry);
                                            });
            break;
        }
        default: break;
    }
    // Draws a list that arrived before its page was built. If it has not arrived yet, this does
    // nothing and the reply will draw it.
    showTabItems(tab, Rows::Again);
    showHeaders();
}

void FriendScene::setInfo(Widget& row, const Player& card, int kind) const {
    // Sets each button's visibility both ways, so nothing is left from what the row showed before.
    // For friend_apply, btn_ok and btn_cancel show; for friend_recommend, btn shows; for the other
    // two kinds all five are hidden.
    for (const auto* button : {"btn", "btn_ok", "btn_cancel", "btn_get", "btn_give"}) {
        row.child(button)->visible((kind == friend_recommend && std::string_view(button) == "btn") ||
                                   (kind == friend_apply && std::string_view(button).starts_with("btn_ok")) ||
                                   (kind == friend_apply && std::string_view(button) == "btn_cancel"));
    }
    const bool online = card.is_online() == 1;
    const auto pic = row.child<Image>("frame/pic");
    pic->texture(helper::logic::getHeroHalf(card.hero_id()));
    gray(pic, !online);
    // League and player names pass through literal() because setRich reads markup. A player
    // without a league gets an empty line.
    row.child<Text>("txt_league")
        ->setRich(card.league_name().empty() ? "" : LANG("FRIEND_LEAGUE", {{"name", literal(card.league_name())}}));
    row.child<Text>("txt_name")->setRich(literal(card.name()) + " <g>Lv." + std::to_string(card.level()));
    const auto now = state::comm().serverTime();
    row.child<Text>("txt_login")->setRich(helper::logic::formatLastLogin(online, now - card.logout_time()));
}

// giveButton and takeButton turn the entry's energy states into hidden, grey or normal buttons.
// The handlers hold only the account id, and the tapped button goes along with the request.
void FriendScene::fillEnergyButtons(Widget& row, const Friend& entry) {
    const auto id = entry.info().account_id();
    const auto btn_give = row.child<Widget>("btn_give");
    const auto btn_get = row.child<Widget>("btn_get");
    setButton(btn_give, giveButton(entry.energy_give()));
    setButton(btn_get, takeButton(entry.energy_receive()));
    btn_give->onTouch(ClickServices::commClickHandler(
        this, [this, id](Ref<Widget> button) { give.send(PROTO<Base_pb::Int64ID>(id), {}, button); }));
    btn_get->onTouch(ClickServices::commClickHandler(
        this, [this, id](Ref<Widget> button) { take.send(PROTO<Base_pb::Int64ID>(id), {}, button); }));
}

void FriendScene::showHeaders() {
    // Gives null for a tab that is not built, so each header below is skipped until its page
    // exists.
    const auto header = [this](int tab) { return pages[tab] ? pages[tab]->child<Text>("txt") : nullptr; };
    const auto count = static_cast<int>(state::friends().friends().size());
    if (const auto txt = header(my_friend)) {
        // Until the first friends list arrives the header reads 0 of 0. With 12 friends and a
        // limit of 50 it then reads 12 of 50.
        const bool got = is_get_list[my_friend];
        const int max = state::friends().friendMax();
        txt->setRich(LANG("FRIEND_NUM", {{"num", got ? count : 0}, {"max", got ? max : 0}}));
    }
    if (const auto txt = header(friend_apply)) {
        txt->setRich(LANG("FRIEND_APPLY_NUM", {{"num", static_cast<int>(applies.size())}}));
    }
    if (const auto txt = header(friend_power)) txt->setRich(LANG("FRIEND_NUM2", {{"num", count}}));
}

void FriendScene::onFriendListResp(const LogicMsg_pb::FriendInfoList& list) {
    // One reply serves both friends' tabs. The flags must be set before showTabItems, which
    // otherwise returns early, and setData must run before it too, as the rows are read from the
    // session.
    is_get_list[my_friend] = is_get_list[friend_power] = true;
    state::friends().setData(list);
    // A whole list fills the friends' tabs again from their first row; a merge of a few friends does not.
    showTabItems(my_friend, Rows::Again);
    showTabItems(friend_power, Rows::Again);
    // Only the first list after opening without a tab may switch to the recommended players.
    if (std::exchange(isGotoApply, false) && state::friends().friends().empty()) tabs->selectTab(friend_recommend);
}

void FriendScene::updateMyFriend() {
    // Both lists follow a merge, so that the one shown later is not stale, and rows still coming go on coming.
    showTabItems(my_friend, Rows::Kept);
    showTabItems(friend_power, Rows::Kept);
    showHeaders();
}

namespace {

// Does nothing for a tab whose list is not built. The key tells update which new record belongs to
// which old one, so it has to be unique among the records.
template <class Record, class Key>
void fillRows(const Ref<RecordView<Record>>& list, std::vector<Record> records, bool again, Key key) {
    if (!list) return;
    if (again) {
        // At 0.15 a row, the fifth row is due 0.6 after the first.
        list->recordsEvery(kRowInterval, std::move(records));
    } else {
        list->update(std::move(records), key);
    }
}

// Friends are matched by target_id, in both lists that show them; the player lists use account_id.
std::int64_t friendId(const LogicMsg_pb::FriendInfo& entry) {
    return entry.target_id();
}

}  // namespace

void FriendScene::showTabItems(int tab, Rows rows) {
    // Without this test, a list still on its way would be shown as empty, with its note that there
    // are no friends or requests.
    if (!is_get_list[tab]) return;
    const auto player_id = [](const Player& card) { return card.account_id(); };
    const bool again = rows == Rows::Again;
    switch (tab) {
        case my_friend:
            fillRows(friend_list, sortedFriends(state::friends().friends()), again, friendId);
            sayIfEmpty(tab, state::friends().friends().empty(), "FRIEND_NO_FRIENDS");
            break;
        case friend_apply:
            fillRows(apply_list, applies, again, [](const Applicant& applicant) { return applicant.from_id(); });
            sayIfEmpty(tab, applies.empty(), "FRIEND_NO_APPLY");
            break;
        // The recommended players have no note for an empty list, unlike the other three tabs.
        case friend_recommend: fillRows(recommend_list, recommended, again, player_id); break;
        case friend_power:
            fillRows(power_list, sortedFriends(state::friends().friends()), again, friendId);
            sayIfEmpty(tab, state::friends().friends().empty(), "FRIEND_NO_FRIENDS");
            break;
        default: break;
    }
}

void FriendScene::sayIfEmpty(int tab, bool empty, const char* key) {
    if (!pages[tab]) return;
    const auto note = pages[tab]->child<Text>("txt_empty");
    // The text is set only when it will be seen; otherwise the note is just hidden.
    if (empty) note->text(LANG(key));
    note->visible(empty);
}

void FriendScene::onApplyListResp(const LogicMsg_pb::FriendApplyInfoList& list) {
    is_get_list[friend_apply] = true;
    // The reply replaces the whole list, so applicants that the server no longer names drop out.
    applies.assign(list.list().begin(), list.list().end());
    showTabItems(friend_apply, Rows::Again);
    showHeaders();
}

void FriendScene::onRandomRefreshResp(const LogicMsg_pb::PlayerSimpleInfoList& list) {
    is_get_list[friend_recommend] = true;
    recommended.assign(list.list().begin(), list.list().end());
    showTabItems(friend_recommend, Rows::Again);
}

void FriendScene::onFriendRow(const Friend& entry, int place) {
    const auto row = friend_list->cellAt(place);
    // The tapped place may have no cell to measure, and then there is no point to open the detail
    // at.
    if (!row) return;
    // The detail opens at a fixed offset from the row's origin: a row at (40, 300) gives (640,
    // 350). FriendDetail chooses its panel by the height of this point.
    const auto point = row->toWorld({0, 0}) + kDetailOffset;
    Router::openPopup<FriendDetail>(entry.info(), point, handler(this, &FriendScene::deleteFriend));
}

void FriendScene::onBtnApply(const Player& card, Ref<Widget> button) {
    LogicMsg_pb::FriendAdd request;
    request.set_type(kFriendType);
    request.set_name(card.name());
    request.set_id(card.account_id());
    apply.send(request, {}, button);
}

// Sends all recommended players in one request, unlike answerAll, which sends one for each
// applicant.
void FriendScene::onBtnApplyAll(Ref<Widget> button) {
    if (recommended.empty()) return;
    LogicMsg_pb::FriendAddList request;
    for (const auto& card : recommended) {
        auto& each = *request.add_list();
        each.set_type(kFriendType);
        each.set_name(card.name());
        each.set_id(card.account_id());
    }
    apply_multi.send(request, {}, button);
}

void FriendScene::onFriendApplyResp(const LogicMsg_pb::FriendAdd& reply) {
    helper::pop::message(LANG("FRIEND_TIPS_APPLY"));
    // The same player can be both recommended and found by the search, so the two places are
    // checked separately. The remaining rows keep their place.
    if (std::erase_if(recommended, [&](const Player& card) { return card.account_id() == reply.id(); }) > 0) {
        showTabItems(friend_recommend, Rows::Kept);
    }
    if (found && found->account_id() == reply.id()) {
        found.reset();
        closeSearch();
    }
}

void FriendScene::onApplyMultiResp() {
    // The reply carries no players, so the whole list is emptied rather than matched by id.
    recommended.clear();
    showTabItems(friend_recommend, Rows::Kept);
    helper::pop::message(LANG("FRIEND_TIPS_APPLY"));
}

void FriendScene::onBtnSearch(Ref<Widget> button) {
    const auto name = search_box->getString();
    // Searching for an empty name sends nothing and brings the recommended players back.
    if (name.empty()) {
        found.reset();
        return closeSearch();
    }
    LogicMsg_pb::FriendAdd request;
    request.set_id(0);
    request.set_type(kFriendType);
    request.set_name(name);
    search.send(request, {}, button);
}

void FriendScene::onSearchResp(const Player& player) {
    // The result is stored even when the page is not built; buildTab shows it then. Once there is
    // a page, the search text is cleared and the result takes the place of the recommended list.
    found = player;
    if (!pages[friend_recommend]) return;
    search_box->setString("");
    const auto& page = pages[friend_recommend];
    for (const auto* part : {"txt", "panel_line2", "panel_line3"}) page->child(part)->show();
    recommend_list->hide();
    search_row->records({player}).show();
}

// Changes only what is on show. It leaves found alone, so a caller that ends a search resets it
// first, or a page built later would show the old result.
void FriendScene::closeSearch() {
    if (!pages[friend_recommend]) return;
    const auto& page = pages[friend_recommend];
    for (const auto* part : {"txt", "panel_line2", "panel_line3"}) page->child(part)->hide();
    search_row->records({}).hide();
    recommend_list->show();
}

void FriendScene::answer(std::int64_t applicant, int value, Ref<Widget> button) {
    approve.send(PROTO<Base_pb::Int64IDValue>(applicant, value), {}, button);
}

// One answer to each request, sent together; each reply takes its request out of the list.
void FriendScene::answerAll(int value) {
    const auto waiting = [](const auto& each) { return each->pending(); };
    // Clearing answers destroys the requests in it, so a new round waits until none of them is
    // pending. A single answer on its way also holds it back.
    if (applies.empty() || approve.pending() || std::ranges::any_of(answers, waiting)) return;
    answers.clear();
    for (const auto& applicant : applies) {
        // Each request is held by pointer, so it stays at one address while the vector grows. With
        // three applicants, answerAll(1) sends three requests, each with value 1.
        auto& each = *answers.emplace_back(std::make_unique<Request<Base_pb::Int64IDValue>>(
            this, GameCmd_pb::FRIEND_APPLY_APPROVE, &FriendScene::onApproveResp));
        each.send(PROTO<Base_pb::Int64IDValue>(applicant.from_id(), value));
    }
}

// Serves single answers and those of answerAll alike. The applicant is erased here by id, so the
// row goes without waiting for the list that checkRed has just asked for: with ids 5, 7 and 9, a
// reply for 7 leaves 5 and 9.
void FriendScene::onApproveResp(const Base_pb::Int64IDValue& reply) {
    helper::pop::message(LANG(reply.value() == 0 ? "FRIEND_TIPS_REFUSE" : "FRIEND_TIPS_APPROVE"));
    checkRed();
    std::erase_if(applies, [&](const Applicant& applicant) { return applicant.from_id() == reply.id(); });
    showTabItems(friend_apply, Rows::Kept);
    showHeaders();
}

void FriendScene::onBtnGiveAll(Ref<Widget> button) {
    const auto friends = state::friends().friends();
    // Nothing is sent unless at least one friend can be given energy. none_of is true for an empty
    // list, so having no friends ends here as well.
    if (std::ranges::none_of(friends, [](const auto& entry) { return canGiveEnergy(*entry); })) return;
    give.send(PROTO<Base_pb::Int64ID>(kEveryone), {}, button);
}

void FriendScene::onBtnTakeAll(Ref<Widget> button) {
    const auto friends = state::friends().friends();
    // The same test for taking: one friend with energy to collect is enough to send the request
    // for all.
    if (std::ranges::none_of(friends, [](const auto& entry) { return canTakeEnergy(*entry); })) return;
    take.send(PROTO<Base_pb::Int64ID>(kEveryone), {}, button);
}

void FriendScene::onEnergyResp(const char* tip) {
    // The session merges the friends that the reply names, and both tabs follow them.
    helper::pop::message(LANG(tip));
    checkRed();
}

// FriendDetail calls this through its callback, after the player has confirmed. The rows do not
// change here.
void FriendScene::deleteFriend(std::int64_t account_id) {
    remove.send(PROTO<Base_pb::Int64ID>(account_id));
}

void FriendScene::onDeleteResp(const Base_pb::Int64ID&) {
    // The session's pushes take the friend off the list, which both tabs follow.
    helper::pop::message(LANG("FRIEND_TIPS_DELETE"));
}

// The id in the notice is not used. checkRed asks for the applicants again, and that reply
// replaces the list.
void FriendScene::onApplyRemoveNotify(const Base_pb::Int64ID&) {
    checkRed();
}

}  // namespace korvane
