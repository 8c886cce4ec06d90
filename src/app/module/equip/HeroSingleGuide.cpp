// The hero's equipment screen's steps of the tutorial.

#include <algorithm>

#include "app/comm/EquipRules.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/WeaponManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/guide/GuideRules.h"
#include "app/hints/red/RedManager.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr double kSpotlightDelay = 0.6;

}  // namespace

// Picks the target of the current tutorial step and, where the step needs a certain hero, writes
// that hero to options.hero_id. The members id_hero and hero are not touched here, so only code
// that reads the option afterwards follows the choice. Another player's sheet has no tutorial.
void HeroSingleLayer::checkGuide() {
    if (options.is_other) return;
    auto& guide = state::guide();
    const auto step = guide.checkGuide({106, 109, 128, 136, 145, 152, 170, 173, 142, 135});
    if (!step) return;
    auto& heroes = state::hero();
    const auto strongest = heroes.getIndexMaxPower().hero;
    // Empty when there is no strongest hero, and assigning it then clears options.hero_id too.
    const auto strongestId = [&] { return strongest ? std::optional(strongest->id()) : std::nullopt; };
    // The mask is made after a delay, when this method has long returned, so the target and the
    // flag are captured by value. An empty target makes no mask.
    const auto spot = [&](Ref<Node> target, bool last) {
        perform(
            [this, target, last] {
                if (target) state::guide().makeMask(*this, target, {.is_last = last});
            },
            kSpotlightDelay);
    };
    // Slots count from 1 and panel_array from 0. A slot out of range gives an empty node, which
    // spot accepts.
    const auto slotPanel = [&](int slot) {
        return slot >= 1 && slot <= EquipRules::kLastSlot ? Ref<Node>(panel_array[slot - 1]) : Ref<Node>();
    };
    const auto weapon = root->child("panel_weapon");
    switch (*step) {
        case 106: {
            options.hero_id = strongestId();
            // A hero who already wears something has this step's work done, so the back button is
            // lit. Otherwise, or without a back button, it is the panel of slot 1.
            const bool wears = strongest && strongest->equip_list().list_size() > 0;
            spot(wears && options.back_btn ? Ref<Node>(options.back_btn) : slotPanel(1), true);
            break;
        }
        case 109: spot(weapon->child("panel_main/btn_change"), false); break;
        case 128: spot(weapon->child("panel_vice/btn_change"), false); break;
        case 154: spot(weapon->child("panel_vice/btn_enhance"), false); break;
        case 136:
        case 145: {
            // The two steps aim at slots past the regular ones. Step 136 takes the first of them,
            // so the lookup below asks for item 1.
            const int slot = *step == 136 ? EquipRules::kRegularSlots + 1 : EquipRules::kLastSlot;
            // Without a hero from the lookup, the chosen one stays and the slot is still lit.
            if (const auto free = heroes.getItem(slot - EquipRules::kRegularSlots)) options.hero_id = free;
            spot(slotPanel(slot), true);
            break;
        }
        case 152:
        case 173:
            // Both steps light the same button, but step 152 keeps the hero already chosen.
            if (*step == 173) options.hero_id = strongestId();
            spot(weapon->child("panel_main/btn_enhance"), false);
            break;
        case 135:
            // The hero who wears the piece, and its slot, whose panel's detail tab ends the step.
            if (const auto piece = guide::pieceToWash()) {
                options.hero_id = piece->hero_id;
                spot(slotPanel(piece->slot), false);
            }
            break;
        case 141:
            // A purple piece whose quality-up pieces are at hand.
            if (!strongest) break;
            for (const auto& piece : strongest->equip_list().list()) {
                const auto row = csv<EquipRow>(piece.item_id());
                if (!row || EquipRules::qualityOf(piece.item_id()) != EquipRules::kRisingQuality) continue;
                const auto ids = row->need_piece_id();
                const auto counts = row->need_piece_count();
                if (ids.empty() || counts.empty() || ids[0] <= 0 || state::item().getItemNum(ids[0]) < counts[0])
                    continue;
                spot(slotPanel(EquipRules::slotOf(piece.item_id())), false);
                break;
            }
            break;
        case 142:
        case 170: {
            options.hero_id = strongestId();
            if (!strongest) break;
            // The first fitting piece in the order of the record gets the spotlight. If none fits,
            // no mask is made, though the hero has been chosen.
            for (const auto& piece : strongest->equip_list().list()) {
                const int slot = EquipRules::slotOf(piece.item_id());
                // Step 142 relies on the red mark of the hero's slot. Step 170 compares the stones
                // itself, and holding exactly the cost is enough: 30 held for a cost of 30 passes.
                const bool due = *step == 142 ? RedManager::_checkRed(RedTypes::BodyUp(strongest->id(), slot))
                                              : EquipRules::qualityOf(piece.item_id()) >= 20 &&
                                                    state::item().getItemNum(piece.equip_info().refine_stone()) >=
                                                        piece.equip_info().refine_stone_cost();
                // The upper bound is the last regular slot, which is tighter than the one
                // slotPanel checks, so pieces in the slots beyond it are passed over.
                if (due && slot >= 1 && slot <= EquipRules::kRegularSlots) {
                    spot(slotPanel(slot), false);
                    break;
                }
            }
            break;
        }
        default: break;
    }
}

}  // namespace korvane
