#pragma once

#include <functional>

#include "app/module/treasure/BoxResult.h"

namespace korvane {

/// The premium box's draw: a chest opens first, and the draw comes in rows of six. OK has the box screen refresh.
class PremiumBoxResult : public BoxResult {
public:
    explicit PremiumBoxResult(DrawResultArgs args);

private:
    void begin() override;
    void buyAgain() override;
    void onOk() override;
    void onReply(const ConfigMsg_pb::MissionRewardList& reply);
    void runAnimation();
    void endStartAnimation();

    Answer<void()> refresh;
    /// The opening chest.
    Ref<Node> start_chest;
    Request<ConfigMsg_pb::MissionRewardList> premium_draw;
};

}  // namespace korvane
