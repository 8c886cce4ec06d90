#include "app/module/arena/ArenaRank.h"

#include "app/comm/PicturePaths.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/helper/text/Markup.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Click.h"
#include "app/system/Layouts.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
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
    const auto model = root->child<Widget>("item");
    model->hide();
    const auto rows = root->child<ListView>("bg_2/list");
    rows->removeAllItems();
    for (int place = 1; place <= list.list_size(); ++place) {
        const auto& entry = list.list(place - 1);
        const auto row = clone(model);
        row->child<Text>("name_lv")->setRich("<w>" + literal(entry.name()));
        row->child<Text>("img_rank/text")->setRich(fmt::format("<y>{}", place));
        if (csv<MercenaryRow>(entry.hero_id())) {
            row->child<Image>("hero")->texture(helper::logic::getHeroPath(entry.hero_id()));
        }
        row->show();
        rows->pushItem(row);
    }
}

}  // namespace korvane
