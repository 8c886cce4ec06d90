/*
 * Runs the premium box: it asks for the pool on entering, shows it, sells draws from it and counts
 * down its time. The pool's answer fills the featured gun, the other rewards, both price lines,
 * the end time and the VIP level needed; buying and the countdown read these members afterwards.
 * Until it comes the price lines are empty, the countdown is left alone and the VIP level is the
 * default. A draw takes its stake along with the request and gets it back with the answer, to show
 * both in the shared result popup.
 */
#include "app/module/box/MilitaryBoxScene.h"

#include <algorithm>
#include <cctype>

#include "app/comm/Quality.h"
#include "app/component/CommProperty.h"
#include "app/component/GunDisplay.h"
#include "app/config/Lang.h"
#include "app/csv/rows/GunRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/module/box/BoxCommon.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Screens.h"
#include "app/system/ServerTime.h"
#include "app/text/MyString.h"
#include "app/text/Time.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

constexpr double kRewardScale = 0.8;
constexpr double kWipeWidth = 200;
constexpr double kWipeStep = 5;
constexpr double kWipeTick = 0.01;
constexpr double kWipeEvery = 3;

}  // namespace

MilitaryBoxScene::MilitaryBoxScene(MilitaryBoxArgs)
    : query(this, GameCmd_pb::PRO_MULTI_TREASURE_QUERY, &MilitaryBoxScene::onServerTreasureQuery, {.block = true}),
      draw(this, GameCmd_pb::PRO_MULTI_TREASURE_OPEN, &MilitaryBoxScene::onServerBuyBack) {
    // Must come first: the two set-up calls below look their nodes up under root.
    root = box::openOn(*this, "MilitaryBox.csb");
    initView();
    initAnimationClipping();
    server_time::hear(this, [this](std::int64_t now) { onServerTime(now); });
}

void MilitaryBoxScene::initView() {
    root->child<Widget>("btn_one")->onTouch(ClickServices::commClickHandler(this, &MilitaryBoxScene::btnBuyOne));
    root->child<Widget>("btn_ten")->onTouch(ClickServices::commClickHandler(this, &MilitaryBoxScene::btnBuyTen));
    // The gun stays hidden until the pool names one that the tables know.
    root->child("img_gun")->hide();
    const auto help = root->child<Widget>("img_help");
    help->onTouch(ClickServices::commClickHandler(this, &MilitaryBoxScene::btnHelp));
    help->hide();
    root->child<Text>("panel_vip/num")->text(std::to_string(need_vip));
    box::showMerchant(root->child("panel_hero"));
}

void MilitaryBoxScene::initAnimationClipping() {
    const auto wipe = [this] {
        for (int line = 1; line <= 4; ++line) {
            const auto panel = root->child(fmt::format("panel_{}", line));
            const double height = panel->size().height;
            panel->size(0, height);
            panel->perform(
                [panel, height] {
                    panel->run(act::repeat(
                        act::sequence({act::delay(kWipeTick), act::call([panel, height] {
                                           panel->size(std::min(kWipeWidth, panel->size().width + kWipeStep), height);
                                       })}),
                        static_cast<int>(kWipeWidth / kWipeStep)));
                },
                0.1 * line);
        }
    };
    // The repeating action waits 3 seconds before its first wipe, so one is started by hand.
    wipe();
    run(act::forever(act::sequence({act::delay(kWipeEvery), act::call(wipe)})));
}

void MilitaryBoxScene::onEnter() {
    Layer::onEnter();
    query.send();
    box::pollServerTime(this);
}

void MilitaryBoxScene::onServerTreasureQuery(const ConfigMsg_pb::MissionRewardList& pool) {
    const auto list = root->child<ListView>("panel_other/list");
    list->removeAllItems();
    for (int index = 0; index < pool.list_size(); ++index) {
        // The first entry is the featured reward and the others go to the list. An empty pool
        // clears the list but leaves the gun as it was.
        if (index == 0) {
            updateMainReward(pool.list(0));
        } else {
            insertSecondReward(pool.list(index));
        }
    }
    list->refreshView();
    helper::component::rightListView(list);
    // The message's fields are put to other uses here: type and temp_item_type are the prices of
    // one and ten draws, reward_time is when the countdown ends and id is the VIP level.
    one_price = fmt::format("<*1>{}", pool.type());
    ten_price = fmt::format("<*1>{}", pool.temp_item_type());
    root->child<Text>("num_1")->setRich(one_price);
    root->child<Text>("num_2")->setRich(ten_price);
    update_time = pool.reward_time();
    need_vip = pool.id();
    // The badge says what this pool asks for.
    root->child<Text>("panel_vip/num")->text(std::to_string(need_vip));
}

