/*
 * Fills one slot of a room view from a member's data, or from the leader's hero when there is no
 * member. Both paths end in `showFigure`, which replaces the figure, so the same slot can be
 * filled again.
 */
#include "app/helper/ui/RoomSlots.h"

#include "app/csv/rows/ArmatureRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/protobuf/battle/Notify.pb.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Text.h"

namespace korvane::helper::room {
namespace {

constexpr double kFigureScale = 0.4;
constexpr auto kFigure = "figure";

void showFigure(Widget& slot, int hero_id, bool silhouette) {
    const auto place = slot.child("panel_half");
    // The old figure goes before the checks, so a hero without a row or figure leaves the place
    // empty and not with the previous hero.
    place->removeChild(kFigure);
    const auto row = csv<MercenaryRow>(hero_id);
    if (!row || !armature::getConfig(row->pic())) return;
    const auto figure = armature::createHalf(row->pic());
    if (!figure) return;
    figure->name(kFigure).scale(kFigureScale);
    if (silhouette) figure->color(kBlack);
    layout::addChildCenter(place, figure);
}

}  // namespace

void fillSlot(Widget& slot, const CommonBattle_pb::BattleHPlayerInfo* member, int leader_hero_id) {
    const auto name = slot.child<Text>("label_name");
    const auto power = slot.child("panel_power");
    if (!member) {
        name->text("");
        power->hide();
        showFigure(slot, leader_hero_id, true);
        return;
    }
    // A player's name is shown as it stands, never read as markup.
    name->text(member->info().team_name());
    // An earlier call without a member has left this panel hidden.
    power->show();
    power->child<DigitStrip>("atlasLabel")->text(std::to_string(member->info().team_power()));
    showFigure(slot, member->info().player_head_hero_id(), false);
}

}  // namespace korvane::helper::room
