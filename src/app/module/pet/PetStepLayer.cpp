/*
 * Shows one step of a pet along one axis, quality or stars, and asks the server for it. Both
 * public constructors lead to the private one, where the axis picks the layout and the command;
 * later the same axis picks the price, the next row and the attributes to compare. A reply goes to
 * the pet manager, whose change signal runs initUI again, so nothing is redrawn by hand. The layer
 * keeps the pet's id and looks the pet up anew for each drawing.
 */
#include "app/module/pet/PetStepLayer.h"

#include <algorithm>

#include "app/comm/PetGrowth.h"
#include "app/comm/Quality.h"
#include "app/component/TopBar.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/SkillRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/ItemManager.h"
#include "app/global/PetManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/pet/PetFrame.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/MyString.h"
#include "engine/widget/Bar.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kStars = 5;
constexpr double kPieceScale = 0.4;
constexpr int kTopQuality = 40;

// The cast cuts the fraction and does not round: 12.9 becomes "12".
std::string whole(double value) {
    return std::to_string(static_cast<std::int64_t>(value));
}

}  // namespace

PetStepLayer::PetStepLayer(PetQualityArgs args) : PetStepLayer(Axis::Quality, std::move(args.pet)) {}
PetStepLayer::PetStepLayer(PetStarArgs args) : PetStepLayer(Axis::Star, std::move(args.pet)) {}

// Inside this list and body, axis is the parameter, so the request's command does not hang on the
// order in which the members are set.
PetStepLayer::PetStepLayer(Axis axis, UnitGrowth unit)
    : PopupLayer(PopupOptions{}),
      axis(axis),
      on_close(std::move(unit.on_close)),
      pet_id(unit.id),
      step(this, axis == Axis::Quality ? GameCmd_pb::PET_QUALITY_UP : GameCmd_pb::PET_STAR_UP,
           &PetStepLayer::onStepResp) {
    root = Layouts::loadJson(*this, axis == Axis::Quality ? "PetQuality.csb" : "PetStarUp.csb");
    pet_frame::dress(*this, root, handler(this, &PetStepLayer::onBack));
    root->child<Widget>("btn_up")->onTouch(ClickServices::commClickHandler(this, &PetStepLayer::onBtnUp));
    follow(state::pet().changed, this, &PetStepLayer::initUI);
    // The price turns red or back, and the pieces count again, as what pays for it changes.
    follow({state::item().changed, state::player().changed}, Owner(this), [this] {
        // Money and items change without the pet changing, so the cost alone is drawn again. The
        // row is looked up at that moment, since a step may have moved the pet to another one.
        if (const auto present = pet_frame::rowOf(pet())) drawCost(present);
    });
    initUI();
}

const LogicMsg_pb::PetInfo& PetStepLayer::pet() const {
    return pet_frame::heldPet(pet_id);
}

// Runs at the start and after any change of the player's pets, so each part must be able to draw
// over what it drew before.
void PetStepLayer::initUI() {
    const auto present = pet_frame::rowOf(pet());
    if (!present) return;
    // An empty next row means the axis has no further step; the arrow, the next power and the
    // gains all depend on it.
    const auto next = axis == Axis::Quality ? PetGrowth::qualityStep(present).next : PetGrowth::starStep(present).next;
    const auto icon = root->child<Image>("icon");
    // Without this a second icon would be laid over the first at every redraw.
    icon->removeAllChildren();
    helper::layout::addChildCenter(icon, make<Image>(pet_frame::iconOf(present)));
    drawLevels(present, next);
    const auto& after = axis == Axis::Quality ? pet().next_quality_attrs() : pet().next_star_attrs();
    root->child<DigitStrip>("atl_cur")->text(whole(pet().attrs().power()));
    root->child<DigitStrip>("atl_next")->text(whole(after.power()));
    root->child("atl_next")->visible(bool(next));
    root->child("next_small")->visible(bool(next));
    drawRows(present, next);
    drawCost(present);
}

// The two layouts hold different nodes: names of colours for quality, two rows of stars for the
// other axis. Touching a node of the wrong layout would look for something that is not there,
// hence the early return.
void PetStepLayer::drawLevels(const PetRow& present, const PetRow& next) {
    root->child("arrow")->visible(bool(next));
    if (axis == Axis::Quality) {
        const auto name = [](int quality) {
            return fmt::format("<{}>{}", helper::logic::getQualityRichTag(quality),
                               LANG(fmt::format("QUALITY_NAME_{}", quality)));
        };
        root->child<Text>("lbl_color1")->setRich(name(present->quality()));
        root->child("lbl_color2")->visible(bool(next));
        if (next) root->child<Text>("lbl_color2")->setRich(name(next->quality()));
        // The unlock line is worked out from one colour beyond the pet's present quality. A result
        // of 20 gives index 3, 30 gives 4 and 40 gives 5; above 40 the text for a full pet
        // appears. Below 20 the label is left alone.
        const int reached = helper::logic::qualityColoursOn(pet().quality(), 1);
        const auto unlock = root->child<Text>("unlock_txt");
        if (reached > kTopQuality) {
            unlock->setRich(LANG("PET_UNLOCK_FULL"));
        } else if (reached >= 20) {
            unlock->setRich(LANG("PET_UNLOCK_QUALITY", {{"index", reached / 10 + 1}}));
        }
        return;
    }
    for (int k = 1; k <= kStars; ++k) {
        // The present stars are named from the far end: a pet with two stars shows star5 and
        // star4. The row for the next step uses doubled digits, star11, star22 and so on, and
        // stays hidden when there is no next row.
        root->child(fmt::format("star{}", kStars + 1 - k))->visible(k <= pet().star());
        root->child(fmt::format("star{}{}", k, k))->visible(next && k <= nextKey(pet().star()));
    }
}

