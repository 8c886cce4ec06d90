/*
 * Lets the player lock and wash a pet's talents and then choose between the old set and the washed
 * one. Two copies of one layout lie on the same spot: wash_view lists the present talents,
 * result_view the set that waits. Three requests share one reply handler, which passes the pet to
 * the pet manager; its change signal refreshes both lists and runs updateUI. That method compares
 * the waiting set with views_apart and calls placeViews when the two copies have to part or come
 * together.
 */
#include "app/module/pet/PetTalent.h"

#include "app/comm/PetGrowth.h"
#include "app/comm/Quality.h"
#include "app/component/CommProperty.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/PetTalentRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PetManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/pet/PetFrame.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/base/CheckedFormat.h"
#include "engine/widget/Bar.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// Both views move this far in opposite directions, so they end up 490 apart.
constexpr double kShift = 245;
constexpr double kMove = 0.3;
constexpr double kCostScale = 0.4;
constexpr Vec2 kWashAnimation{150, 35};
constexpr int kLuckZ = 999;
constexpr double kLuckFill = 0.15;
constexpr double kLuckPadding = 2;

}  // namespace

std::string PetTalent::getPinJieByQuality(int quality) {
    // The tag takes the full quality, the grade its tens: 30 reads PET_Q3, and so does 35.
    return fmt::format("<{}>{}", helper::logic::getQualityRichTag(quality), LANG(fmt::format("PET_Q{}", quality / 10)));
}

std::string PetTalent::talentText(const LogicMsg_pb::PetTalent& talent) {
    const auto row = csv<PetTalentRow>(talent.talent_id());
    if (!row) return {};
    // A value of 1250 marked as a percentage is shown as 12.5; without the mark it stays 1250.
    const double value = talent.is_percent() == 1 ? talent.value() / 100.0 : talent.value();
    return engine::formatChecked(row->desc(), value);
}

bool PetTalent::isClosedRow(int pet_quality, int row) {
    // Rows count from 1: with three working talents, rows 1 to 3 are open and row 4 is closed.
    return row > PetGrowth::workingTalents(pet_quality);
}

std::vector<LogicMsg_pb::PetTalent> PetTalent::rows(const LogicMsg_pb::PetTalentList& list) {
    return {list.list().begin(), list.list().end()};
}

