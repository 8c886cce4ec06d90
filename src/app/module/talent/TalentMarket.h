#pragma once

#include <string>
#include <vector>

#include "app/Prelude.h"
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
        Ref<Image> image;
    };

    TalentMarket(std::string_view layout, std::string_view rules);

    /// Shows the first head that `pick` allows, or none.
    void selectFirst(bool unlocked_only);
    void showScore();
    /// The goods of the chosen head's hero type.
    virtual void showGoods(const Head& head) = 0;

    Ref<Panel> root;
    std::vector<Head> heads;
    int selected = -1;

private:
    void select(int index);
};

}  // namespace korvane
