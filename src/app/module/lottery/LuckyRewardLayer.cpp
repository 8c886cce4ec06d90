/*
 * Fills the pop-up from what the caller already holds, so nothing is requested here. The
 * constructor loads the layout, wires the button that removes the layer, and passes the reward
 * list on to be laid out as scaled icons. The digit's picture comes from the lottery information,
 * while the text takes the drawn number.
 */
#include "app/module/lottery/LuckyRewardLayer.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ListHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr double kLuckyIcon = 0.8;

std::string digitPicture(int digit) {
    // Clamping keeps the name within ticket0 to ticket9: 12 gives ticket9.png and -1 gives
    // ticket0.png.
    return fmt::format("ui/ticket/ticket{}.png", std::clamp(digit, 0, 9));
}

}  // namespace

LuckyRewardLayer::LuckyRewardLayer(const ConfigMsg_pb::MissionRewardList& rewards, const LogicMsg_pb::LotteryInfo& info,
                                   int drawn) {
    name("LuckyRewardLayer");
    const auto root = Layouts::loadJson(*this, "LuckyRewardLayer.csb");
    root->child<Widget>("img_bg/btn_ok")->onTouch(ClickServices::commClickHandler(this, [this] {
        removeFromParent();
    }));
    onShowReward(root->child<ListView>("img_bg/list_reward"), rewards);
    root->child<Image>("img_bg/img_ball_bg/img_num")->texture(digitPicture(info.lucky_no()));
    // Pads with zeros to five digits, so 42 reads 00042.
    root->child<Text>("img_bg/txt_des")->setRich(LANG("TICKET_LUCKY", {{"num", fmt::format("{:05}", drawn)}}));
}

void LuckyRewardLayer::onShowReward(const Ref<ListView>& list, const ConfigMsg_pb::MissionRewardList& rewards) {
    list->removeAllItems();
    for (const auto& reward : rewards.list()) {
        const auto icon = helper::component::createItemIcon(
            reward.type_id(), {.count = reward.num(), .tip = true, .light = ItemIconOptions::Light::Normal});
        icon->scale(kLuckyIcon);
        const auto cell = make<Widget>();
        // The cell carries the scaled size, since the width summed below is taken from the cells.
        cell->size(icon->size() * kLuckyIcon);
        icon->pos(cell->size().width / 2, cell->size().height / 2);
        cell->addChild(icon);
        list->pushItem(cell);
    }
    // A few rewards stand in the middle.
    double width = 0;
    // Each cell adds a margin, and the last one is taken off again: three cells of 80 with margins
    // of 10 give 270, so the list narrows to 260. A wider list of rewards keeps the layout's
    // width, and an empty one skips the resize.
    for (const auto& cell : list->items()) width += cell->size().width + list->margin();
    if (width > 0) list->size(std::min(list->size().width, width - list->margin()), list->size().height);
    helper::component::arrowListView(list);
}

}  // namespace korvane
