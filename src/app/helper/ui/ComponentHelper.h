#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ListHelper.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

/// Small building blocks of screens. The item cells and the aids for lists come with this header.
namespace korvane::helper::component {

void setAllVisible(bool visible, const std::vector<Ref<Node>>& nodes);
void allStroke(Color color, const std::vector<Ref<Node>>& nodes);

struct AnimationPlace {
    animation::PlayOptions play;
    /// From the parent's centre.
    Vec2 offset;
    int z = 0;
};

/// Plays a frame animation in the middle of the parent.
Ref<Sprite> addAnimation(Ref<Node> parent, std::string_view name, const AnimationPlace& place = {});
/// Plays a frame animation in the middle of the parent as `addAnimation` does, and takes it away when it ends: an
/// effect that passes over what lies around it for that moment, for the reason given, and then is gone. Left standing
/// on its last frame, it would lie over its neighbours for good.
Ref<Sprite> addPassingAnimation(Ref<Node> parent, std::string_view name, std::string reason, int z = 0);
/// Puts the common moving arrow in the place, and under the name, of a layout's placeholder.
Ref<Sprite> addCommonArrow(Ref<Node> placeholder, double rotation = 180);

struct TypedPiece {
    Ref<Text> label;
    /// From 1.
    int index = 0;
    bool is_last = false;
};

/// A line that types itself out, and tells of each piece once it stands.
Ref<Panel> addTypeWords(std::string_view text, std::function<void(const TypedPiece&)> on_typed = {},
                        double font_size = 25);

/// Fills a bar or a dial `full_fills` times, at most ten, and then up to `percent`.
void progressTo(Ref<Node> gauge, int full_fills, double percent, double seconds_per_fill = 0.1);

}  // namespace korvane::helper::component
