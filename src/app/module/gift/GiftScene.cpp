/*
 * Shows the friends tab and two gift rankings, one list at a time, and opens the gift choice for a
 * friend. Choosing a tab goes through selectTab, which either brings the friends in from the
 * friend manager or sends a ranking request whose reply lands in onTopTenResp. Both kinds of list
 * grow by timed steps tagged with the tab's number, so restarting a list can stop its own earlier
 * steps. The member tab decides which replies count and how ranking rows are worded, so it has to
 * be set before anything is filled.
 */
#include "app/module/gift/GiftScene.h"

#include <algorithm>

#include "app/comm/PicturePaths.h"
#include "app/comm/SocialRules.h"
#include "app/component/DownArrow.h"
#include "app/component/RankButtonManager.h"
#include "app/component/TopBar.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/FriendManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/gift/GiftFriendRow.h"
#include "app/module/gift/GiftHelpLayer.h"
#include "app/module/gift/GiftSelectLayer.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "app/text/MyString.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// Delay between two rows, shared by the friends and both rankings.
constexpr double kRowInterval = 0.15;
constexpr double kTabFontSize = 24;
constexpr int kTabsZ = 200;
constexpr int kRewardsSent = 1;
constexpr int kRewardsReceived = 2;
constexpr double kRewardScale = 0.8;

}  // namespace

// Both ranking requests use the same command and handler, so onTopTenResp tells the replies apart
// by the type inside the message. Without a back_scene in the arguments, the top bar leads back to
// MainScene.
GiftScene::GiftScene(GiftArgs args)
    : back_scene(args.back_scene.value_or("MainScene")),
      sent_request(this, GameCmd_pb::TOPTEN_GET_LIST, &GiftScene::onTopTenResp, {.block = true}),
      received_request(this, GameCmd_pb::TOPTEN_GET_LIST, &GiftScene::onTopTenResp, {.block = true}),
      gift_list_request(this, GameCmd_pb::FRIEND_GIFT_LIST, &GiftScene::onGiftListResp, {.block = true}) {
    add<TopBar>(owned(this, [this] {
        Router::enterScene(back_scene, {.kind = Transition::Kind::CrossFade, .seconds = 0.3, .color = kBlack});
    }));
    helper::logic::addMapSprite(this, "office_bg.jpg", {.full_screen = true});
    root = Layouts::loadJson(*this, "GiftLayer.csb");

    own_row = root->child<Widget>("gift_template");
    my_tag = root->child("img_my_tag");
    rank_panel = root->child("rankPanel");
    no_friend = root->child("no_firend");
    root->child<Widget>("btn_question")->onTouch(ClickServices::commClickHandler(this, [] {
        GiftHelpLayer::open(GiftHelpLayer::Kind::Main);
    }));

    // A row's send callback passes on the account id and ignores the send count. That id travels
    // with the request and comes back to onGiftListResp as friend_id. The server time is read each
    // time a cell is shown, so a reused cell gets the current clock.
    friends = make<FriendList>(
        GiftFriendRow::kSize,
        [this] {
            return make<GiftFriendRow>(
                       owned(this, [this](const auto& info, int) { gift_list_request.send(info.account_id()); }))
                .template as<Widget>();
        },
        [](Widget& cell, const Record<LogicMsg_pb::FriendInfo>& entry, int) {
            static_cast<GiftFriendRow&>(cell).show(entry, state::comm().serverTime());
        });
    friends->takePlaceOf(*root->child<ScrollView>("list_view1"));
    // The list counts places from 0 while fillRankRow takes ranks from 1, so place 0 is filled as
    // rank 1.
    const auto rank_row = [this](Widget& row, const LogicMsg_pb::TopTenSingleRcd& entry, int place) {
        fillRankRow(row, entry, place + 1);
    };
    // Both rankings use clones of own_row as their row template, which leaves the original free
    // for the player's own rank.
    sent_ranking = Ranking::inPlaceOf(root->child<ScrollView>("list_view2"), clone(own_row), rank_row);
    received_ranking = Ranking::inPlaceOf(root->child<ScrollView>("list_view3"), clone(own_row), rank_row);

    // The tab bar copies size, anchor and position from the placeholder and joins its parent, so
    // the placeholder may be removed only after that.
    const auto placeholder = root->child("list_view_btn");
    tabs = make<RankButtonManager>(handler(this, &GiftScene::onTab), RankButtonOptions{.font_size = kTabFontSize});
    tabs->size(placeholder->size()).anchor(placeholder->anchor()).pos(placeholder->pos()).zOrder(kTabsZ);
    placeholder->parent()->addChild(tabs);
    placeholder->removeFromParent();
}