PetTalent::PetTalent(PetTalentArgs args)
    : PopupLayer({.opacity = 100}),
      on_close(std::move(args.pet.on_close)),
      pet_id(args.pet.id),
      wash(this, PET_TALENT_WASH, &PetTalent::onPetResp),
      save(this, PET_TALENT_WASH_SAVE, &PetTalent::onPetResp),
      lock(this, PET_TALENT_LOCK, &PetTalent::onPetResp) {
    // Without a row both wash fields stay 0, and updateUI then draws no cost icon and a price of
    // 0.
    if (const auto row = pet_frame::rowOf(pet())) {
        wash_item_id = row->wash_item_id();
        wash_item_num = row->wash_item_num();
    }
    result_view = Layouts::loadJson(*this, "PetTalent.csb");
    wash_view = Layouts::loadJson(*this, "PetTalent.csb");
    pet_frame::dress(*this, wash_view, handler(this, &PetTalent::onBack));
    // Taken before anything moves. placeViews measures every position from here, so reading it
    // later could catch a view on its way.
    home = {wash_view->px(), wash_view->py()};
    // RecordView counts places from 0, fillTalent from 1.
    const auto fill = [this](Widget& cell, const LogicMsg_pb::PetTalent& talent, int place) {
        fillTalent(cell, talent, place + 1);
    };
    talents = Talents::inPlaceOf(wash_view->child<ListView>("list"), wash_view->child<Widget>("item"), fill);
    talents->records(state::pet().changed, [this] { return rows(pet().talents()); });
    talents->onTap([this](const LogicMsg_pb::PetTalent& talent, int) { onLock(talent); });
    // The waiting set is drawn by the same code, but its cells take no touch: locks belong to the
    // present talents.
    washed = Talents::inPlaceOf(result_view->child<ListView>("list"), result_view->child<Widget>("item"),
                                [fill](Widget& cell, const LogicMsg_pb::PetTalent& talent, int place) {
                                    fill(cell, talent, place);
                                    cell.touchable(false);
                                });
    washed->records(state::pet().changed, [this] { return rows(pet().temp_talents()); });

    wash_view->child("panel_query")->visible(false);
    wash_view->child<Widget>("panel_wash/btn_wash")
        ->onTouch(ClickServices::commClickHandler(this, &PetTalent::onBtnXiLian));
    wash_view->child<Widget>("help")->onTouch(ClickServices::commClickHandler(
        this, [] { CommProperty::open(LANG("PET_TALENT_RULE_TITLE"))->pushText(LANG("PET_TALENT_RULE")); }));
    wash_view->child("panel_wash/luck_coin")->visible(false);
    wash_view->child("panel_wash/value")->zOrder(kLuckZ);
    placeLuckBar();

    // This copy swaps the panels of the other: the wash panel is hidden and the one with the two
    // answer buttons is shown.
    result_view->visible(false);
    result_view->child("panel_wash")->visible(false);
    result_view->child("panel_query")->visible(true);
    result_view->child<Text>("label_name")->text(LANG("PET_WASHATTRS"));
    result_view->child("help")->visible(false);
    result_view->child("level_up_arrow")->visible(false);
    // One command serves both answers: btn_ok sends 1 with the pet's id, btn_cancel sends 0.
    result_view->child<Widget>("panel_query/btn_ok")
        ->onTouch(ClickServices::commClickHandler(
            this, [this](Ref<Widget> button) { save.send(PROTO<Base_pb::Int64IDValue>(pet_id, 1), {}, button); }));
    result_view->child<Widget>("panel_query/btn_cancel")
        ->onTouch(ClickServices::commClickHandler(
            this, [this](Ref<Widget> button) { save.send(PROTO<Base_pb::Int64IDValue>(pet_id, 0), {}, button); }));
    follow(state::pet().changed, this, &PetTalent::updateUI);
    updateUI();
}

const LogicMsg_pb::PetInfo& PetTalent::pet() const {
    return pet_frame::heldPet(pet_id);
}

void PetTalent::fillTalent(Widget& cell, const LogicMsg_pb::PetTalent& talent, int row) const {
    cell.child("lock")->visible(talent.is_lock() != 0);
    cell.child("unlock")->visible(talent.is_lock() == 0);
    const auto row_data = csv<PetTalentRow>(talent.talent_id());
    cell.child<Text>("txt_pinjie")->setRich(row_data ? getPinJieByQuality(row_data->quality()) : "");
    auto text = talentText(talent);
    // A closed row keeps its talent's text and gains a note. The row number is held to the number
    // of slots, so a longer list still asks for a language key within that range.
    if (isClosedRow(pet().quality(), row)) {
        text = "<gb>" + text + LANG(fmt::format("PET_ATTRS{}", std::min(row, PetGrowth::kTalentSlots)));
    }
    cell.child<Text>("txt")->setRich(text);
}

/// The luck bar in the place of the layout's, filling from the side where text begins.
void PetTalent::placeLuckBar() {
    // The old node is the pattern: size, anchor, position and drawing order are copied from it, so
    // it can be removed only at the end. The new bar is named progress, and later code reaches it
    // through the luck member.
    const auto place = wash_view->child("panel_wash/ldb_lucky");
    luck = make<Bar>();
    luck->texture("#ui/public/progress_1.png").track("ui/public/bar_track.png", kLuckPadding);
    luck->from(ISLEFT() ? Bar::From::Left : Bar::From::Right).percent(0);
    luck->name("progress").size(place->size()).anchor(place->anchor()).pos(place->pos());
    place->parent()->addChild(luck, place->zOrder());
    place->removeFromParent();
}

