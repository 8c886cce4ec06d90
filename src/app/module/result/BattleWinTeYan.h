#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/StarScreen.h"

namespace korvane {

/// The victory of a resource stage, with the bonuses that make up its yield.
class BattleWinTeYan : public StarScreen {
public:
    explicit BattleWinTeYan(const BattleWinTeYanArgs& args);

private:
    struct BonusLine {
        std::string_view label;
        int kind;
    };

    static int bonusOf(const ResultRow& row, int kind);

    /// `lines` are those that only this kind of stage has.
    void showSheet(std::string_view name, std::string headline, const ResultRow& row, std::vector<BonusLine> lines);
};

}  // namespace korvane
