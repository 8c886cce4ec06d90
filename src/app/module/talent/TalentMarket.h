#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/component/RecordView.h"
#include "engine/scene/Layer.h"

namespace engine {
class Image;
class Panel;
}  // namespace engine

namespace korvane {

/// What the talent lottery and the talent shop share: the player's talent points and the grid of hero heads, one of
/// which is chosen.
class TalentMarket : public Layer {
protected:
    struct Head {
        int hero_id = 0;
        int hero_type = 0;
        std::string pic;
        bool lock = true;
    };

    TalentMarket(std::string_view layout, std::string_view rules);

    /// Shows the first head that `pick` allows, or none.
    void selectFirst(bool unlocked_only);
    /// The goods of the chosen head's hero type.
    virtual void showGoods(const Head& head) = 0;
    /// Gives a filled list of goods its arrow while more lie beyond its end, and its start at the right where texts
    /// run to the left.
    static void dressGoods(Ref<CellView> list);

    /// The chosen head, if any.
    const Head* chosen() const;

    Ref<Panel> root;

private:
    using Heads = RecordView<Head>;

    static std::vector<Head> headsOfHeroes();
    void showHead(Widget& image, const Head& head, int place) const;
    void select(int place);

    Ref<Heads> heads;
    /// The hero of the chosen head, which it keeps while the heroes change.
    std::optional<int> selected;
};

}  // namespace korvane
