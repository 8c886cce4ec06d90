#include "app/module/richman/RichmanLog.h"

#include "app/MyApp.h"
#include "app/config/Lang.h"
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

constexpr int kMultiplier = 30;
constexpr int kColumns = 3;
constexpr double kGapX = 24;
constexpr double kGapY = 30;
constexpr double kFaceFont = 30;
constexpr double kLogScale = 0.63;
constexpr double kLogGap = 10;

bool hasPicture(int multiple) {
    return multiple == 2 || multiple == 5 || multiple == 10 || multiple == 20;
}

/// A slot's place in a container of that height, for cards of that size.
Vec2 slotPoint(int slot, Size card, double height, double gap_x = kGapX, double gap_y = kGapY) {
    const int c = (slot - 1) % kColumns + 1;
    const int r = (slot - 1) / kColumns + 1;
    return {(2 * c - 1) * card.width / 2 + (c - 1) * gap_x, height - ((2 * r - 1) * card.height / 2 + (r - 1) * gap_y)};
}

/// The face of a reward: a multiplier's picture or its number, or the item with its count.
Ref<Node> faceOf(const ConfigMsg_pb::MissionReward& entry) {
    if (entry.type_id() == kMultiplier) {
        if (hasPicture(entry.num())) {
            const auto picture = make<Image>(fmt::format("ui/richman/x{}.png", entry.num()));
            bubble(picture, BubbleContent{.text = LANG("MONOPOLY_DOUBLE_TIP")});
            return picture;
        }
        const auto text = make<Text>(fmt::format("x{}", entry.num()));
        text->fontSize(kFaceFont);
        return text;
    }
    return helper::component::createItemIcon(entry.type_id(), {.count = entry.num(), .tip = true});
}

}  // namespace

RichmanLog::RichmanLog(const ConfigMsg_pb::MissionRewardList& cards, std::shared_ptr<std::vector<int>> rwd_orders)
    : PopupLayer({.closable = true}) {
    name("RichmanLog");
    const auto root = app().loadJson(*this, "RichmanLog.csb");
    const auto panel = root->child<Widget>("img_bg");
    panel->child<Widget>("btn_ok")->onTouch(app().commClickHandler(this, [this] { removeFromParent(); }));
    if (rwd_orders->empty()) {
        for (int slot = 1; slot <= RichmanCard::kCards; ++slot) rwd_orders->push_back(slot);
        runtime().random.shuffle(*rwd_orders);
    }
    const auto container = panel->child<Widget>("card_container");
    const auto model = panel->child<Widget>("card_container/card_template");
    for (int index = 0; index < std::min<int>(cards.list_size(), rwd_orders->size()); ++index) {
        const auto& entry = cards.list(index);
        const int slot = (*rwd_orders)[index];
        const auto card = clone(model);
        card->name(fmt::format("log{}", slot)).show();
        card->pos(slotPoint(slot, card->size(), container->size().height, kLogGap, 0));
        container->addChild(card);
        const auto face = faceOf(entry);
        face->scale(kLogScale).pos(card->size().width / 2 + 2, card->size().height / 2 + 6);
        card->addChild(face);
        if (entry.send() == 0) {
            card->removeChild("img_draw");
            card->removeChild("img_step");
        } else {
            const auto step = card->child<Node>("img_step");
            step->child<Text>("label_step")->setRich(LANG("MONOPOLY_STEP_NUM", {{"index", entry.is_double()}}));
            const auto home = step->pos();
            step->py(home.y + 30)
                .run(act::sequence({act::delay(0.5 + 0.2 * entry.is_double()), act::moveTo(0.2, home)}));
        }
        card->scale(0).run(act::sequence({act::delay(0.15 + 0.03 * (slot - 1)), act::scaleTo(0.2, 1)}));
    }
    model->removeFromParent();
    panel->scale(0.7).run(act::scaleTo(0.2, 1));
}

}  // namespace korvane
