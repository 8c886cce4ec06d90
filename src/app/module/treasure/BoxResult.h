#pragma once

#include <string>

#include "app/face/Request.h"
#include "app/module/treasure/DrawResult.h"

namespace ConfigMsg_pb {
class MissionRewardList;
}

namespace korvane {

/// A draw of the premium or the score box: the title and the price line are the box's, and again buys the draw
/// that was bought, at the price shown.
class BoxResult : public DrawResult {
protected:
    BoxResult(DrawResultArgs& args, bool rows_of_six);

    void showTexts() override;
    /// How many draws again buys: those of the draw on show, or, when the opener did not say, ten for more entries
    /// than one draw gives.
    int boxDraws(int most_for_one) const;
    static std::vector<DrawnItem> entriesOf(const ConfigMsg_pb::MissionRewardList& reply);

    std::string title_name;

private:
    std::string need_price;
    int box_draws;
};

}  // namespace korvane
