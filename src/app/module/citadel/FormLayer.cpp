/*
 * Builds the war-team popup: one background node with three panels, of which the tab buttons show
 * one at a time. The constructor swaps layout placeholders for live widgets, then adds the tab
 * buttons and picks the first. From there onTab does the work: it hides the old panel, shows the
 * new one and sends the request that fills it. Replies come back through onState for the two rows,
 * onGroupInfo for the two merit cards and onRankList for the standing. The rows and their requests
 * are inherited from TeamsLayer.
 */
#include "app/module/citadel/FormLayer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/component/RankButtonManager.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ServersWarMilitaryRankRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/module/citadel/CitadelRanks.h"
#include "app/module/citadel/CitadelRules.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "app/system/Screens.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;

constexpr int kMaskOpacity = 160;
constexpr double kTabFontSize = 24;
constexpr int kTabsZ = 200;
constexpr Vec2 kTeam1At{5, 215};
constexpr Vec2 kTeam2At{5, 80};
constexpr Vec2 kCardAt{30, 100};
constexpr Vec2 kNextCardAt{390, 100};
constexpr Vec2 kRankRowAt{6, 8};
constexpr Size kRankCell{662, 103};
constexpr int kRankRows = 3;

// Any side other than the three named ones gets the gray banner, so an unset or new group value
// still yields a picture.
std::string bannerOf(int side) {
    switch (side) {
        case RA_GROUP_BLUE: return "ui/font/citadel_blue.png";
        case RA_GROUP_GREEN: return "ui/font/citadel_green.png";
        case RA_GROUP_RED: return "ui/font/citadel_red.png";
        default: return "ui/font/citadel_gray.png";
    }
}

}  // namespace

FormLayer::FormLayer(CitadelFormArgs given)
    : TeamsLayer({.opacity = kMaskOpacity, .closable = true}),
      args(given),
      group_info(this, REMOTE_ARENA_GROUP_INFO, &FormLayer::onGroupInfo, {.block = true}),
      rank_list(this, REMOTE_ARENA_RANK_LIST, &FormLayer::onRankList, {.block = true}) {
    name("FormLayer");
    root = Layouts::loadJson(*this, "CitadelFormLayer.csb");
    bg = root->child("bg");

    // The placeholder only marks where the tab bar goes: its size, anchor and position are copied
    // before it is removed from the layout.
    const auto placeholder = bg->child("list_view_btn");
    tabs = make<RankButtonManager>(handler(this, &FormLayer::onTab), RankButtonOptions{.font_size = kTabFontSize});
    tabs->size(placeholder->size()).anchor(placeholder->anchor()).pos(placeholder->pos()).zOrder(kTabsZ);
    bg->addChild(tabs);
    placeholder->removeFromParent();

    const auto form = bg->child("panel_form");
    form->child<Widget>("ReportButton")->onTouch(ClickServices::commClickHandler(this, [this] {
        Router::openPopup(CitadelReportArgs{});
    }));
    form->child<Widget>("ShopButton")->onTouch(ClickServices::commClickHandler(this, [] {
        helper::links::toShopRemoteArena();
    }));
    form->child<Widget>("RuleButton")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(SportRuleArgs{.text = LANG("CITADEL_RULE")});
    }));
    // Both panels start hidden and panel_form stays as loaded, because onTab hides only the tab it
    // leaves and would not clear away a panel that was visible from the start.
    bg->child("panel_military_exploit")->hide();
    const auto rank = bg->child("panel_rank");
    rank->hide();
    rank->child<Text>("info")->setRich(LANG("CITADEL_RANK_UPDATE"));

    // makeRow also stores the row in rows at index no - 1, which is why rows[0] can be placed
    // right after. onState uses both entries without a null check, so the two rows must exist
    // before any state can arrive.
    form->addChild(makeRow(1, {}));
    rows[0]->pos(kTeam1At);
    form->addChild(makeRow(2, {}));
    rows[1]->pos(kTeam2At);

    const auto exploit = bg->child("panel_military_exploit");
    // Card 0 shows the player's present rank and card 1 the following one; onGroupInfo fills them
    // in that order.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i] = exploit->add<ExploitItem>();
        cards[i]->pos(i == 0 ? kCardAt : kNextCardAt);
        cards[i]->setTitle(i == 1);
    }
    exploit->child<Image>("military")->texture("ui/BattleResult/zhangong.png");
    // A row waits blank for its side's standing.
    const auto show = [](Widget& cell, const std::optional<RemoteArenaRankInfo>& entry, int) {
        // The cell is emptied first, so that drawing it a second time replaces the old RankItem
        // instead of stacking another on top.
        cell.removeAllChildren();
        const auto row = cell.add<RankItem>();
        row->pos(kRankRowAt);
        if (entry) row->loadInfo(*entry);
    };
    ranks = make<Ranks>(
        kRankCell, [] { return make<Panel>(); }, show);
    ranks->takePlaceOf(*rank->child<ScrollView>("list"));
    // Starts with three empty records, which draw as three blank rows. onRankList writes to
    // indexes 0 to 2 of this list and does not grow it, so its length must stay kRankRows.
    ranks->records(std::vector<std::optional<RemoteArenaRankInfo>>(kRankRows));

    bg->child<Text>("Text_32")->setRich(LANG("CITADEL_BATTLE_INFO"));
    bg->child<Sprite>("citadel_red")->texture(bannerOf(args.group));
    // The second argument comes back as button.data in onTab, where it is read as a Tab value.
    tabs->addButton(LANG("CITADEL_TABEL_FORMATION"), Formation);
    tabs->addButton(LANG("CITADEL_TABEL_EXPLOIT"), Exploit);
    tabs->addButton(LANG("CITADEL_TABEL_RANK"), Rank);
    // Comes after rows, cards and ranks are built, since opening a tab shows its panel and sends
    // for data that those widgets must be ready to take.
    tabs->selectButton(1);
    // A march sent from elsewhere on the map moves the teams shown here too.
    hear<RemoteArenaPlayerInfo>(REMOTE_ARENA_MARCH, this, [this](const RemoteArenaPlayerInfo& info) { onState(info); });
    helper::action::scalePop(bg);
}

