#pragma once

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ResultScreen.h"
#include "engine/animation/Armature.h"

namespace korvane {

/// The end of a group contest: the player's score sheet, and the ranking of all who took part.
class BattleDuoBao : public ResultScreen {
public:
    explicit BattleDuoBao(const BattleDuoBaoArgs& args);

private:
    static constexpr auto kSalute = "jingli_090_01";
    static constexpr auto kStand = "stand_090_01";
    static constexpr int kStandsPerSalute = 5;
    static constexpr int kMedals = 4;
    static constexpr Color kOwnColor{127, 210, 245};

    void addHostage();
    void onHeroArmatureEnd(Armature& hostage, MovementEvent event);
    void showScores(const ResultRow& row);
    static void fillRank(Node& line, int place, const ResultRow& row);

    int stands = 0;
};

}  // namespace korvane
