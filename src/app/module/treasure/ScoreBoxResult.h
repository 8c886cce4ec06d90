#pragma once

#include "app/module/treasure/BoxResult.h"

namespace korvane {

/// The score box's draw: a single shows no title, and the title of a larger one names the entries past the ten on
/// show.
class ScoreBoxResult : public BoxResult {
public:
    explicit ScoreBoxResult(DrawResultArgs args);

private:
    void showTexts() override;
    void buyAgain() override;
    void onReply(const ConfigMsg_pb::MissionRewardList& reply);

    Request<ConfigMsg_pb::MissionRewardList> score_draw;
    Answer<void()> on_drawn;
};

}  // namespace korvane
