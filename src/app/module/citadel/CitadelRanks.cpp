/*
 * Fills the citadel's rows for merits, ranking and battle reports, and runs the pop-up that lists
 * the reports. The row types load a layout and write values into its named children. ReportLayer
 * asks for the records on entering and, once they arrive, adds them one by one on a timer while a
 * waiting indicator is up. The timer and the indicator belong together: both end after the last
 * row or when the layer exits.
 */
#include "app/module/citadel/CitadelRanks.h"

#include <fmt/format.h>

#include "app/comm/PicturePaths.h"
#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ServersWarMilitaryRankRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/citadel/CitadelRules.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;

constexpr int kMaskOpacity = 160;
constexpr double kRowSeconds = 0.15;
constexpr double kRowScale = 0.95;
// Ranks 1 to this one have a medal picture of their own.
constexpr int kTopMedal = 3;
constexpr Vec2 kReportRowAt{17, 0};
/// The report's own hold on the waiting indicator, from its reply until its last row is made.
constexpr std::string_view kFilling = "citadel_report";

std::string flagOf(int side) {
    switch (side) {
        case RA_GROUP_BLUE: return "ui/CitadelIcon0/flag_blue.png";
        case RA_GROUP_RED: return "ui/CitadelIcon0/flag_red.png";
        case RA_GROUP_GREEN: return "ui/CitadelIcon0/flag_green.png";
        default: return "ui/CitadelIcon0/flag_gray.png";
    }
}

}  // namespace

ExploitItem::ExploitItem() {
    name("ExploitItem");
    size(kSize);
    anchor({0, 0});
    root = Layouts::loadJson("CitadelExploitItem.csb");
    addChild(root);
    root->child<Text>("Text_2")->text(LANG("CITADEL_EXPLOIT_MILITARY")).color(COLOR_ORANGE);
    root->child<Text>("Text_2_Copy_0")->text(LANG("CITADEL_EXPLOIT_BUFF")).color(COLOR_ORANGE);
    root->child<Text>("Text_2_Copy_0_Copy")->text(LANG("CITADEL_EXPLOIT_MARITIAL")).color(COLOR_ORANGE);
}

void ExploitItem::setTitle(bool next) {
    const auto title = root->child<Text>("title");
    // For the current rank only the colour is set, and the text of the layout stays.
    if (!next) {
        title->color(COLOR_ORANGE);
        return;
    }
    title->text(LANG("CITADEL_MARCH_NEXT_TITLE")).color(COLOR_GOLDEN);
}

void ExploitItem::loadInfo(int rank) {
    // A rank without a row in the table shows dashes in all three fields.
    const auto row = csv<ServersWarMilitaryRankRow>(rank);
    root->child<Text>("t1")->text(row ? std::to_string(row->exp()) : "-");
    root->child<Text>("t2")->text(row ? citadel::percentOf(row->buff()) : "-");
    root->child<Text>("t3")->text(row ? citadel::percentOf(row->getmore()) : "-");
}

RankItem::RankItem() {
    name("RankItem");
    size(kSize);
    anchor({0, 0});
    root = Layouts::loadJson("CitadelRankItem.csb");
    addChild(root);
    // Starting values, which stand until loadInfo replaces them.
    root->child<Text>("rank_num")->text("1");
    root->child<Text>("score_value")->setRich(LANG("CITADEL_RANK_SCORE", {{"num", 0}}));
    root->child<Image>("rank_icon")->texture("ui/public/rank1.png");
}

void RankItem::loadInfo(const RemoteArenaRankInfo& info) {
    // The id of a ranking entry is read as its side here; an unknown side gets the gray flag.
    root->child<Image>("flag")->texture(flagOf(info.id()));
    const auto medal = root->child<Image>("rank_icon");
    // Both ends are checked, as the rank becomes part of a file name: 2 shows rank2.png, while 0
    // and 4 hide the medal.
    const bool medalled = info.rank() >= 1 && info.rank() <= kTopMedal;
    medal->visible(medalled);
    if (medalled) medal->texture(fmt::format("ui/public/rank{}.png", info.rank()));
    root->child<Text>("rank_num")->text(std::to_string(info.rank()));
    root->child<Text>("score_value")->setRich(LANG("CITADEL_RANK_SCORE", {{"num", info.value()}}));
}

