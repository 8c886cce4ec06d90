// The tournament's bracket of the group winners, pair by pair down to the final, and its champion.

#include <algorithm>
#include <cmath>

#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/module/arena/ArenaFinals.h"
#include "app/module/arena/ArenaScene.h"
#include "app/module/arena/TournamentRules.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;
using tournament::isOwn;
using tournament::setFigure;

// Names the round by its seats, twice the pairings: 4 pairings get the picture for 8. The tests
// for 2 and 1 must come first, since both would also pass `<= 4`. Above 32 pairings there is no
// picture, and the caller keeps the one it has.
const char* bracketTitle(std::size_t pairings) {
    if (pairings == 2) return "#ui/font/ArenaSemifinal.png";
    if (pairings == 1) return "#ui/font/ArenaFinal.png";
    if (pairings <= 4) return "#ui/font/8.png";
    if (pairings <= 8) return "#ui/font/16.png";
    if (pairings <= 16) return "#ui/font/32.png";
    if (pairings <= 32) return "#ui/font/64.png";
    return nullptr;
}

}  // namespace

// The number of pairings decides the view: one is shown face to face, two fill the semifinal list,
// and other counts fill the group list without a change of view here.
void ArenaScene::setDrawDockview() {
    const auto n = draw_list.size();
    if (n == 2) {
        showView(View::Semifinals);
    } else if (n == 1) {
        showView(View::Final);
    }
    if (const auto* title = bracketTitle(n)) root->child<Image>("time_bg/title")->texture(title);
    if (n == 1) {
        finals.showPairing(draw_list[0]);
        view = View::Final;
        return;
    }
    const auto list = n == 2 ? semifinal_list : group_list;
    list->records(draw_list);
    list->scrollToItem(0, 0);
}

// Sides count from 0 but the layout's names from 1, so side 0 fills `half_1` and `name1`.
// Visibility is set both ways for each part, so a row that showed another pairing before comes out
// right.
void ArenaScene::setSemifinalRow(Widget& row, const Seats& pairing) const {
    const auto bet = state::player().flag_tour_guess();
    for (std::size_t side = 0; side < 2; ++side) {
        const auto i = side + 1;
        const Seat none;
        // A pairing with fewer than two seats is filled up with the default seat, whose account id
        // of 0 marks it as empty.
        const auto& entry = side < pairing.size() ? pairing[side] : none;
        const bool present = entry.account_id() != 0;
        const auto half = row.child(fmt::format("bg/panel/clip_{}/half_{}", i, i));
        const auto name = row.child<Text>(fmt::format("bg/panel/name{}", i));
        half->visible(present);
        name->visible(present);
        row.child(fmt::format("bg/panel/empty{}", i))->visible(!present);
        // The test for presence matters: a bet of 0 would otherwise match an empty seat's id.
        row.child(fmt::format("bg/panel/quiz{}", i))->visible(present && bet == entry.account_id());
        if (!present) continue;
        setFigure(half, entry.hero_id(), true);
        name->text(entry.name());
        name->color(isOwn(entry) ? COLOR_GREEN : kWhite);
    }
}

// The index counts from 1, so 1 opens `draw_list[0]`; anything outside the list is ignored.
void ArenaScene::onItemClick2(int index) {
    if (index < 1 || index > static_cast<int>(draw_list.size())) return;
    showView(View::SemifinalPairing);
    finals.showPairing(draw_list[index - 1]);
}

void ArenaScene::onChampionResp(const TourPlayerInfo& reply) {
    champion = reply;
    setChampion();
}

void ArenaScene::setChampion() {
    showView(View::Champion);
    setStateNotice(0);
    finals.dropPairing();
    root->child("time_bg")->hide();
    std::optional<std::int64_t> left;
    // A phase time already past counts as 0 rather than negative: 1000 against a server time of
    // 1030 gives 0. Without a next phase `left` stays empty, and the clock is not touched.
    if (next_phase) left = std::max<std::int64_t>(0, *next_phase - state::comm().serverTime());
    // The two handlers take effect only when this call creates the panel; later calls refresh the
    // champion and keep the first handlers.
    finals.showChampion(
        champion, left, [this] { onGift(); }, [this] { onRank(); });
}

}  // namespace korvane
