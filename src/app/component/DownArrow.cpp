/*
 * Adds the arrow at most once, as the tag is looked up first, and not at all when nothing can
 * scroll vertically.
 */
#include "app/component/DownArrow.h"

#include "app/helper/ui/ActionHelper.h"
#include "engine/render/Sprite.h"

namespace korvane {

void pinDownArrow(ScrollView& list, std::string_view picture, double rotation) {
    if (list.pinned(kDownArrowTag) || list.range().y <= 0) return;
    const auto arrow = make<Sprite>(picture);
    arrow->name("down_arrow").tag(kDownArrowTag).rotation(rotation).opacity(160);
    arrow->pos(list.size().width / 2, arrow->box().height / 2).run(helper::action::createMoveBackAction({0, 10}, 0.5));
    list.pin(arrow, 99999);
    // Bounces at other edges leave the arrow in place.
    list.bounced.connect(arrow, [arrow](ScrollView::Edge edge) {
        if (edge == ScrollView::Edge::Bottom) arrow->removeFromParent();
    });
}

}  // namespace korvane
