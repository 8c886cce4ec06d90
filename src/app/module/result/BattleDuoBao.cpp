/*
 * Presents the player's own scores and a ranking of the participants, beside an animated figure.
 * The constructor does all the filling at once; afterwards only the figure goes on, driven by its
 * movement events and the counter they advance. fillRank depends on nothing but its arguments, so
 * a line can be filled in any order.
 */
#include "app/module/result/BattleDuoBao.h"

#include "app/component/RecordView.h"
#include "app/config/Colors.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/result/OwnAccount.h"
#include "app/text/MyString.h"

namespace korvane {

BattleDuoBao::BattleDuoBao(const BattleDuoBaoArgs& args) : ResultScreen("BattleDuoBao.csb") {
    dropIn();
    if (args.is_win) shine();
    get("win")->visible(args.is_win);
    get("failed")->visible(!args.is_win);
    addHostage();
    showScores(args.row);
    addIcons(get<ListView>("lv_item"), args.row.rewards(), {.scale = 0.75});

    // The view counts lines from zero while fillRank expects places from one.
    const auto show = [this](Widget& line, const ResultRow& row, int place) { fillRank(line, place + 1, row); };
    const auto& rows = args.result.result_rows();
    RecordView<ResultRow>::inPlaceOf(get<ListView>("lv_rank"), show)->records({rows.begin(), rows.end()});
}

void BattleDuoBao::addHostage() {
    const auto figure = helper::armature::createByName("fulu1");
    // The figure is decoration: if it can't be created, the rest of the screen is still filled.
    if (!figure) return;
    figure->pos(60, 0).scale(0.8).addTo(get("node_laotouzi"));
    figure->onMovement(
        [this](Armature& hostage, MovementEvent event, const std::string&) { onHeroArmatureEnd(hostage, event); });
    figure->play(kSalute, false);
}

// The salute plays once and its Complete event starts the looping stand. Each finished loop raises
// the counter, and every fifth one (5, 10, 15) starts the salute again, so the two alternate
// without a timer. The counter is never reset; the remainder alone decides.
void BattleDuoBao::onHeroArmatureEnd(Armature& hostage, MovementEvent event) {
    if (event == MovementEvent::Complete) hostage.play(kStand, true);
    if (event == MovementEvent::LoopComplete && ++stands % kStandsPerSalute == 0) hostage.play(kSalute, false);
}

void BattleDuoBao::showScores(const ResultRow& row) {
    setText(get("txt_save_count"), J("x", row.save_hostages_num()));
    setText(get("txt_score_fulu"), row.save_hostages_score());
    setText(get("txt_left_time"), fmt::format("{}s", wholeSeconds(row.left_time())));
    setText(get("txt_score_time"), row.left_time_score());
    setText(get("txt_kill_count"), row.kill_enemy());
    setText(get("txt_score_kill"), row.kill_enemy_score());
    setText(get("txt_get_obj_count"), row.pick_item());
    setText(get("txt_score_getobj"), row.pick_item_score());
    setText(get("txt_score"), row.score());
}

void BattleDuoBao::fillRank(Node& line, int place, const ResultRow& row) {
    // Every medal node is set on each call, so a line that is filled again can't keep the medal of
    // its former place.
    for (int medal = 1; medal <= kMedals; ++medal) line.child(fmt::format("rank{}", medal))->visible(medal == place);
    line.child("bg")->visible(place % 2 == 0);
    const auto by_place = place == 1 ? COLOR_GREEN : place < kMedals ? COLOR_GOLDEN : COLOR_WHITE;
    // The player's own row takes its own colour whatever its place, so a player in first place is
    // not shown in green.
    const auto color = result::isPlayer(row.account_id()) ? kOwnColor : by_place;
    setText(line.child("name")->color(color), row.name());
    setText(line.child("score")->color(color), row.score());

    const auto holder = line.child("icon");
    // Without this, a line filled a second time would keep its former box beneath the new one.
    holder->removeAllChildren();
    // The setter returns the node, so one expression both sets the visibility and tests it. A box
    // id of 0 means no reward and leaves the holder hidden and empty.
    if (!holder->visible(row.reward_box_id() != 0).visible()) return;
    const auto box = helper::component::createItemImg(row.reward_box_id(), {.tip = false});
    helper::layout::addChildCenter(holder, box->fitInside(true).size(holder->size()));
}

}  // namespace korvane
