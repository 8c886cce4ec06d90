#include "app/module/result/BattleWinJTSY.h"

namespace korvane {

BattleWinJTSY::BattleWinJTSY(const BattleWinJTSYArgs& args) : ResultScreen("BattleWinJTSY.csb") {
    dropIn();
    launchFireworks();
    setText(get("txt_jifen"), args.row.pick_money());
    addIcons(get<ListView>("lv_item"), args.row.rewards(), {.scale = 0.75});
    // A feast that was lost gives nothing; the empty well says so.
    get("label_no_rewards")->visible(args.row.rewards().list_size() == 0);
}

}  // namespace korvane
