/*
 * Asks the server for the ranking each time the pop-up enters and shows it as a scrolling list of
 * names, places and hero pictures. The reply passes through onLeizhuRankResp to setListInfor,
 * which builds the rows on the first reply and later just gives them new records.
 */
#include "app/module/arena/ArenaRank.h"

#include "app/comm/PicturePaths.h"
#include "app/component/RecordView.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

}  // namespace

ArenaRank::ArenaRank(ArenaRankArgs)
    : PopupLayer(), rank_request(this, TOURNAMENT_YESTERDAY, &ArenaRank::onLeizhuRankResp) {
    root = Layouts::loadJson(*this, "ArenaRank.csb");
    root->child<Widget>("back")->onTouch(ClickServices::commCloseHandler(this));
}

void ArenaRank::onEnter() {
    PopupLayer::onEnter();
    rank_request.send();
}

void ArenaRank::onLeizhuRankResp(const LogicMsg_pb::TourPlayerInfoList& list) {
    setListInfor(list);
}

void ArenaRank::setListInfor(const LogicMsg_pb::TourPlayerInfoList& list) {
    // The rows are made from the layout's item once; a later reply finds rows set and skips to
    // records().
    if (!rows) {
        const auto model = root->child<Widget>("item");
        // Kept from the model before any row is drawn, so a row whose hero has no MercenaryRow can
        // go back to it.
        const auto no_hero = model->child<Image>("hero")->picture();
        const auto show = [no_hero](Widget& row, const LogicMsg_pb::TourPlayerInfo& entry, int place) {
            // literal() is for the player's name, as setRich reads tags such as <w>.
            row.child<Text>("name_lv")->setRich("<w>" + literal(entry.name()));
            // place counts from 0, so the first record shows 1.
            row.child<Text>("img_rank/text")->setRich(fmt::format("<y>{}", place + 1));
            const auto hero = row.child<Image>("hero");
            // A row shows another player as the list scrolls.
            if (csv<MercenaryRow>(entry.hero_id())) {
                hero->texture(helper::logic::getHeroPath(entry.hero_id()));
            } else {
                hero->picture(no_hero);
            }
        };
        rows = Rows::inPlaceOf(root->child<ScrollView>("bg_2/list"), model, show);
    }
    rows->records({list.list().begin(), list.list().end()});
}

}  // namespace korvane