void PetStepLayer::drawRows(const PetRow& present, const PetRow& next) {
    const auto list = root->child<ListView>("list");
    list->removeAllItems();
    const auto full = LANG(axis == Axis::Quality ? "PET_QUELITY_FULL" : "PET_STAR_FULL");
    // The right-hand column has three forms, tried in this order: the text for a full axis when
    // there is no next row, the plain text in after when no gain is given, or else the present
    // value followed by the gain.
    const auto push = [&](const std::string& label, const std::string& now, const std::string& after,
                          std::optional<double> gain) {
        const auto item = list->pushItem<Widget>();
        item->visible(true);
        item->child<Text>("name")->text(label);
        item->child<Text>("data1")->text(now);
        const auto data2 = item->child<Text>("data2");
        if (!next) return void(data2->setRich(full));
        if (!gain) return void(data2->text(after));
        // The present value in gold and then the gain in green; only the gain's sign follows the reading order.
        data2->setRich("<$>" + now + "<!>" + J("+", whole(*gain)));
    };
    // A star step also raises the skill, so its line comes first. It passes no gain, because
    // levels are shown as whole texts.
    if (axis == Axis::Star) {
        const auto skill = csv<SkillRow>(present->skill1(), present->star());
        const auto name = skill ? skill->name() : std::string();
        push(LANG("PET_SKILL_UP"), J(name, " Lv.", pet().star()), J(name, " Lv.", nextKey(pet().star())), std::nullopt);
    }
    // The column is a pointer to a getter, so one lambda reads both rows. The next row is read
    // only when it exists. The gain is taken before fractions are cut: 12.5 and 14.2 show 12 and a
    // gain of 1.
    const auto growth = [&](const char* key, auto column) {
        const double now = (present.*column)();
        push(LANG(key), whole(now), {}, next ? std::optional((next.*column)() - now) : std::nullopt);
    };
    growth("PET_P_ATK", &PetRow::growth_p_atk);
    growth("PET_E_ATK", &PetRow::growth_e_atk);
    growth("PET_CRIT", &PetRow::growth_crit);
    const auto& after = axis == Axis::Quality ? pet().next_quality_attrs() : pet().next_star_attrs();
    // A gain is passed even at the top of the axis; push looks at the next row first, so it is not
    // shown there.
    const auto attribute = [&](const char* key, double now, double then) {
        push(LANG(key) + ":", whole(now), {}, then - now);
    };
    attribute("PHY_ATK", pet().attrs().phy_atk(), after.phy_atk());
    attribute("ENG_ATK", pet().attrs().eng_atk(), after.eng_atk());
    attribute("CRIT", pet().attrs().crit(), after.crit());
}

// Called by initUI and also straight from the item and player signals, so it works out the price
// itself and needs nothing from a full redraw.
void PetStepLayer::drawCost(const PetRow& present) {
    const auto price = axis == Axis::Quality ? PetGrowth::qualityStep(present) : PetGrowth::starStep(present);
    const int held = state::item().getItemNum(price.item_id);
    const auto piece = root->child<Image>("piece_icon");
    piece->removeAllChildren();
    if (price.item_id > 0) {
        helper::layout::addChildCenter(
            piece, helper::component::createItemIcon(price.item_id, {.tip = true})->scale(kPieceScale));
    }
    root->child<Text>("ldb_prg/fenzi")->text(fmt::format("{}/", held));
    root->child<Text>("ldb_prg/fenmu")->text(std::to_string(price.count));
    // Holding 3 of 10 fills 30 percent, and 25 of 10 stops at 100. A count of zero counts as full,
    // which also keeps the division away from zero.
    root->child<Bar>("ldb_prg")->percent(price.count > 0 ? std::min(100.0, held * 100.0 / price.count) : 100);
    const auto cost = root->child<Text>(axis == Axis::Quality ? "cost_money" : "cost_txt");
    // Money equal to the price is enough, so red starts one below it.
    if (state::player().money() < price.money) {
        cost->setRich(fmt::format("<r>{}", price.money));
    } else {
        cost->text(std::to_string(price.money));
    }
}

// The message carries just the pet's id; the command fixed in the constructor says which kind of
// step is meant.
void PetStepLayer::onBtnUp(Ref<Widget> button) {
    step.send(PROTO<Base_pb::Int64ID>(pet_id), {}, button);
}

void PetStepLayer::onStepResp(const LogicMsg_pb::PetInfo& reply) {
    helper::music::playSound(axis == Axis::Quality ? "equip_up" : "star_up");
    helper::pop::success(axis == Axis::Quality ? SuccesWord::QUALITY_UP : SuccesWord::STAR_UP);
    // The step's push may come after this reply, or not at all: the reply is the pet, and what shows it follows.
    state::pet().updatePetList(reply);
}

void PetStepLayer::onBack() {
    // The callback is a member, so it runs before the removal, which may end this layer's life.
    if (on_close) on_close();
    removeFromParent();
}

}  // namespace korvane
