/*
 * Shows what a carrier gains and pays when it rises to the next quality, and sends the request for
 * it. The table row one colour on, kept in target, drives the whole screen: initUI looks it up and
 * draws the comparison, and updateCost draws the price from it. A carrier change reruns initUI,
 * while a change of items or money redraws the price alone. A successful reply updates the
 * manager, opens the result screen and closes this one; a refusal for lack of items leads to the
 * ways of getting them.
 */
#include "app/module/carrier/CarrierQuality.h"

#include "app/comm/Quality.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/PassiveRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ResourceWaysPopup.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/carrier/CarrierQualityUp.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kPassiveSlots = 4;
constexpr double kGap = 5;
constexpr double kCellStep = 50;
constexpr double kCellScale = 0.45;

int passiveSkill(const CarrierRow& row, int slot) {
    return row->cell("passive_skill{}", slot).integer();
}

int passiveQuality(const CarrierRow& row, int slot) {
    return row->cell("passive{}_quality", slot).integer();
}

}  // namespace

// Returns the passive skill tied to exactly this quality, or 0 if there is none. A slot counts
// when its skill also has a PassiveRow under key 1, which lets initUI read that row's name without
// another test. If two slots share the quality, the later one wins.
int CarrierQuality::passiveAt(const CarrierRow& row, int quality) {
    int found = 0;
    for (int slot = 1; slot <= kPassiveSlots; ++slot) {
        if (passiveQuality(row, slot) == quality && csv<PassiveRow>(passiveSkill(row, slot), 1))
            found = passiveSkill(row, slot);
    }
    return found;
}

CarrierQuality::CarrierQuality(Record<LogicMsg_pb::CarrierInfo> record)
    : PopupLayer({.closable = true}),
      carrier(std::move(record)),
      quality_up(this, GameCmd_pb::CARRIER_QUALITY_UP, &CarrierQuality::onQualityUpResp) {
    root = Layouts::loadJson(*this, "CarrierQuality.csb");
    root->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    root->child<Widget>("btn_up")->onTouch(ClickServices::commClickHandler(this, &CarrierQuality::onBtnUp));
    quality_up.onFailure([this](RequestEnd end) { onQualityUpFailure(end); });
    // The push of the change comes before the reply, so the power before it is taken now.
    power_before = carrier->total_attrs().power();
    helper::component::addCommonArrow(root->child("level_up_arrow"));
    follow(state::carrier().changed, this, &CarrierQuality::initUI);
    follow({state::item().changed, state::player().changed}, Owner(this), [this] {
        // updateCost reads target unchecked, so this signal must be ignored while there is no next
        // quality.
        if (target) updateCost();
    });
    initUI();
}

void CarrierQuality::initUI() {
    target =
        csv<CarrierRow>(carrier->carrier_id(), carrier->star(), helper::logic::qualityColoursOn(carrier->quality(), 1));
    if (!target) return;
    // Hidden first because initUI runs again on every carrier change, and the new target may have
    // no passive where the last one did.
    for (const auto* name : {"img_skill_bg", "label_skill", "exclamation_mark"}) root->child(name)->visible(false);
    if (const int skill = passiveAt(target, target->quality())) {
        root->child<Text>("label_skill")
            ->setRich(LANG("CARRIER_QUALITY_SKILL", {{"name", csv<PassiveRow>(skill, 1)->name()}}));
        for (const auto* name : {"img_skill_bg", "label_skill", "exclamation_mark"}) root->child(name)->visible(true);
        helper::layout::link(helper::layout::LinkMode::Center, 0, kGap,
                             {root->child("exclamation_mark"), root->child("label_skill")});
    }
    const auto picture = fmt::format("icon/carrier/{}.png", target->pic());
    for (const auto& [name, quality] :
         {std::pair{"left_bg", carrier->quality()}, std::pair{"right_bg", target->quality()}}) {
        const auto frame = root->child<Image>(name);
        helper::logic::changeQualityBg(frame, quality);
        // Emptied before the picture is added, or each redraw would stack another one on the
        // frame. Both frames get the target's picture and differ in the background of their
        // quality.
        frame->removeAllChildren();
        helper::layout::addChildCenter(frame, make<Image>(picture));
    }
    updateCost();
}

// Needs target to be set. It can be called repeatedly, as it rewrites the price and rebuilds the
// item cell from the amounts held at that moment.
void CarrierQuality::updateCost() {
    const int money = target->up_quality_money();
    const auto label = root->child<Text>("img_cost/label_money");
    // Exactly enough counts as enough: for a price of 500, holding 500 gives green and 499 gives
    // red.
    label->setRich(fmt::format("<{}>{}", money <= state::player().money() ? "g" : "r", money));
    std::vector<Ref<Node>> line{root->child("img_cost/label_const_pre"), root->child("img_cost/money_small"), label};
    // The three parts are linked in the reverse order when ISLEFT is false, so the price then
    // comes first.
    if (!ISLEFT()) std::ranges::reverse(line);
    helper::layout::link(helper::layout::LinkMode::Center, 0, kGap, line);
    const auto items = root->child("panel_items");
    items->removeAllChildren();
    const int item_id = target->up_quality_id();
    // A quality without a required item costs money alone, and the panel stays empty.
    if (item_id <= 0) return;
    const int held = state::item().getItemNum(item_id);
    const int needed = target->up_quality_exp();
    const auto cell = helper::component::createItemIcon(item_id, {.count = held, .max = needed, .tip = true});
    cell->name(fmt::format("item_{}", item_id)).scale(kCellScale);
    // The icon may come without a count label, so it is checked before being coloured.
    if (const auto count = cell->child<Text>("label_num"); count && held < needed) count->color(COLOR_RED);
    cell->pos(items->size().width / 2, items->size().height / 2);
    items->addChild(cell);
    (void)kCellStep;
}

void CarrierQuality::onBtnUp(Ref<Widget> button) {
    // Sends the server id of this one carrier, not its table id; the outcome arrives in
    // onQualityUpResp or onQualityUpFailure.
    quality_up.send(PROTO<Base_pb::Int64ID>(carrier->id()), {}, button);
}

// The refusal has shown its text; one for a missing item also offers the ways to get it, with a purchase of what
// is short, after which the price is drawn again.
void CarrierQuality::onQualityUpFailure(RequestEnd end) {
    if (end != RequestEnd::Refused || quality_up.error() != GameError_pb::ERROR_ITEM_NOT_ENOUGH || !target) return;
    const int needed = target->up_quality_exp();
    const int held = state::item().getItemNum(target->up_quality_id());
    const auto ways = helper::links::toGetResourceWays("carrier_up", LANG("RESOURCSE_ENERRY"));
    // The ways pop-up opens in either case, but a purchase is added just for a real shortfall:
    // needing 30 and holding 12 offers 18. The amounts held can have changed since the refusal,
    // which is why they are read again.
    if (const auto offer = ways.as<ResourceWaysPopup>(); offer && needed > held) {
        offer->addPointBuy({{target->up_quality_id(), needed - held}}, handler(this, &CarrierQuality::updateCost));
    }
}

void CarrierQuality::onQualityUpResp(const LogicMsg_pb::CarrierInfo& after) {
    // Every screen that shows the carrier follows the manager, the enhancement screen beneath too.
    state::carrier().updateCarrierList(after);
    // The result screen gets the new record and the power kept from when this screen opened, so it
    // can show the difference. Closing comes last, since removal can destroy this object and
    // power_before with it.
    Router::openPopup<CarrierQualityUp>(after, power_before)->name("CarrierQualityUp");
    removeFromParent();
}

}  // namespace korvane
