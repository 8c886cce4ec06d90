/*
 * Draws the free energy cards and claims the energy of an open window. Opening the page draws each
 * card from the current hour and the player's taken flags; a press sends the claim, and the answer
 * shows the energy in a pop-up, redraws the tab's badge and draws the cards again. The page stores
 * no card state of its own, so a redraw is enough to bring it up to date.
 */
#include "app/module/welfare/EnergyPage.h"

#include "app/comm/FreeEnergy.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/welfare/WelfareLayer.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

int hourNow() {
    return runtime().zone.calendar(state::comm().serverTime()).tm_hour;
}

}  // namespace

EnergyPage::EnergyPage(Ref<WelfareLayer> frame, Ref<Node> page)
    : WelfarePage(std::move(frame), std::move(page)),
      energy_claim(this, ENERGY_FREE_GET, &EnergyPage::getFreeEnergyResp) {
    // The layout numbers its cards from 1, and it needs one for each entry of kFreeEnergyWindows.
    for (int card = 1; card <= std::ssize(kFreeEnergyWindows); ++card) {
        panel->child<Widget>(fmt::format("img_panel{}/btn_recive", card))
            ->onTouch(ClickServices::commClickHandler(this, &EnergyPage::btnFreeEnegry));
    }
}

void EnergyPage::open() {
    shwoEnery();
}

void EnergyPage::btnFreeEnegry(Ref<Widget> button) {
    energy_claim.send(button);
}

void EnergyPage::shwoEnery() {
    // Hour and flags are read once, so that one pass judges all cards by the same moment.
    const int hour = hourNow();
    const int taken = state::player().flag_energy_free_status();
    for (const auto& window : kFreeEnergyWindows) {
        const auto card = panel->child(fmt::format("img_panel{}", window.number));
        card->child<Text>("txt_time")->text(LANG(fmt::format("WELFARE_TIME_{}", window.number)));
        const auto button = card->child<Button>("btn_recive");
        const auto state = welfare::energyCard(window.number, hour, taken);
        card->child("txt_not_time")->visible(state == welfare::EnergyCard::NotTime);
        button->visible(state != welfare::EnergyCard::NotTime);
        button->title(LANG(state == welfare::EnergyCard::Taken ? "PASS_REWARD_DONE" : "WELFARE_GET"));
        // Only an open card takes a touch; a taken one stays visible but grey.
        gray(button, state == welfare::EnergyCard::Taken, {.touch = state == welfare::EnergyCard::Open});
    }
}

void EnergyPage::getFreeEnergyResp(const Base_pb::Int32Value& energy) {
    // The answer is a bare amount, while the pop-up takes a reward list, so a list with one energy
    // entry is built around it.
    ConfigMsg_pb::MissionRewardList rewards;
    auto& entry = *rewards.add_list();
    entry.set_type_id(ConfigMsg_pb::REWARD_TYPE_ENERGY);
    entry.set_num(energy.value());
    helper::pop::item(rewards);
    frame->redrawBadge(WelfareLayer::Energy);
    if (shown(WelfareLayer::Energy)) shwoEnery();
}

}  // namespace korvane
