/*
 * Fills a card node with a mission's texts, icon, rewards, progress and state, and later refreshes
 * the parts that change. A full fill sets everything and can be repeated on a card that showed
 * another mission, because the icon, the rewards and the light are cleared before they are drawn.
 * The lighter update touches only the progress and the buttons. Whether a card can be claimed is
 * kept in the visibility of its receive button, which the other functions read back.
 */
#include "app/module/mission/MissionCard.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MissionRow.h"
#include "app/global/MissionManager.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/text/MyString.h"

namespace korvane {
namespace {

using namespace helper;

Ref<Node> currencyPicture(std::string_view picture, int item_id) {
    return bubble(make<Image>(picture), tip::description(csv<ItemRow>(item_id)));
}

/// A list gives each item the room of its size, whatever its scale, so the small picture needs a box.
Ref<Node> itemPicture(int item_id) {
    const auto picture = component::createItemImg(item_id);
    const auto bounds = picture->scale(0.35).box();
    const auto box = make<Widget>();
    layout::addChildCenter(box->size(bounds.width, bounds.height), picture);
    return box;
}

// Lays out the label and the rewards in reading order. When ISLEFT() is false the strip is
// mirrored: the label is pushed last and the parts of each reward are reversed.
void fillRewards(Ref<ListView> strip, const MissionRow& row, const ConfigMsg_pb::MissionRewardList& extras) {
    strip->removeAllItems();
    const auto addLabel = [&] { strip->pushItem(make<RichText>(LANG("MISSION_REWARD"))); };
    const auto addReward = [&](Ref<Node> picture, int amount) {
        constexpr double kGap = 8;
        std::vector<Ref<Node>> parts{picture, make<RichText>(J("+", amount)), make<Widget>()->size(kGap, 1)};
        // Picture, "+50", gap becomes gap, "+50", picture, so the gap still follows the amount in
        // reading direction.
        if (!ISLEFT()) std::ranges::reverse(parts);
        for (const auto& part : parts) strip->pushItem(part);
    };

    if (ISLEFT()) addLabel();
    if (row->money() > 0) {
        addReward(currencyPicture("#ui/public/coin_small.png", ConfigMsg_pb::REWARD_TYPE_MONEY), row->money());
    }
    if (row->exp() > 0) addReward(currencyPicture("#ui/public/exp.png", ConfigMsg_pb::REWARD_TYPE_EXP), row->exp());
    for (const auto& extra : extras.list()) {
        // An extra whose item has no row is left out, as it could not be pictured.
        if (csv<ItemRow>(extra.type_id())) addReward(itemPicture(extra.type_id()), extra.num());
    }
    if (!ISLEFT()) addLabel();
    component::rightListView(strip);
}

// Only the first condition is shown. A mission without conditions yet reads as 0 of the row's
// co_num_1, so a need of 5 shows 0 and 5.
void showProgress(Node& card, const LogicMsg_pb::MissionInfo& mission, const MissionRow& row) {
    const auto& conditions = mission.complete_list().list();
    const int done = conditions.empty() ? 0 : conditions[0].current();
    const int needed = conditions.empty() ? row->co_num_1() : conditions[0].num();
    card.child<Text>("txt_status")->setRich(LANG("MISSION_STATUS", {{"done_num", done}, {"need_num", needed}}));
}

constexpr auto kClaimLight = "claim_light";

/// A card may have shown another mission before.
void showClaimable(Node& card, bool claimable) {
    component::setAllVisible(!claimable, {card.child("txt_status"), card.child("btn_goto")});
    component::setAllVisible(claimable, {card.child("img_lit"), card.child("btn_receive")});
    const auto button = card.child("btn_receive");
    // Removed in both cases, so repeated fills do not gather lights and a card that is no longer
    // claimable keeps none.
    button->removeChild(kClaimLight);
    if (!claimable) return;
    component::addAnimation(button, "can_draw_light", {.play = {.pause = 1}, .offset = {0, -2}})
        ->name(kClaimLight)
        .scale(ISLEFT() ? 1.12 : 1);
}

}  // namespace

void fillMissionCard(Node& card, const LogicMsg_pb::MissionInfo& mission, const MissionRow& row,
                     const ConfigMsg_pb::MissionRewardList& extras) {
    const auto icon = card.child("panel_icon");
    icon->removeAllChildren();
    // Icon 0 is a mission shown without one.
    if (row->icon() != 0) {
        layout::addChildCenter(icon, component::createItemIcon(row->icon(), {.tip = true})->scale(0.9));
    }
    card.child<Text>("txt_name")->text(row->name());
    card.child<Text>("txt_descrip")->setRich(LANG("MISSION_DESCIRP", {{"desc", row->notice()}}));
    fillRewards(card.child<ListView>("list_reward"), row, extras);
    showProgress(card, mission, row);
    showClaimable(card, MissionManager::isComplete(mission));

    card.tag(mission.mission_id());
    // The buttons carry the mission's id as well, so a touch handler can read it from the button
    // alone.
    for (const auto* button : {"btn_receive", "btn_goto"}) card.child(button)->tag(mission.mission_id());
}

void showMissionProgress(Node& card, const LogicMsg_pb::MissionInfo& mission, const MissionRow& row) {
    showProgress(card, mission, row);
    const bool claimable = MissionManager::isComplete(mission);
    // Switched only on a change, because showClaimable() makes the light anew and would restart
    // its animation at each update.
    if (card.child("btn_receive")->visible() != claimable) showClaimable(card, claimable);
}

// Meaningful only after the card has been filled, since it reads the button's visibility and not
// the mission.
bool isClaimable(const Ref<Node>& card) {
    return card->child("btn_receive")->visible();
}

}  // namespace korvane