ReportItem::ReportItem(const RemoteArenaBattleRecord& record) {
    name("ReportItem");
    size(kSize);
    anchor({0, 0});
    const auto layout = Layouts::loadJson("CitadelReportItem.csb");
    addChild(layout);
    layout->pos(kReportRowAt);
    layout->child<Text>("Text_1")->setRich(
        LANG("CITADEL_REPORT_INFO",
             {{"name", literal(record.vs_name())}, {"level", record.vs_level()}, {"num", record.vs_power()}}));
    // Ages run on the server's clock: the device's may be set to anything.
    const std::int64_t age = std::max<std::int64_t>(0, state::comm().serverTime() - record.time());
    layout->child<Text>("Text_1_Copy")
        ->setRich(LANG("CITADEL_REPORT_SCORE", {{"time", helper::logic::formatTimeLogin(age, "CITADEL_TIME")}}));
    // Any value other than 1 shows as a defeat.
    layout->child<Image>("success")->texture(record.win() == 1 ? "ui/CitadelIcon0/success.png"
                                                               : "ui/CitadelIcon0/fail.png");
    layout->child<Image>("head")->texture(helper::logic::getHeroHalf(record.vs_hero_id()));
}

ReportLayer::ReportLayer(CitadelReportArgs given)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}),
      args(std::move(given)),
      records(this, REMOTE_ARENA_BATTLE_RECORD, &ReportLayer::onRecords, {.block = true}) {
    name("ReportLayer");
    root = Layouts::loadJson(*this, "CitadelReportLayer.csb");
    list = root->child<ListView>("bg/list");
    root->child<Widget>("bg/Button_1")->onTouch(ClickServices::commClickHandler(this, [this] { onPopClose(); }));
    helper::action::scalePop(root->child("bg"));
}

void ReportLayer::onEnter() {
    PopupLayer::onEnter();
    // Hidden until the reply tells whether the list is empty, so the tip does not flash up while
    // the records are on their way.
    root->child("bg/tip")->hide();
    records.send();
}

void ReportLayer::onExit() {
    // The layer may be closed while rows are still being added. The timer stops first, then its
    // hold on the indicator is released, which no later run would do.
    feed.cancel();
    helper::pop::waiting(false, {.reason = kFilling});
    PopupLayer::onExit();
}

void ReportLayer::onPopClose() {
    // Copied before the removal, which may destroy the layer and its arguments with it.
    const auto on_close = args.on_close;
    removeFromParent();
    if (on_close) on_close();
}

void ReportLayer::onRecords(const RemoteArenaBattleRecordList& reply) {
    list->removeAllItems();
    root->child("bg/tip")->visible(reply.list().empty());
    // The reply is only lent to this call, while the rows are made later. The records and the
    // position are therefore shared with the timer's callback and live as long as it does.
    auto pending = std::make_shared<std::vector<RemoteArenaBattleRecord>>(reply.list().begin(), reply.list().end());
    auto next = std::make_shared<std::size_t>(0);
    // Stops the feed of an earlier reply, so that two of them never add to the same list.
    feed.cancel();
    // The player waits until the last row is in, and the first run after it lets go.
    helper::pop::waiting(true, {.reason = kFilling});
    feed = runtime().scheduler.every(this, kRowSeconds, [this, pending, next] {
        // With three records, runs one to three add a row each, and the fourth cancels the timer
        // and lets go of the indicator. An empty list gets there on its first run.
        if (*next >= pending->size()) {
            feed.cancel();
            helper::pop::waiting(false, {.reason = kFilling});
            return;
        }
        list->pushItem(make<ReportItem>((*pending)[(*next)++]))->scale(kRowScale);
    });
}

}  // namespace korvane
