#pragma once

#include <vector>

#include "app/global/HeroManager.h"
#include "engine/widget/Button.h"

namespace korvane {

/// The panel of a hero still to be unlocked: how he is obtained and, for a hero bought with pieces, the pieces held
/// against those needed. Its button takes no touches until the hero can be unlocked.
class HeroUnlockPanel {
public:
    /// The special heroes, whose unlocking needs no pieces, by their type.
    HeroUnlockPanel(Ref<Widget> panel, const std::vector<int>& three_opens, bool other)
        : panel(std::move(panel)), three_opens(three_opens), other(other) {}

    void draw(const HeroListRow& entry);
    bool isSpecial(const HeroListRow& entry) const;
    /// Pieces that the drawn hero lacks.
    int lackPieces() const { return lack_piece_num; }
    Ref<Widget> button() const { return panel->child<Widget>("btn_unlock"); }

private:
    Ref<Widget> panel;
    const std::vector<int>& three_opens;
    bool other;
    int lack_piece_num = 0;
};

}  // namespace korvane