// Everything but Exploit and Rank falls to the form panel, including 0, the value current holds
// before a tab is chosen.
Ref<Node> FormLayer::panelOf(int tab) const {
    switch (tab) {
        case Exploit: return bg->child("panel_military_exploit");
        case Rank: return bg->child("panel_rank");
        default: return bg->child("panel_form");
    }
}

void FormLayer::onTab(const RankButton& button) {
    const int tab = static_cast<int>(button.data);
    // Choosing the open tab again sends nothing; to refresh a panel the player has to leave it and
    // return.
    if (tab == current) return;
    // While current is 0 no tab has been opened yet, so there is no panel to hide.
    if (current != 0) panelOf(current)->hide();
    current = tab;
    panelOf(tab)->show();
    switch (tab) {
        case Exploit: group_info.send(); break;
        case Rank: {
            Base_pb::Int32ID ask;
            // The standing is asked for with the same group that chose the banner in the
            // constructor.
            ask.set_id(args.group);
            rank_list.send(ask);
            break;
        }
        default: battleAllListInfo(); break;
    }
}

void FormLayer::onState(const RemoteArenaPlayerInfo& info) {
    for (const auto& team : info.teams().list()) {
        // The number is checked because it becomes an index: team 2 goes to rows[1], and a team
        // numbered 0 or 3 would fall outside the array of two.
        if (team.no() == 1 || team.no() == 2)
            rows[static_cast<std::size_t>(team.no() - 1)]->onLoadMatchData(team, true);
    }
}

void FormLayer::onGroupInfo(const RemoteArenaGroupInfo& info) {
    // Starting from 1 keeps highest usable when the table is empty. The lambda passed on tells
    // exploitRanks whether a given rank has a row in that table.
    int highest = 1;
    for (const auto& row : csvAll<ServersWarMilitaryRankRow>()) highest = std::max(highest, row->rank());
    const auto [mine, next] = citadel::exploitRanks(info.military_rank(), highest, [](int rank) {
        return static_cast<bool>(csv<ServersWarMilitaryRankRow>(rank));
    });
    cards[0]->loadInfo(mine);
    cards[1]->loadInfo(next);
    bg->child<Text>("panel_military_exploit/militart_value")
        ->setRich(LANG("CITADEL_MARCH_AMANY", {{"num", info.honor()}}));
}

void FormLayer::onRankList(const RemoteArenaRankInfoList& list) {
    // Works on a copy of the present records, so a place the reply does not mention keeps what it
    // showed. An entry with lv 3 lands at index 2, and if two entries share an lv the later one
    // wins.
    auto shown = ranks->records();
    for (const auto& entry : list.list()) {
        // Three rows: an entry for none of them is left out.
        if (entry.lv() < 1 || entry.lv() > kRankRows) continue;
        shown[static_cast<std::size_t>(entry.lv() - 1)] = entry;
    }
    ranks->records(std::move(shown));
}

}  // namespace korvane
