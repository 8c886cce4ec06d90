#pragma once

#include <string>

#include "app/global/PassManager.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// A stage on the campaign map. It starts empty, which is cheap, and gets its pictures from `fillPass`.
class StageNode : public Widget {
public:
    /// `model` is the layout's template for this sort of stage.
    StageNode(Record<PassManager::Score> pass_score, int show_index, PassKind kind, Ref<Node> model);

    int id() const { return pass_score->enemy_team_id(); }
    bool isOpen() const { return pass_score->score() >= PassManager::kOpenScore; }

    void fillPass();
    /// The indicated stage waves its flag, as soon as it has one.
    void indicate(bool on);

    const Record<PassManager::Score> pass_score;
    /// Its place in the chapter, from 1.
    const int show_index;

private:
    bool isBoss() const { return PassManager::isBoss(pass_score->type()); }
    std::string flagName() const;
    void showIndicator();

    PassKind kind;
    Ref<Node> model;
    bool is_current = false;
};

}  // namespace korvane
