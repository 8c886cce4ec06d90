/*
 * Prepares what contest victories share: the entrance, fireworks, stage name and headline, and an
 * item list that opens with an empty spacer.
 */
#include "app/module/result/ContestVictory.h"

namespace korvane {

ContestVictory::ContestVictory(int pass_id, std::string headline) : ResultScreen("BattleWinBaiCengTa.csb") {
    dropIn();
    launchFireworks();
    showStageName("title", pass_id);
    setText(get("txt_recommand"), std::move(headline));
    list->pushItem(make<Widget>()->size(20, 20));
}

}  // namespace korvane
