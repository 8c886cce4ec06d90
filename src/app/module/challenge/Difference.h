#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/StageArgs.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Panel.h"

namespace korvane {

class PageArrow;

/// The difficulty picker of one resource stage: up to ten difficulties on pages of six, each locked, open or won with
/// its stars. The chosen one is started through the squad screen, swept when won with three stars, or its star
/// conditions read.
class Difference : public PopupLayer {
public:
    explicit Difference(DifferenceArgs args);

    /// The selected difficulty, from 0.
    std::optional<int> selectedDifficulty() const { return selected; }

private:
    void buildPages();
    /// The difficulty's stars, lock, picture and name on its tile, as the scores and the level now stand.
    void drawTile(const Ref<Widget>& tile, int d) const;
    void drawTiles() const;
    /// The difficulty's name and level on its tile: golden when chosen, else by its state.
    void showName(const Ref<Widget>& tile, int d, bool chosen) const;
    void select(int d);
    void refreshArrows();
    void setTimes();
    int scoreOf(int d) const;

    void onBtnStart();
    void onBtnClean();
    void onBtnInfo();
    void onBtnBack();

    DifferenceArgs args;
    Ref<Panel> root;
    Ref<PageView> pages;
    Ref<PageArrow> arrows;
    std::vector<Ref<Widget>> tiles;
    std::optional<int> selected;
    int last_open = 0;
};

}  // namespace korvane
