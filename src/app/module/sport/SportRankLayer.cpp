/*
 * Lists past ladder fights, asked of the server each time the popup enters. The constructor builds
 * the list widget and sets the reply handler, onEnter sends the request, and the reply fills the
 * list and switches the empty note. The list calls fillRow for a row whenever it needs one filled.
 */
#include "app/module/sport/SportRankLayer.h"

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "app/text/MyString.h"
#include "app/text/Time.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr double kPortraitScale = 0.9;

}  // namespace

SportRankLayer::SportRankLayer()
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}),
      records(this, GameCmd_pb::ARENA_BATTLE_MESSAGE_GET, [this](const LogicMsg_pb::ArenaRecordList& list) {
          list_rank->recordsOneAFrame({list.list().begin(), list.list().end()});
          empty_note->visible(list.list().empty());
      }) {
    name("SportRankLayer");
    const auto root = Layouts::loadJson(*this, "SportBattle.csb");
    helper::action::scalePop(root->child("img_bg"));
    root->child("img_bg/list_bg")->hide();
    empty_note = root->child("img_bg/label_empty");
    root->child<Text>("img_bg/img_title/label_name")->text(LANG("SPORT_TITLE_ALL"));
    root->child<Widget>("img_bg/btn_sure")->onTouch(ClickServices::commCloseHandler(this));
    const auto placeholder = root->child<ListView>("list_rank");
    // The row model is taken from the placeholder list in the layout, which the new list then
    // replaces.
    list_rank =
        Rows::inPlaceOf(placeholder, placeholder->child<Widget>("panle_item_hero"),
                        [this](Widget& row, const LogicMsg_pb::ArenaRecord& record, int) { fillRow(row, record); });
}

void SportRankLayer::onEnter() {
    records.send();
}

// A row widget can be filled again for another record, so each part is set for both outcomes, such
// as the portrait's visibility.
void SportRankLayer::fillRow(Widget& row, const LogicMsg_pb::ArenaRecord& record) {
    row.child<Image>("panel_item/panel_result/img_result")
        ->texture(record.win() == 1 ? "#ui/font/sport_rank_win.png" : "#ui/font/sport_rank_lose.png");
    // The string carries colour tags, so the opponent's name goes through literal to be shown as
    // text and not read as markup.
    row.child<Text>("panel_item/text_name")
        ->setRich(fmt::format("<w>{} <g>Lv.{}", literal(record.vs_name()), record.vs_level()));
    row.child<Text>("panel_item/text_zhanli")->setRich(LANG("SPORT_POWER_INFOR", {{"num", record.vs_power()}}));
    const auto portrait = row.child<Image>("panel_item/panel_hero/img_hero");
    const bool known = static_cast<bool>(csv<MercenaryRow>(record.vs_mercenary_id()));
    portrait->visible(known);
    // insert reports true only the first time an id is added, so a refilled row doesn't repeat the
    // message.
    if (!known && told_unknown.insert(record.id()).second)
        helper::pop::message("mercenary: mercenary config is nil");  // not a resource
    if (known) portrait->texture(helper::logic::getHeroPath(record.vs_mercenary_id())).scale(kPortraitScale);
    // The age is measured against the server's clock, as the record's time is, so a wrong clock on
    // the device doesn't distort it. A record at 1000 seen at 1600 is 600 seconds old.
    const auto ago = helper::time::intToAgo(state::comm().serverTime() - record.time(), LANG("SPORT_TIME_FORMAT"));
    row.child<Text>("panel_item/text_time")->text(LANG("SPORT_TIME_TITLE") + ago + LANG("SPORT_TIME_FORMAT_LAST"));
}

}  // namespace korvane
