#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/StageArgs.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The intelligence stage's home: a sealed envelope each day, whose opening flies the intelligence item out of it,
/// and then the stage of the week with its drops, the score rewards, the week's best score and the challenge, which
/// takes one item and fights with the nightmare line-up. What it shows of the week, the day and the items follows the
/// player's flags and items.
class IntelligenceScene : public Layer {
public:
    explicit IntelligenceScene(IntelligenceArgs args);

protected:
    void onEnter() override;

private:
    void onOpenEnvelope();
    void onDayGetResp();
    void doFly();
    void onBtnGetItem();
    void showUI();
    /// The week's best score and its stage, from the player's flags.
    void showWeek();
    void showItemCount();
    void initDropReward();
    void initScoreReward();
    void onBtnRule();
    void onBtnChallenge();

    Ref<Panel> root;
    Ref<Widget> panel_get;
    Ref<PopupLayer> mask;
    Ref<Widget> envelope;
    Ref<Node> fly_item;
    bool shown = false;
    Request<> day_get;
};

}  // namespace korvane
