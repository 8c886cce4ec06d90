/*
 * Fills in the parts of a unit's display: a row of stars, a power with its caption, and a looping
 * figure. The reading direction from ISLEFT() decides the order of stars and captions. A figure is
 * built at once by figure(), or through figureLater(), which preloads the files and then calls
 * figure() itself.
 */
#include "app/helper/ui/UnitDisplay.h"

#include <algorithm>
#include <vector>

#include "app/config/Config.h"
#include "app/csv/rows/ArmatureRow.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/StarGlow.h"
#include "engine/animation/Armature.h"
#include "engine/widget/Image.h"

namespace korvane::helper::unit {

void fillStars(Ref<Node> row, int star) {
    std::vector<Ref<Node>> images;
    for (int k = 1; k <= kStars; ++k) {
        // Reading right to left, k = 1 lands on star5 and k = 5 on star1, so the lit stars gather
        // on the right.
        const int place = ISLEFT() ? k : kStars + 1 - k;
        const auto image = row->child<Image>(fmt::format("star{}", place));
        image->texture(k <= star ? "#ui/public/hex_star.png" : "#ui/public/equip_star_bg_2.png");
        images.push_back(image);
    }
    action::glowFiveStars(images, star);
}

void linkPower(Ref<Node> caption, Ref<Node> number, double gap) {
    std::vector<Ref<Node>> row{caption, number};
    if (!ISLEFT()) std::ranges::reverse(row);
    layout::link(layout::LinkMode::Center, 0, gap, row);
}

Ref<Node> figure(std::string_view resource_name, std::string_view movement) {
    const auto config = armature::getConfig(resource_name);
    if (!config) return {};
    const auto body = armature::createByConfig(config);
    if (body) body->play(movement, true);
    return body;
}

void figureLater(Owner owner, std::string_view resource_name, std::function<void(Ref<Node>)> place,
                 std::string_view movement) {
    if (!armature::getConfig(resource_name)) return;
    armature::preload(resource_name, std::move(owner),
                      [name = std::string(resource_name), place = std::move(place), movement = std::string(movement)] {
                          if (const auto body = figure(name, movement)) place(body);
                      });
}

}  // namespace korvane::helper::unit
