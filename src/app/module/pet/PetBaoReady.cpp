/*
 * Gathers the settings of one adventure and sends them in a single start request. Taps on a
 * duration or a strategy write their field at once and move a marker, while the team comes back
 * from PetFight through freshFight, the one place that sets chosen and power_total. onBtnGo leans
 * on this: a power other than 0 means that freshFight has run and chosen holds three entries.
 */
#include "app/module/pet/PetBaoReady.h"

#include <algorithm>

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/pet/AdventureText.h"
#include "app/module/pet/PetFrame.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kNodes = 3;
constexpr std::array kDurations{1, 3, 10};
// The order of the nodes is not the order of the values: node 1 sends 1, node 2 sends 0 and node 3
// sends 2.
constexpr std::array kStrategies{1, 0, 2};
// Node 2 stands for strategy 0, the initial value of the member, so marker and request agree
// before the first tap. The same goes for "time1" and the initial cost_time of 1; change them
// together.
constexpr int kDefaultStrategyNode = 2;

}  // namespace

int PetBaoReady::durationOf(int node) {
    // Nodes count from 1, so node 2 gives 3. A node outside 1 to 3 makes at() throw instead of
    // reading past the array.
    return kDurations.at(node - 1);
}

int PetBaoReady::strategyOf(int node) {
    return kStrategies.at(node - 1);
}

PetBaoReady::PetBaoReady(PetBaoReadyArgs args)
    : PopupLayer({.opacity = 100}), map_index(args.map_index), start(args.start) {
    for (const auto& adventure : args.adventures) {
        // Collects the pets of all the adventures passed in, which PetFight then keeps out of the
        // choice.
        for (const auto id : adventure::teamOf(adventure.info())) hunting.push_back(id);
    }
    root = Layouts::loadJson(*this, "PetBaoReady.csb");
    pet_frame::dress(*this, root, handler(this, &PetBaoReady::onBtnCancel));
    for (int n = 1; n <= kNodes; ++n) {
        root->child<Widget>(fmt::format("pet{}", n))
            ->onTouch(ClickServices::commClickHandler(this, &PetBaoReady::onPetSlot));
        const auto time = root->child<Widget>(fmt::format("time{}", n));
        time->onTouch(ClickServices::commClickHandler(this, [this, n, time] {
            cost_time = durationOf(n);
            choose(time_marker, time);
        }));
        const auto skill = root->child<Widget>(fmt::format("skill{}", n));
        skill->onTouch(ClickServices::commClickHandler(this, [this, n, skill] {
            strategy = strategyOf(n);
            choose(skill_marker, skill);
        }));
    }
    time_marker = helper::component::createItemSelect();
    skill_marker = helper::component::createItemSelect();
    choose(time_marker, root->child("time1"));
    choose(skill_marker, root->child(fmt::format("skill{}", kDefaultStrategyNode)));
    root->child<DigitStrip>("atl_power")->text("0");
    root->child<Widget>("btn_go")->onTouch(ClickServices::commClickHandler(this, &PetBaoReady::onBtnGo));
    root->child<Widget>("btn_cancel")->onTouch(ClickServices::commClickHandler(this, &PetBaoReady::onBtnCancel));
}

void PetBaoReady::choose(Ref<Node> marker, Ref<Node> node) {
    // One marker serves all nodes of its row, so it has to leave its old parent before it joins
    // the next. On the calls from the constructor it has no parent yet.
    if (marker->parent()) marker->removeFromParent();
    helper::layout::addChildCenter(node, marker);
}

void PetBaoReady::onPetSlot() {
    // Before a first choice the list goes out as nullopt, and PetFight starts with empty slots;
    // later it opens with the team chosen last.
    helper::links::toPetFight({.fight_list = chosen.empty() ? std::nullopt : std::optional(chosen),
                               .on_close = handler(this, &PetBaoReady::freshFight),
                               .to_hunt = true,
                               .hunting = hunting});
}

void PetBaoReady::freshFight(const std::optional<PetSlots>& slots) {
    // PetFight passes nullopt when it is left without OK, and the team then stays as it was.
    if (!slots) return;
    chosen = *slots;
    // The loop below and the at() calls in onBtnGo need three entries; a shorter list is filled up
    // with 0, the id of an empty slot.
    chosen.resize(kNodes);
    for (int n = 1; n <= kNodes; ++n) {
        const auto slot = root->child(fmt::format("pet{}", n));
        pet_frame::showPetIcon(slot, chosen[n - 1]);
        // showPetIcon adds a child named "icon" only for a pet it can draw, so the plus must be
        // set after that call.
        slot->child("gray_plus")->visible(!slot->child("icon"));
    }
    power_total = adventure::teamPower(chosen);
    root->child<DigitStrip>("atl_power")->text(std::to_string(power_total));
}

void PetBaoReady::onBtnGo() {
    // A team without power is no team.
    if (power_total == 0) return helper::pop::message(LANG("PET_FIGHT_LIST"));
    LogicMsg_pb::AdventureStartReq request;
    request.set_index(map_index);
    request.set_strategy(strategy);
    request.set_cost_time(cost_time);
    request.set_id_pet1(chosen.at(0));
    request.set_id_pet2(chosen.at(1));
    request.set_id_pet3(chosen.at(2));
    // The map beneath hears the reply and shows a refusal; the server sends the list anew.
    start.send(request);
    removeFromParent();
}

void PetBaoReady::onBtnCancel() {
    removeFromParent();
}

}  // namespace korvane
