#pragma once

#include <string>
#include <vector>

#include "app/module/result/ResultScreen.h"

namespace korvane {

/// A victory told by a headline, a line of coins and merit, and a list of named items.
class ContestVictory : public ResultScreen {
protected:
    static constexpr IconLook kNamed{.name = true};

    ContestVictory(int pass_id, std::string headline);

    Ref<ListView> list = get<ListView>("lv_item");
    std::vector<Ref<Node>> coin_pair{get("coin_small"), get("txt_jinbi")};
    std::vector<Ref<Node>> merit_pair{get("zhangong"), get("txt_gongxun")};
};

}  // namespace korvane
