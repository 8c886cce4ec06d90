/*
 * Shows the rewards of a pick as small cards, each at the slot that rwd_orders gives it. The
 * constructor sorts the rewards into slots and hands them to a RecordView, with showCard to fill
 * the card of each slot. The slot order is shared with the caller, so a log opened again with the
 * same vector keeps the same layout.
 */
#include "app/module/richman/RichmanLog.h"

#include "app/component/RecordView.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/richman/RichmanCard.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr double kLogScale = 0.63;
constexpr double kLogGap = 10;

}  // namespace

RichmanLog::RichmanLog(const ConfigMsg_pb::MissionRewardList& cards, std::shared_ptr<std::vector<int>> rwd_orders)
    : PopupLayer({.closable = true}) {
    name("RichmanLog");
    const auto root = Layouts::loadJson(*this, "RichmanLog.csb");
    const auto panel = root->child<Widget>("img_bg");
    panel->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, [this] { removeFromParent(); }));
    // An empty order is filled here with the slots 1 to kCards and shuffled; one that already has
    // entries is kept as it is.
    if (rwd_orders->empty()) {
        for (int slot = 1; slot <= RichmanCard::kCards; ++slot) rwd_orders->push_back(slot);
        runtime().random.shuffle(*rwd_orders);
    }
    // The drawn rewards in the places where they lay, the others left empty.
    std::vector<std::optional<ConfigMsg_pb::MissionReward>> laid(RichmanCard::kCards);
    for (int index = 0; index < std::min<int>(cards.list_size(), rwd_orders->size()); ++index) {
        // With an order of 4, 9, 1 the first reward lands in slot 4, which is laid[3].
        const int slot = (*rwd_orders)[index];
        if (slot >= 1 && slot <= RichmanCard::kCards) laid[slot - 1] = cards.list(index);
    }
    const auto container = panel->child<Widget>("card_container");
    const auto model = container->child<Widget>("card_template");
    const auto log = make<RecordView<std::optional<ConfigMsg_pb::MissionReward>>>(model, &RichmanLog::showCard);
    // Three cards to a line, with a gap between them but none at the sides.
    log->columns(RichmanCard::kColumns).bounce(false);
    log->size(RichmanCard::kColumns * (model->size().width + kLogGap), container->size().height)
        .anchor(0, 0)
        .pos(-kLogGap / 2, 0)
        .addTo(container);
    log->records(std::move(laid));
    panel->scale(0.7).run(act::scaleTo(0.2, 1));
}

void RichmanLog::showCard(Widget& card, const std::optional<ConfigMsg_pb::MissionReward>& entry, int place) {
    const int slot = place + 1;
    // An empty slot is hidden but still has its record, so the others keep their places.
    card.name(fmt::format("log{}", slot)).visible(entry.has_value());
    if (!entry) return;
    const auto face = RichmanCard::faceOf(*entry);
    face->scale(kLogScale).pos(card.size().width / 2 + 2, card.size().height / 2 + 6);
    card.addChild(face);
    if (entry->send() == 0) {
        card.removeChild("img_draw");
        card.removeChild("img_step");
    } else {
        const auto step = card.child<Node>("img_step");
        // is_double is used as a number here, the step that the label shows; a step of 3 also
        // delays the drop of the mark to 0.5 + 0.2 * 3 = 1.1 s.
        step->child<Text>("label_step")->setRich(LANG("MONOPOLY_STEP_NUM", {{"index", entry->is_double()}}));
        const auto home = step->pos();
        step->py(home.y + 30).run(act::sequence({act::delay(0.5 + 0.2 * entry->is_double()), act::moveTo(0.2, home)}));
    }
    card.scale(0).run(act::sequence({act::delay(0.15 + 0.03 * (slot - 1)), act::scaleTo(0.2, 1)}));
}

}  // namespace korvane
