// The roster's steps of the tutorial: which hero each one centres and which button it lights.

#include <algorithm>

#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/hero/HeroListLayer.h"
#include "app/module/hero/RosterRules.h"

namespace korvane {
namespace {

using roster::HeroListMemory;

/// Outlasts the opening scroll: a tap before its end would reach the hero that the roster passes on its way.
constexpr double kGuideDelay = 1;

bool isOneOf(int id, std::initializer_list<int> ids) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

int HeroListLayer::placeOfType(int mercenary_id) const {
    for (int place = 1; place <= entries(); ++place) {
        if (all_list[place - 1].id == mercenary_id) return place;
    }
    return 1;
}

void HeroListLayer::spotlight(Ref<Node> target, bool is_last) {
    if (!target) return;
    state::guide().makeMask(*this, target, {.delay = kGuideDelay, .is_last = is_last});
}

void HeroListLayer::checkGuide() {
    if (args.other) return;
    auto& guide = state::guide();
    // The equipment's steps are not among them: they lead from the city into the equipment and end there, so begun
    // here they would be closed again at once, after pointing at a to-battle button that only the squad picker shows,
    // or in the picker at one that leads into a battle instead. Nor is the honour store's, which ends for a player who
    // has its hero already.
    const auto step = guide.checkGuide({169, 102, 116, 107, 132, 131, 133, 115, 111, 117, 162, 163, 164, 179});
    if (!step) return;
    auto& memory = state::comm().memory<HeroListMemory>();
    const int id = *step;
    const auto view = panel_battle->child("panel_view");
    const auto battle = panel_battle->child("btn_battle");
    const auto unlock_button = panel_unlock->child("btn_unlock");
    const auto strongest = [] { return state::hero().getIndexMaxPower().index; };
    // A step that unlocks a hero may begin while the roster is showing, on the way back from another screen: the
    // hero's place comes to the front at once, so that his unlock button stands where the spotlight goes.
    const auto focusForUnlock = [&](int place) {
        memory.last_list_index = place;
        if (carousel->focus() > 0 && place != carousel->focus()) carousel->placeExactly(place);
    };
    if (isOneOf(id, {102, 116})) {
        memory.last_list_index = 1;
        spotlight(battle);
    } else if (id == 169) {
        spotlight(title->view()->child("img_update"), true);
    } else if (isOneOf(id, {107, 131, 132})) {
        if (isPicker()) return;
        memory.last_list_index = strongest();
        spotlight(view->child("btn_potential"));
    } else if (id == 133) {
        if (isPicker()) return;
        // The strongest hero, who is surely unlocked and can be trained; a second one may still be locked.
        memory.last_list_index = strongest();
        spotlight(view->child("btn_train"));
    } else if (id == 115) {
        focusForUnlock(2);
        spotlight(unlock_button, true);
    } else if (isOneOf(id, {162, 163, 164, 179})) {
        const int type = id == 162 ? 1301 : id == 163 ? 1401 : id == 164 ? 1501 : 1601;
        focusForUnlock(placeOfType(type));
        spotlight(unlock_button, true);
    } else if (id == 111) {
        memory.last_list_index = strongest();
        spotlight(view->child("btn_skill"));
    } else if (id == 117) {
        if (isPicker()) return;
        spotlight(panel_battle->child("btn_medals"));
    }
}

}  // namespace korvane
