#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/TowerArgs.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The floors that a tower sweep has passed, coming in one by one with their rewards and any box found, then the
/// stamp of completion. Its OK, usable once all have come, asks for the boxes found.
class TowerSou : public PopupLayer {
public:
    explicit TowerSou(TowerSouArgs args);

    /// The rows shown so far.
    int shownRows() const { return shown; }

protected:
    void onEnter() override;

private:
    void addRow();
    void complete();
    void onBtnSure();

    TowerSouArgs args;
    Ref<Panel> root;
    Ref<ListView> list;
    Kept<Widget> model;
    Ref<Button> sure;
    int shown = 0;
};

}  // namespace korvane
