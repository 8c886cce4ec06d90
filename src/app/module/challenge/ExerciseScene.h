#pragma once

#include "app/helper/links/StageArgs.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The resource stages: three lines, each a ladder of difficulties fought a few times a day for one kind of resource.
/// It shows the selected line's reward, its attempts left and any multiplied drop, and opens its difficulty picker.
class ExerciseScene : public Layer {
public:
    explicit ExerciseScene(ExerciseArgs args);

    /// Rewrites the selected line's attempts from the flags.
    void setTimes();

protected:
    void onEnter() override;

private:
    void selectLine(int line);
    void onBtnGoto();

    Ref<Panel> root;
    Ref<Node> drop_tip;
    int selected = 0;
    int first_line = 1;
};

}  // namespace korvane
