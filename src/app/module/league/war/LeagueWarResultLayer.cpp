/*
 * Draws the guild's last war result from the league manager and leads back to the war tab. The
 * manager is told on construction that the result has been shown; drawing starts on entering and
 * runs again whenever the manager reports a change. No result is kept here, so each drawing reads
 * the manager afresh and must reset what an earlier outcome may have left.
 */
#include "app/module/league/war/LeagueWarResultLayer.h"

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/LeagueManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/module/league/war/LeagueWarScene.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {

LeagueWarResultLayer::LeagueWarResultLayer() : PopupLayer({.closable = false, .result = true}) {
    name("LeagueWarResultLayer");
    state::league().resultShown();
    root = Layouts::loadJson(*this, "LeagueWarResultLayer.csb");
    // The layer goes with the scene that the war tab replaces; a player without a guild is led to the guild list.
    root->child("img_content_bg")->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, [this] {
        // leave() is static and needs nothing from this layer, so it can follow the removal.
        removeFromParent();
        LeagueWarScene::leave();
    }));
}

void LeagueWarResultLayer::onEnter() {
    PopupLayer::onEnter();
    // Following starts before the first drawing, so a later result replaces the one on show.
    follow(state::league().changed, this, &LeagueWarResultLayer::draw);
    draw();
}

void LeagueWarResultLayer::draw() {
    const auto& result = state::league().battleResult();
    const auto content = root->child("img_content_bg");
    // 1 is a win and 2 a draw; every other value, 0 included, shows as a defeat.
    const int outcome = result.is_win();
    const bool won = outcome == 1;
    // Two nodes share this name, one under the root and one inside the content, and both show for
    // a win alone.
    root->child("img_win_bg")->visible(won);
    content->child("img_win_bg")->visible(won);
    root->child<Image>("img_title")
        ->texture(won            ? "ui/asset/ui_title_win.png"
                  : outcome == 2 ? "ui/asset/ui_title_draw.png"
                                 : "ui/asset/ui_title_lose.png");
    content->child<Text>("label_desc")
        ->setRich(LANG(won            ? "LEAGUE_WAR_WIN_TITLE"
                       : outcome == 2 ? "LEAGUE_WAR_DRAW_TITLE"
                                      : "LEAGUE_WAR_LOSE_TITLE"));
    const std::pair<const char*, std::pair<const char*, int>> labels[] = {
        {"label_1", {"LEAGUE_WAR_RESULT_THIS_SCORE", result.score()}},
        {"label_2", {"LEAGUE_WAR_RESULT_TOTAL_SCORE", result.total_score()}},
        {"label_3", {"LEAGUE_WAR_RESULT_CONTINUE_WIN", result.continuous_win()}},
        {"label_5", {"LEAGUE_WAR_RESULT_MY_SCORE", result.self_score()}},
        {"label_6", {"LEAGUE_WAR_RESULT_CONTRIBUTE", result.contribution()}},
        {"label_7", {"LEAGUE_WAR_RESULT_CONTINUE_SCORE", result.continuous_score()}},
    };
    for (const auto& [label, text] : labels) {
        content->child<Text>(label)->setRich(LANG(text.first, {{"num", text.second}}));
    }
    // The weight by which the war was matched is for those who tune the matching, on the desktop build alone.
    const auto weight = content->child<Text>("Test");
    const bool desktop = config().platform == Platform::Desktop;
    weight->visible(desktop);
    if (desktop) weight->setRich(fmt::format("<o+2>{}", result.match_weight()));
    const auto list = content->child<ListView>("listView");
    // draw() can run more than once, and without this the rewards of the earlier run would stay in
    // front of the new ones.
    list->removeAllItems();
    for (const auto& reward : result.rewards().list()) {
        list->pushItem(helper::component::createItemIcon(reward.type_id(), {.count = reward.num(), .tip = true}));
    }
    // A war that earns nothing shows no strip for what it would have earned.
    list->visible(result.rewards().list_size() > 0);
}

}  // namespace korvane