// Each button carries its tab's number as data, which onTab hands to selectTab. As tab starts at
// None, the first selection is not taken for a repeat.
void GiftScene::onEnter() {
    follow(state::friends().changed, this, &GiftScene::redrawFriends);
    tabs->addButton(LANG("GIFTSYSTEM_RANK_1"), Friends);
    tabs->addButton(LANG("GIFTSYSTEM_RANK_2"), TOPTENTYPE_GIFTSEND);
    tabs->addButton(LANG("GIFTSYSTEM_RANK_3"), TOPTENTYPE_GIFTRECV);
    tabs->selectButton(1);
}

void GiftScene::onTab(const RankButton& button) {
    selectTab(static_cast<int>(button.data));
}

// Choosing the current tab again does nothing. The new value is stored first because showFriends,
// redrawFriends and onTopTenResp all compare against it. For a ranking, the tab's number is also
// the type sent to the server.
void GiftScene::selectTab(int chosen) {
    if (chosen == tab) return;
    tab = chosen;
    friends->visible(tab == Friends);
    sent_ranking->visible(tab == TOPTENTYPE_GIFTSEND);
    received_ranking->visible(tab == TOPTENTYPE_GIFTRECV);
    root->child("img_divider")->visible(tab != Friends);
    hideExtras();
    if (tab == Friends) return showFriends();
    (tab == TOPTENTYPE_GIFTSEND ? sent_request : received_request).send(PROTO<Base_pb::Int32ID>(tab));
}

// Clears what belongs to the previous tab; showOwnRow, finishFill and redrawFriends show the
// pieces again once their data is there.
void GiftScene::hideExtras() {
    my_tag->hide();
    own_row->hide();
    no_friend->hide();
    rank_panel->hide();
}

// Stops the steps left from an earlier visit before counting from zero, as two running chains
// would both raise friends_came.
void GiftScene::showFriends() {
    if (tab != Friends) return;
    stop(Friends);
    friends_came = 0;
    comeFriend();
}

// Each call lets one more friend in and schedules the next. With 3 friends the count goes 1, 2, 3,
// and the fourth call sets kAllCame, after which friendRows no longer cuts the list and friends
// added later show at once. With no friends the first call already ends there.
void GiftScene::comeFriend() {
    if (friends_came >= state::friends().friends().size()) {
        friends_came = kAllCame;
        redrawFriends();
        if (!friends->records().empty()) pinArrow(*friends);
        return;
    }
    ++friends_came;
    redrawFriends();
    perform([this] { comeFriend(); }, kRowInterval, {.tag = Friends});
}

// Sorts the whole copy before cutting it, so the rows that have come in are the first ones of the
// final order. Friends who tie keep the manager's order.
Records<LogicMsg_pb::FriendInfo> GiftScene::friendRows() const {
    auto rows = state::friends().friends();
    std::ranges::stable_sort(
        rows, [](const auto& first, const auto& second) { return listsBefore(first->info(), second->info()); });
    if (rows.size() > friends_came) rows.resize(friends_came);
    return rows;
}

// An empty list means there are no friends only after kAllCame; before that, rows may still be on
// their way.
void GiftScene::redrawFriends() {
    friends->records(friendRows());
    no_friend->visible(tab == Friends && friends_came == kAllCame && friends->records().empty());
}

// A reply for a tab that has been left since is dropped. An empty ranking shows no own row, and
// fill then goes straight to finishFill.
void GiftScene::onTopTenResp(const LogicMsg_pb::TopTenMsg& ranking) {
    if (ranking.type() != tab || !rankingOf(tab)) return;
    if (ranking.list_size() > 0) showOwnRow(ranking);
    fill(rankingOf(tab), std::vector(ranking.list().begin(), ranking.list().end()), tab);
}

Ref<GiftScene::Ranking> GiftScene::rankingOf(int of) const {
    return of == TOPTENTYPE_GIFTSEND ? sent_ranking : of == TOPTENTYPE_GIFTRECV ? received_ranking : nullptr;
}

// Here my_index is used as the rank unchanged, unlike the list's places, and 0 selects the
// rankCount display.
void GiftScene::showOwnRow(const LogicMsg_pb::TopTenMsg& ranking) {
    fillRankRow(*own_row, ranking.my_info(), ranking.my_index());
    own_row->show();
    my_tag->show();
}

