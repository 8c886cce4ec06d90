/*
 * Fills two reward and ranking popups from server lists. The ranking builds both of its lists
 * first, asks for day and week together, and afterwards a tab press only switches which list is
 * visible, without a new request. Each reply is sent to its list by the type it carries. The
 * reward popup asks once and fills one list of bands, each row holding a list of icons of its own.
 */
#include "app/module/worldboss/DamageRank.h"

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/worldboss/WorldBossRules.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// These values choose the tab, go out in the request and are compared with the type in the reply,
// so they must match what the server uses.
constexpr int kDay = 1;
constexpr int kWeek = 2;
constexpr int kRankImages = 3;
constexpr double kIconScale = 0.8;

}  // namespace

DamageRank::DamageRank(const LogicMsg_pb::BossInfo& boss)
    : day_query(this, WORLD_BOSS_DAMAGE_LIST, &DamageRank::onList),
      week_query(this, WORLD_BOSS_DAMAGE_LIST, &DamageRank::onList),
      boss_id(boss.boss_id()) {
    name("DamageRank");
    root = Layouts::loadJson(*this, "DamageRank.csb");
    root->child<Widget>("bg/btn_ok")->onTouch(ClickServices::commCloseHandler(this));
    // Places count from 0 and ranks from 1: the first record, place 0, is filled as rank 1.
    const auto fill = [](Widget& row, const LogicMsg_pb::AccountIDNameNum& entry, int place) {
        fillRow(row, entry, place + 1);
    };
    // Both lists must exist before the first tab is selected below, since selecting shows one and
    // hides the other.
    day_list = Rows::inPlaceOf(root->child<ListView>("bg/list_day"), fill);
    week_list = Rows::inPlaceOf(root->child<ListView>("bg/list_week"), fill);
    for (const int type : {kDay, kWeek}) {
        root->child<Widget>(type == kDay ? "bg/btn_day" : "bg/btn_week")
            ->onTouch(ClickServices::commClickHandler(this, [this, type] { select(type); }));
    }
    select(kDay);
    // Both are asked at once; each takes the reply of its own ranking, in whichever order they come.
    for (auto [query, type] : {std::pair{&day_query, kDay}, {&week_query, kWeek}}) {
        // The two requests share one command, so the type is what tells their replies apart. The
        // filter is set before sending, so that no reply can come in unfiltered.
        query->onlyIf([type](const LogicMsg_pb::BossDamageTopResp& reply) { return reply.type() == type; });
        query->send(PROTO<Base_pb::Int32IDValue>(type, boss_id));
    }
}

void DamageRank::fillRow(Widget& row, const LogicMsg_pb::AccountIDNameNum& entry, int rank) {
    row.child<Text>("name")->text(fmt::format("{} Lv.{}", entry.name(), entry.level()));
    row.child<Text>("blood")->text(LANG("WORLD_BOSS_DAMAGE", {{"num", entry.num()}}));
    const auto medal = row.child<Image>("rank");
    // Ranks 1 to 3 show a medal and an empty number; rank 4 hides the medal and shows "4". Both
    // are set in either case, so a row filled again keeps nothing of its former rank.
    medal->visible(rank <= kRankImages);
    if (rank <= kRankImages) medal->texture(fmt::format("ui/worldboss/rank{}.png", rank));
    row.child<Text>("place")->text(rank <= kRankImages ? "" : std::to_string(rank));
    row.child("kill")->hide();
}

void DamageRank::select(int type) {
    for (const int tab : {kDay, kWeek}) {
        const auto button = root->child<Button>(tab == kDay ? "bg/btn_day" : "bg/btn_week");
        const bool chosen = tab == type;
        button->highlighted(chosen);
        // The chosen tab takes no touches until the other one is selected.
        button->touchable(!chosen);
        button->titleColor(chosen ? COLOR_GOLDEN : COLOR_GRAY_BROWN);
    }
    day_list->visible(type == kDay);
    week_list->visible(type == kWeek);
}

void DamageRank::onList(const LogicMsg_pb::BossDamageTopResp& reply) {
    const auto& entries = reply.damage_list().list();
    std::vector<LogicMsg_pb::AccountIDNameNum> rows(entries.begin(), entries.end());
    // Fills the list whether or not its tab is in front, so the hidden one is ready when chosen.
    // The type equals at most one of the two, so the rows are moved at most once.
    if (reply.type() == kDay) day_list->records(std::move(rows));
    if (reply.type() == kWeek) week_list->records(std::move(rows));
}

RankRewardLayer::RankRewardLayer()
    : query(this, WORLD_BOSS_ALL_REWARD_QUERY, [this](const LogicMsg_pb::RewardQueryList& reply) {
          // The rows are added one a frame, which spreads the cost of building their icons. The
          // list is assigned in the constructor's body, before the query is sent.
          list_rank->recordsOneAFrame({reply.list().begin(), reply.list().end()});
      }) {
    name("RankRewardLayer");
    const auto root = Layouts::loadJson(*this, "SportBattle.csb");
    helper::action::scalePop(root->child("img_bg"));
    root->child("img_bg/list_bg")->hide();
    root->child<Text>("img_bg/img_title/label_name")->text(LANG("SPORT_RANK_TITLE_REWARD"));
    root->child<Widget>("img_bg/btn_sure")->onTouch(ClickServices::commCloseHandler(this));
    const auto placeholder = root->child<ListView>("list_rank");
    placeholder->child("panle_item_hero")->hide();
    // The layout's own reward panel serves as the pattern for the rows, and the new list takes the
    // placeholder's position.
    list_rank =
        Rows::inPlaceOf(placeholder, placeholder->child<Widget>("panel_item_reward"),
                        [](Widget& row, const ConfigMsg_pb::MissionRewardList& band, int) { fillRow(row, band); });
    query.send();
}

void RankRewardLayer::fillRow(Widget& row, const ConfigMsg_pb::MissionRewardList& band) {
    row.child<Text>("img_rank/text_num")->text(worldboss::bandTitle(band.type(), band.temp_item_type()));
    const auto rewards = row.child<ListView>("list_reward");
    // Emptied first, so that filling a row a second time does not add its icons to the old ones.
    rewards->removeAllItems();
    for (const auto& reward : band.list()) {
        const auto cell = make<Panel>();
        // The cell has a fixed size, so the icons stay evenly spaced although each is scaled down
        // and centred inside it.
        cell->name("panel_item_list").size({80, 80});
        const auto icon = helper::component::createItemIcon(
            reward.type_id(), {.count = static_cast<std::int64_t>(reward.num()), .tip = true});
        helper::layout::addChildCenter(cell, icon->scale(kIconScale));
        rewards->pushItem(cell);
    }
}

}  // namespace korvane
