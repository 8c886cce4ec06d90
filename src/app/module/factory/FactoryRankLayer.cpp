/*
 * Shows the player's raid records in a pop-up with two lists, one under each tab. The constructor
 * builds the tabs and both lists around one shared row painter, and entering sends the request for
 * the records. The answer is sorted by record type into defences and attacks, and both lists are
 * filled whichever tab is up. Changing the tab then only swaps which list is visible, with no new
 * request.
 */
#include "app/module/factory/FactoryRankLayer.h"

#include <vector>

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "app/text/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr int kDefence = 0;
constexpr int kAttack = 1;
constexpr int kResShown = 4;
constexpr double kTabsDown = 45;
constexpr int kTabsZ = -1;

}  // namespace

FactoryRankLayer::FactoryRankLayer(FactoryRankArgs)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}),
      records(this, GameCmd_pb::FACTORY_BATTLE_RECORD_GET, &FactoryRankLayer::onRecords) {
    name("FactoryRankLayer");
    const auto root = Layouts::loadJson(*this, "FactoryLog.csb");
    helper::layout::align(root->child("top_back"), "lt", {5, 5});
    root->child<Widget>("top_back")->onTouch(ClickServices::commCloseHandler(this));
    tabs = make<TabControl>(std::vector{LANG("FACTORY_LOG_1"), LANG("FACTORY_LOG_2")},
                            TabOptions{.picture = "comm_bg_heavy_5.png"});
    helper::layout::addChildCenter(this, tabs, {0, -kTabsDown});
    tabs->zOrder(kTabsZ);
    const auto fill = [this](Widget& row, const LogicMsg_pb::FactoryBattleRecord& record, int) {
        fillRow(row, record);
    };
    list_protect = Rows::inPlaceOf(root->child<ListView>("list_protect"), fill);
    list_battle = Rows::inPlaceOf(root->child<ListView>("list_battle"), fill);
    // The defences are the starting list. The handler that swaps the lists is connected only
    // below, so the first state is set by hand.
    list_battle->hide();
    tabs->TAB_CHANGED.connect(this, [this](const TabEvent& event) {
        list_protect->visible(event.index == 1);
        list_battle->visible(event.index == 2);
    });
}

void FactoryRankLayer::onEnter() {
    PopupLayer::onEnter();
    records.send();
}

void FactoryRankLayer::onRecords(const LogicMsg_pb::FactoryBattleRecordList& list) {
    std::vector<LogicMsg_pb::FactoryBattleRecord> defences;
    std::vector<LogicMsg_pb::FactoryBattleRecord> attacks;
    for (const auto& record : list.list()) {
        // A record whose type is neither 0 nor 1 goes into neither list.
        if (record.type() == kDefence) defences.push_back(record);
        if (record.type() == kAttack) attacks.push_back(record);
    }
    // A row more a frame in each list, the defences' and the attacks' side by side.
    list_protect->recordsOneAFrame(std::move(defences));
    list_battle->recordsOneAFrame(std::move(attacks));
}

void FactoryRankLayer::fillRow(Widget& row, const LogicMsg_pb::FactoryBattleRecord& record) const {
    const bool won = record.win() == 1;
    const bool defence = record.type() == kDefence;
    row.child<Image>("hero_result")->texture(won ? "#ui/font/sport_rank_win.png" : "#ui/font/sport_rank_lose.png");
    const auto portrait = row.child<Image>("frame/hero_icon");
    // A hero id without a row has no portrait to look up, so the image is hidden instead of being
    // given a path.
    const bool known = static_cast<bool>(csv<MercenaryRow>(record.vs_hero_id()));
    portrait->visible(known);
    if (known) portrait->texture(helper::logic::getHeroPath(record.vs_hero_id()));
    row.child<Text>("hero_name")->setRich(fmt::format("<w>{} <g>Lv.{}", literal(record.vs_name()), record.vs_level()));
    row.child<Text>("hero_power")->setRich(LANG("SPORT_POWER_INFOR", {{"num", record.vs_power()}}));
    // The age is measured on the server's clock, so a wrongly set device clock does not distort
    // it.
    const auto ago = helper::time::intToAgo(state::comm().serverTime() - record.time(), LANG("SPORT_TIME_FORMAT"));
    row.child<Text>("hero_time")->text(LANG("SPORT_TIME_TITLE") + ago + LANG("SPORT_TIME_FORMAT_LAST"));

    const auto& goods = record.res_array().array();
    const auto panel = row.child("panel_res");
    const auto none = row.child<Text>("text_res");
    panel->visible(!goods.empty());
    none->visible(goods.empty());
    if (goods.empty()) none->text(LANG(defence ? "FACTORY_TEXT_1" : "FACTORY_TEXT_2"));
    // Cells are numbered from 1 and goods from 0: with two goods, cells 1 and 2 take goods[0] and
    // goods[1], cells 3 and 4 are hidden, and a fifth good would have no cell.
    for (int k = 1; k <= kResShown; ++k) {
        const auto cell = panel->child(fmt::format("cell_{}", k));
        cell->visible(k <= goods.size());
        if (k > goods.size()) continue;
        cell->child<Image>(fmt::format("res_{}", k))->texture(helper::logic::getItemPath(goods[k - 1].id()));
        cell->child<Text>(fmt::format("text_{}", k))->text(std::to_string(goods[k - 1].value()));
    }

    row.child("panel_bt1")->visible(defence);
    row.child("panel_bt2")->visible(!defence);
    // An attack row shows one of two parts by its result and stops here, since the revenge below
    // belongs to defences alone.
    if (!defence) {
        row.child("panel_bt2/bt_1")->visible(won);
        row.child("panel_bt2/bt_2")->visible(!won);
        return;
    }
    const auto revenge = row.child<Button>("panel_bt1/bt_2");
    revenge->visible(!won);
    if (won) return;
    const bool avenged = record.revenged() == 1;
    gray(revenge, avenged, {.touch = !avenged});
    revenge->title(LANG(avenged ? "BATTLE_WIN_TEXT" : "BATTLE_WIN_LOSE"));
    // The handler runs after this call has returned, so it copies the two ids rather than
    // referring to the record.
    const auto target = record.vs_account_id();
    const auto id = record.id();
    // An avenged record gets an empty handler, so the grayed button opens no second line-up for
    // the same loss.
    revenge->onTouch(avenged ? TouchHandler{} : ClickServices::commClickHandler(revenge, [target, id] {
        Router::openPopup(
            SportProtectArgs{.target = {.kind = LineUpKind::FactoryRaid, .target_id = target, .revenge_id = id}});
    }));
}

}  // namespace korvane