// The wording and the reward table depend on the current tab rather than on the entry, so a row
// must be filled while its own ranking is chosen.
void GiftScene::fillRankRow(Widget& row, const LogicMsg_pb::TopTenSingleRcd& entry, int rank) const {
    row.child<Text>("name")->setRich(
        J(fmt::format("<w>{}", literal(entry.player_name())), " ", fmt::format("<g>Lv.{}", entry.level())));
    row.child<Text>("league")->setRich(LANG(
        tab == TOPTENTYPE_GIFTSEND ? "GIFTSYSTEM_LEAGUE" : "GIFTSYSTEM_LEAGUE_FRIEND", {{"num", entry.value_1()}}));
    const auto icon = row.child<Image>("icon");
    const auto hero = csv<MercenaryRow>(entry.hero_id());
    icon->visible(static_cast<bool>(hero));
    if (hero) icon->texture(helper::logic::getHeroHalf(hero->pic()));

    // Rank 2 gets the picture rank2.png and no digits, rank 4 the common picture with digits, and
    // rank 0 the common picture with rankCount instead of a number.
    constexpr int kMedals = 3;
    row.child<Image>("rank_bg")->texture(rank >= 1 && rank <= kMedals ? fmt::format("#ui/public/rank{}.png", rank)
                                                                      : "#ui/public/comm_rank.png");
    const auto number = row.child<DigitStrip>("rank");
    number->visible(rank != 0 && rank > kMedals);
    number->text(std::to_string(rank)).scale(rankNumberScale(rank));
    row.child("rankCount")->visible(rank == 0);

    // The same row can be filled again, so the old rewards are taken out before new ones are
    // pushed.
    const auto rewards = row.child<ListView>("zan_panel");
    rewards->removeAllItems();
    // A rank outside every band earns nothing, and its row shows no strip for it.
    const auto band = giftBandRewards(tab == TOPTENTYPE_GIFTSEND ? kRewardsSent : kRewardsReceived, rank);
    rewards->visible(!band.empty());
    for (const auto& reward : band) {
        const auto item = helper::component::createItemIcon(reward.item_id, {.count = reward.count, .tip = true});
        // The icon sits in a cell that has the scaled size, so the list reserves the reduced
        // space: an icon 100 wide takes 80.
        const auto cell = make<Widget>();
        cell->size(item->size() * kRewardScale);
        helper::layout::addChildCenter(cell, item->scale(kRewardScale));
        rewards->pushItem(cell);
    }
    rewards->refreshView();
}

// A row at a time; a later fill of the same list stops this one.
void GiftScene::fill(Ref<Ranking> list, std::vector<LogicMsg_pb::TopTenSingleRcd> records, int tag, std::size_t shown) {
    // The first step stops any fill still running under this tag and empties the list, so rows of
    // two replies don't mix.
    if (shown == 0) {
        stop(tag);
        list->records({});
    }
    // With 3 records, steps 0 to 2 each add one and step 3 finishes; with none, step 0 finishes at
    // once.
    if (shown >= records.size()) return finishFill(*list);
    auto now = list->records();
    now.push_back(records[shown]);
    list->records(std::move(now));
    // The records move along from step to step instead of being copied, which is why the lambda is
    // mutable. The current record has to be read before this move.
    perform([this, list, records = std::move(records), tag,
             shown]() mutable { fill(list, std::move(records), tag, shown + 1); },
            kRowInterval, {.tag = tag});
}

// A filled list gets its arrow. The hint panel is shared by both rankings, so an empty list may
// show it only while its own tab is chosen.
void GiftScene::finishFill(Ranking& list) {
    if (!list.records().empty()) return pinArrow(list);
    if (rankingOf(tab).get() != &list) return;
    rank_panel->show();
    root->child<Text>("rankPanel/rankInfo")
        ->text(LANG("GIFTSYSTEM_RANK_HINT",
                    {{"name", LANG(tab == TOPTENTYPE_GIFTSEND ? "GIFTSYSTEM_SEND" : "GIFTSYSTEM_RECV")}}));
}

void GiftScene::pinArrow(ScrollView& list) {
    pinDownArrow(list, "#ui/public/list_arrow.png", 90);
}

// The choice follows the friend's entry, and the list beneath follows the friends.
void GiftScene::onGiftListResp(const LogicMsg_pb::FriendGiftInfoList& gifts, const std::int64_t& friend_id) {
    Router::openPopup<GiftSelectLayer>(friend_id, gifts);
}

}  // namespace korvane
