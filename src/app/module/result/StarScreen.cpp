/*
 * Stages a star rating: the banner grows, the panel comes down, and the stars that were won fall
 * one by one with sound, smoke and a shake. The constructor finds the parents of the stars and
 * figures, which the other methods rely on, and starts the celebration. The methods only queue
 * actions, so the delays must be tuned together for the parts to follow one another.
 */
#include "app/module/result/StarScreen.h"

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/global/PassManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/result/Effects.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"

namespace korvane {

using helper::layout::addChildCenter;

StarScreen::StarScreen(std::string_view layout, std::string_view stars, std::string_view panel)
    : ResultScreen(layout), star_page(get(stars)), battle_res_down(get(panel)) {
    celebrate();
}

void StarScreen::raiseBanner() {
    const auto banner = get("shengli");
    // The callback holds its own reference to the banner, since it runs long after this method has
    // returned.
    banner->scale(0).run(
        act::sequence({act::delay(0.2), act::scaleTo(0.2, 1), helper::action::FastScaleChangeAction(3, 1, 1.1, 0.05),
                       act::call([banner] { result::flash(banner, "ui/BattleResult/missoncomplate.png"); })}));
}

void StarScreen::showRating(const ResultRow& row, int pass_id, const StarTiming& timing) {
    constexpr Vec2 kPanelTravel{0, 400};
    constexpr double kPause = 0.6;
    setConditionTxt(pass_id, row.star_status());
    // The panel is raised while hidden, waits 0.6 seconds at the top and returns by the same
    // distance. The conditions and star sockets appear after the same pause.
    battle_res_down->hide().run(act::sequence({act::moveBy(0.01, kPanelTravel), act::show(), act::delay(kPause),
                                               act::ease(act::moveBy(0.5, -kPanelTravel), easing::backOut)}));
    for (int i = 0; i < kStars; ++i) {
        for (const auto& name : {fmt::format("xingxingdi{}", i), fmt::format("txt_condition{}", i + 1)}) {
            star_page->child(name)->hide().run(act::sequence({act::delay(kPause), act::show()}));
        }
        const auto star = star_page->child(fmt::format("xingxing{}", i));
        star->visible(i < row.star_lv());
        // By default the stars start to fall at 1, 1.5 and 2 seconds. With a `star_lv` of 2 the
        // third stays hidden and gets no action.
        if (star->visible()) dropStar(star, timing.first + timing.interval * i);
    }
}

void StarScreen::showFigures(const ResultRow& row) {
    setText(battle_res_down->child("txt_exp"), J("+", row.exp()));
    // 500 coins with a bonus of 20 show as 500+20%, and a time of 95400 milliseconds below shows
    // as 95s.
    setText(battle_res_down->child("txt_coin"), fmt::format("{}+{}%", row.money(), row.combo_up()));
    setText(battle_res_down->child("txt_cost"), fmt::format("{}s", wholeSeconds(row.cost_time())));
    bubble(battle_res_down->child("coin_tip"), {LANG("BATTLE_WIN_COMMON_COIN_TIP")});
}

void StarScreen::shake(double amplitude) {
    main_node->run(helper::action::createShakeAction(amplitude, 0.03));
}

void StarScreen::setConditionTxt(int pass_id, int star_status) {
    const auto stage = csv<EnemyTeamRow>(pass_id);
    if (!stage) return;
    const auto conditions = PassManager::getStarConditions(stage);
    int place = 0;
    // Two passes sort the conditions, met ones first. A status of 5 has bits 0 and 2 set, so
    // conditions 0 and 2 take places 1 and 2, and condition 1 goes to place 3 in grey. The stars
    // are lit by `star_lv`, so they match the labels when it equals the number of set bits.
    for (const bool met : {true, false}) {
        for (int i = 0; i < kStars; ++i) {
            if (((star_status >> i & 1) != 0) != met) continue;
            const auto label = star_page->child(fmt::format("txt_condition{}", ++place));
            setText(label, conditions[i]);
            if (!met) label->color(COLOR_GRAY_ORANGE);
        }
    }
}

void StarScreen::dropStar(Ref<Node> star, double delay) {
    const auto puff = [star] {
        // The negative order puts the smoke behind the star.
        const auto smoke = helper::particle::create("particle/ui/star_smoke");
        addChildCenter(star, smoke->zOrder(-1));
    };
    const auto fall = [puff] {
        helper::music::playSound("star");
        puff();
    };
    const auto land = [this, star, puff] {
        shake(5);
        puff();
        result::flash(star, "ui/BattleResult/light_star.png");
        addChildCenter(star, helper::particle::create("particle/ui/win_star_light"));
    };
    // The star starts transparent at eight times its size, so it is not seen during its delay
    // although it is already visible to the layout.
    star->scale(8).opacity(0).run(
        act::sequence({act::delay(delay), act::call(fall), result::slam(0.2, 1), act::call(land)}));
}

}  // namespace korvane