void MilitaryBoxScene::updateMainReward(const ConfigMsg_pb::MissionReward& entry) {
    const auto drawn = GunUtil::getCsvByItemID(entry.type_id());
    // The row with 1 as its second key gives the icon and the four lines, while the tip uses the
    // row found for the item itself. If either is missing, the picture hides and the lines keep
    // their text.
    const auto gun = drawn ? csv<GunRow>(drawn->id(), 1) : GunRow();
    const auto picture = root->child<Image>("img_gun");
    if (!drawn || !gun) {
        picture->hide();
        return;
    }
    picture->show();
    picture->texture("icon/gun/" + gun->icon() + ".png");
    bubble(picture, helper::tip::gun(drawn));
    // The glow's child doubles as a mark that the picture is already animated, so that another
    // answer does not stack a second bob and glow on it.
    if (!picture->child("particle_light")) {
        box::bob(picture);
        box::addGlow(picture);
    }
    const auto tag = std::string(helper::logic::getQualityRichTag(gun->series()));
    const auto aptitude = helper::mystring::upper(gun->aptitude());
    const auto line = [this](int number) { return root->child<Text>(fmt::format("panel_{0}/panel_{0}/num", number)); };
    line(1)->setRich(LANG("MIlITARYBOX_NUM1", {{"tag", tag}, {"name", aptitude}}));
    line(2)->setRich(LANG("MIlITARYBOX_NUM2",
                          {{"tag", tag}, {"name", LANG(gun->is_main() == 1 ? "MAIN_WEAPON" : "SECOND_WEAPON")}}));
    const auto group_key = fmt::format("GUN_GROUP_TYPE{}", gun->gun_group_type());
    // A group type with no text of its own gives an empty name instead of showing its key.
    const auto group = hasText(group_key) ? LANG(group_key) : std::string();
    line(3)->setRich("<w>" + LANG("GUN_GROUP_TYPE_DESC", {{"name", "<" + tag + ">" + group}}));
    line(4)->setRich("<w>" + LANG("GUN_CHAR_TYPE_DESC", {{"name", "<" + tag + ">" + gun->feature_name()}}));
}

void MilitaryBoxScene::insertSecondReward(const ConfigMsg_pb::MissionReward& reward) {
    const auto list = root->child<ListView>("panel_other/list");
    const auto cell = list->pushItem();
    const auto icon =
        helper::component::createItemIcon(reward.type_id(), {.count = std::int64_t{reward.num()}, .tip = true});
    icon->anchor(kCenter).pos(cell->size().center()).scale(kRewardScale);
    cell->addChild(icon);
}

void MilitaryBoxScene::restInforPanel() {}

void MilitaryBoxScene::btnHelp() {
    CommProperty::open(LANG("MIlITARYBOX_RULE"))->pushText(LANG("MIlITARYBOX_TEXT"));
}

void MilitaryBoxScene::btnBuyOne() {
    buy(1, one_price);
}

void MilitaryBoxScene::btnBuyTen() {
    buy(10, ten_price);
}

void MilitaryBoxScene::buy(int draws, const std::string& price) {
    // The level needed is enough by itself: at 4, a player of VIP 3 gets the message and nothing
    // is sent, while one of VIP 4 draws.
    if (state::player().vip() < need_vip) {
        return helper::pop::message(LANG("MIlITARYBOX_VIP", {{"vip", need_vip}}));
    }
    // The stake is taken before the answer can bring new guns, so its set holds just those owned
    // beforehand.
    draw.send(PROTO<Base_pb::Int32ID>(draws), box::stake(draws, price));
}

void MilitaryBoxScene::onServerBuyBack(const ConfigMsg_pb::MissionRewardList& drawn, const box::Stake& stake) {
    box::showResult({.type = DrawResultArgs::PremiumBox,
                     .title = LANG("MIlITARYBOX_TITLE"),
                     .call_back = handler(this, &MilitaryBoxScene::restInforPanel)},
                    stake, drawn);
}

void MilitaryBoxScene::onServerTime(std::int64_t now) {
    if (!update_time) return;
    // Past the end the difference would turn negative, so it is held at 0 and the strip stays on a
    // zero countdown.
    auto text = helper::time::intToCountDown(std::max<std::int64_t>(0, *update_time - now), {.hours_only = true});
    std::ranges::replace(text, ':', '/');
    root->child<DigitStrip>("panel_time/time")->text(text);
}

}  // namespace korvane
