/*
 * Gives the ladder's reward pop-ups a common reward icon and a common way to close.
 */
#include "app/module/sport/LadderRewards.h"

#include "app/config/Config.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"

namespace korvane::ladder_rewards {
namespace {

constexpr double kIconScale = 0.8;
/// Its icon carries the glow of its quality.
constexpr int kGlowingItem = 4901;

}  // namespace

Ref<Widget> iconCell(const ConfigMsg_pb::MissionReward& reward) {
    const auto icon = helper::component::createItemIcon(
        reward.type_id(),
        {.count = reward.num(),
         .tip = true,
         .light = reward.type_id() == kGlowingItem ? ItemIconOptions::Light::Normal : ItemIconOptions::Light::None});
    const auto cell = make<Widget>();
    // The cell is sized to the icon as drawn: an icon 100 wide gives a cell 80 wide.
    cell->size(icon->size() * kIconScale);
    helper::layout::addChildCenter(cell, icon->scale(kIconScale));
    return cell;
}

void closeAndShowLadder(PopupLayer& popup) {
    // The flag is cleared first; after its removal the pop-up may no longer exist and must not be
    // used.
    config().game.SPORT_CONTENT_VIEW = false;
    popup.removeFromParent();
}

}  // namespace korvane::ladder_rewards
