/*
 * Shows the adventure spots on a map and keeps them in step with the server. `placeSpots` runs
 * once, in the constructor; after that each list heard goes to `fresh`, which sets the adventure
 * and state of each spot and restarts the one-second timer. Its tick, `onIntervalTime`, updates
 * the clocks and asks for a new list when one has run out. A press goes to `onSpot`, which acts on
 * the state last set.
 */
#include "app/module/pet/PetBao.h"

#include <algorithm>

#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/MapRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/pet/AdventureText.h"
#include "app/module/pet/PetFrame.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using PetGrowth::SpotState;

constexpr int kSpotTeams = 7000;
constexpr int kAdventureMap = 11001;
constexpr int kMapZ = -999;
constexpr Size kDesign{960, 640};

std::string stateKey(SpotState state, int spot) {
    switch (state) {
        // Spots count from 1 and the levels from 0, so spot 1 reads entry 0. The level becomes the
        // end of the language key, which means that each level in use needs a text of its own.
        case SpotState::Locked: return fmt::format("PET_STATUS_LOCK{}", PetGrowth::kSpotLevels.at(spot - 1));
        case SpotState::Open: return "PET_STATUS_UNLOCK";
        case SpotState::Running: return "PET_STATUS_ING";
        case SpotState::Ended: return "PET_STATUS_END";
    }
    return {};
}

// Empty when the map's row is lacking, which the caller turns into the point (0, 0). Numbers other
// than 1 and 2 take the third point.
std::optional<cells::Point> spotPoint(const MapRow& map, int spot) {
    if (!map) return {};
    switch (spot) {
        case 1: return map->zuobiao1();
        case 2: return map->zuobiao2();
        default: return map->zuobiao3();
    }
}

}  // namespace

PetBao::PetBao()
    : PopupLayer({.opacity = 100}), adventure_list(this, PET_ADVENTURE_INFO_GET), start(this, PET_ADVENTURE_START) {
    root = Layouts::loadJson(*this, "PetBao.csb");
    pet_frame::dress(*this, root, handler(this, &PetBao::onBack), false);
    if (const auto map = csv<MapRow>(kAdventureMap)) {
        const auto backdrop = make<Image>(map->map_addr());
        helper::layout::addChildCenter(this, backdrop);
        // The backdrop is added after the layout, so it needs the low z order to lie beneath it.
        backdrop->zOrder(kMapZ);
    }
    placeSpots();
}

void PetBao::onEnter() {
    // Whoever asked: the server sends the list again once a start or an end has changed it.
    hear<LogicMsg_pb::AdventureInfoEventList>(PET_ADVENTURE_INFO_GET, this, &PetBao::fresh);
    // Sent after `hear`, so that the handler is in place whenever the reply comes.
    adventure_list.send();
}

void PetBao::placeSpots() {
    const auto map = csv<MapRow>(kAdventureMap);
    // The table's points are meant for a view of 960 by 640. Half of the surplus is added on each
    // axis to keep them centred: a view 1160 wide moves them by 100.
    const Vec2 extra{(size().width - kDesign.width) / 2, (size().height - kDesign.height) / 2};
    for (int n = 1; n <= PetGrowth::kSpots; ++n) {
        auto& spot = spots[n - 1];
        spot.node = root->child(fmt::format("node{}", n));
        // The spot's number is added to the base, so spot 2 takes its name, icon and `map_index`
        // from row 7002.
        if (const auto team = csv<EnemyTeamRow>(kSpotTeams + n)) {
            const auto icon = spot.node->child("icon");
            helper::layout::addChildCenter(icon, make<Image>("icon/pass/" + team->icon()));
            spot.node->child<Text>("txt_tittle")->text(team->name());
            spot.map_index = team->index();
        }
        const auto point = spotPoint(map, n).value_or(cells::Point{});
        spot.node->pos(point.x + extra.x, point.y + extra.y);
        spot.node.as<Widget>()->onTouch(ClickServices::commClickHandler(this, [this, n] { onSpot(n); }));
    }
    for (int n = 1; n <= PetGrowth::kSpots; ++n) spots[n - 1].node->child("txt_time")->visible(false);
    // No list has come yet and the spots are still `Locked`, so this call sends nothing and leaves
    // the clocks hidden.
    onIntervalTime();
}

void PetBao::fresh(const LogicMsg_pb::AdventureInfoEventList& list) {
    // Kept as a member because `onSpot` later hands the whole list to the set-up view.
    adventures = list;
    const int level = state::player().level();
    const auto now = static_cast<int>(state::comm().serverTime());
    for (int n = 1; n <= PetGrowth::kSpots; ++n) {
        auto& spot = spots[n - 1];
        // Cleared first, so that a spot missing from the new list does not keep its old adventure.
        spot.adventure.reset();
        for (const auto& adventure : adventures.list()) {
            // The last of the list on the spot is the one it shows.
            if (PetGrowth::spotOf(adventure.info().map_id()) == n) spot.adventure = adventure;
        }
        spot.state = PetGrowth::stateOf(n, level, spot.adventure ? &spot.adventure->info() : nullptr, now);
        spot.node->child<Text>("txt")->setRich(LANG(stateKey(spot.state, n)));
    }
    // The old timer is stopped before the next starts, so that lists coming one after another do
    // not add up ticks. The direct call below shows the new state without a second's wait.
    timer.cancel();
    timer = runtime().scheduler.every(this, 1, [this] { onIntervalTime(); });
    onIntervalTime();
}

void PetBao::onIntervalTime() {
    const auto now = state::comm().serverTime();
    for (auto& spot : spots) {
        const auto time = spot.node->child<Text>("txt_time");
        const bool running = spot.state == SpotState::Running && spot.adventure;
        time->visible(running);
        if (!running) continue;
        const auto end = spot.adventure->info().end_time();
        const auto left = end - now;
        // A list that still says running is asked for again in the next second, not at once: the adventure ends
        // only when the server's clock has passed its end.
        if (left < 1 && spot.asked_at != now) {
            // Noted before sending, and not reset by `fresh`: a reply within the same second leads
            // back here and must not ask again. With an end at 100, nothing is sent at 99, one
            // request goes out at 100 and, if the spot still counts as running, another at 101.
            spot.asked_at = now;
            adventure_list.send();
        }
        // While the reply is awaited `left` may fall below zero, which `clock` shows as
        // "00:00:00".
        time->text(adventure::clock(left));
    }
}

// `Running` and `Ended` read `spot.adventure` directly, so this relies on `stateOf` giving those
// states only to a spot that has an adventure.
void PetBao::onSpot(int n) {
    const auto& spot = spots[n - 1];
    switch (spot.state) {
        case SpotState::Locked: return;
        case SpotState::Open: {
            std::vector<LogicMsg_pb::AdventureInfoEvent> all(adventures.list().begin(), adventures.list().end());
            // Set-up gets the adventures of all spots besides this one's, which is blank if the
            // spot has none. `start` stays a member of this view, so the request does not depend
            // on how long the set-up view lives.
            return helper::links::toPetBaoReady(
                {spot.map_index, spot.adventure.value_or(LogicMsg_pb::AdventureInfoEvent{}), all, start.through()});
        }
        case SpotState::Running: return helper::links::toPetBaoIng({spot.map_index, *spot.adventure});
        case SpotState::Ended: return helper::links::toPetBaoEnd({spot.map_index, *spot.adventure});
    }
}

void PetBao::onBack() {
    // Stopped before the view goes, so that no later tick asks the server for a list.
    timer.cancel();
    removeFromParent();
}

}  // namespace korvane
