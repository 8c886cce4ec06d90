#pragma once

#include <vector>

#include "app/component/DockView.h"
#include "app/csv/rows/ActivitiesRow.h"
#include "app/helper/links/StageArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The hub of battle activities behind the city's challenge building: a dock of the `activities` rows, three in view,
/// each with its picture, window and rewards. Rows that cannot be entered now are grey and say why when tapped; their
/// states are those of the moment the hub was made.
class ChallengeScene : public Layer {
public:
    explicit ChallengeScene(ChallengeArgs args);

protected:
    void onEnter() override;

private:
    using Rows = DockView<ActivitiesRow>;

    void fillRow(Widget& cell, const ActivitiesRow& row, int place);
    void onRowTap(const ActivitiesRow& row, int place);
    void bringIntoView();

    Ref<Rows> dock;
    std::vector<ActivitiesRow> rows;
    std::vector<bool> greyed;
    std::optional<int> position;
};

}  // namespace korvane