void PetTalent::updateUI() {
    const auto& flags = state::player().getPlayerFlag();
    const int allowed = flags.pet_talent_wash_times_max();
    // Shows the washes left, not those used: 3 used out of 10 reads 7/10.
    wash_view->child<Text>("panel_wash/label_times")
        ->text(fmt::format("{}/{}", allowed - flags.pet_talent_wash_times(), allowed));
    const auto& shown = pet();
    const int locked = static_cast<int>(
        std::ranges::count_if(shown.talents().list(), [](const auto& talent) { return talent.is_lock() != 0; }));

    // Stopping first keeps two fills from running on the bar at once when redraws follow closely.
    // The percentage is capped at 100, while the text below shows the plain count.
    luck->stop().run(act::progressTo(kLuckFill, std::min(100.0, shown.wash_exp() * 100.0 / PetGrowth::kMaxWashLuck)));
    wash_view->child<Text>("panel_wash/value")->text(fmt::format("{}/{}", shown.wash_exp(), PetGrowth::kMaxWashLuck));
    const auto cost_icon = wash_view->child("panel_wash/icon_cost");
    cost_icon->removeAllChildren();
    if (wash_item_id > 0) {
        helper::layout::addChildCenter(cost_icon, helper::component::createItemImg(wash_item_id)->scale(kCostScale));
    }
    // Each locked talent adds the base price once more: at 2 items a wash, three locks cost 2 * (3
    // + 1) = 8.
    wash_view->child<Text>("panel_wash/txt_cost")->text(std::to_string(wash_item_num * (locked + 1)));
    const bool waiting = shown.temp_talents().list_size() > 0;
    // Any change of the player's pets redraws; the views move only when a washed set comes to wait or goes.
    if (views_apart != waiting) placeViews(waiting);
}

void PetTalent::placeViews(bool waiting) {
    views_apart = waiting;
    const auto [centre, y] = home;
    // The actions below run after this method has returned, so they capture this list by value.
    const std::vector<Ref<Node>> priced{wash_view->child("panel_wash/btn_wash"),
                                        wash_view->child("panel_wash/txt_cost"),
                                        wash_view->child("panel_wash/icon_cost")};
    // Stopping also drops the call at the end of an unfinished move; otherwise it could hide or
    // show the price after the views had turned back.
    wash_view->stop().scale(1);
    result_view->stop().scale(1);
    // The result leaves at once while the wash view slides home; its button and price come back on
    // arrival.
    if (!waiting) {
        wash_view->child("level_up_arrow")->visible(false);
        result_view->visible(false);
        result_view->pos(centre, y);
        wash_view->run(act::sequence({act::moveTo(kMove, {centre, y}),
                                      act::call([priced] { helper::component::setAllVisible(true, priced); })}));
        return;
    }
    wash_view->child("level_up_arrow")->visible(true);
    // moveBy counts from where the view stands, so both start from the centre again. With the
    // centre at 480 they stop at 235 and 725; from a broken-off move they would land elsewhere.
    wash_view->pos(centre, y);
    result_view->pos(centre, y).visible(true);
    wash_view->run(act::sequence(
        {act::moveBy(kMove, {-kShift, 0}), act::call([priced] { helper::component::setAllVisible(false, priced); })}));
    result_view->run(act::moveBy(kMove, {kShift, 0}));
}

void PetTalent::onBtnXiLian(Ref<Widget> button) {
    // The animation plays only when the request has really gone out.
    if (!wash.send(PROTO<Base_pb::Int64IDValue>(pet_id, 0), {}, button)) return;
    helper::component::addAnimation(this, "xilian", {.play = {.end_action = act::remove()}, .offset = kWashAnimation});
}

void PetTalent::onLock(const LogicMsg_pb::PetTalent& talent) {
    // While a washed set waits, a tap changes no lock; the set has to be kept or dropped first.
    if (pet().temp_talents().list_size() > 0) return;
    LogicMsg_pb::PetTalnetLockReq request;
    request.set_id_pet(pet_id);
    // The server is told the talent's own index, not its place in the list, and the opposite of
    // its present lock.
    request.set_index(talent.index());
    request.set_lock(talent.is_lock() == 0 ? 1 : 0);
    lock.send(request);
}

/// Each reply is the pet as the server now keeps it, a washed set that waits too: the pet manager takes it, and
/// what shows the pet follows.
void PetTalent::onPetResp(const LogicMsg_pb::PetInfo& reply) {
    state::pet().updatePetList(reply);
}

void PetTalent::onBack() {
    if (on_close) on_close();
    removeFromParent();
}

}  // namespace korvane
