/*
 * Creates particle effects from ".plist" files and sends one of them, a light, round the border of
 * an item cell.
 */
#include "app/helper/ui/ParticleHelper.h"

#include "engine/action/Actions.h"

namespace korvane::helper::particle {

Ref<ParticleSystem> create(std::string_view name, const Options& options) {
    return make<ParticleSystem>(fmt::format("{}.plist", name))
        ->autoRemove(options.auto_remove)
        .positionType(options.position_type);
}

Ref<ParticleSystem> itemLight(Ref<Node> cell, int level, bool strong) {
    constexpr double kInset = 4;
    constexpr double kSide = 0.5;
    // The cell's size is read once, so it must be final before the call.
    const double right = cell->size().width - kInset;
    const double top = cell->size().height - kInset;
    const auto light = create(fmt::format("particle/ui/item_quality_light_{}{}", strong ? "strong_" : "", level));
    // Four legs of half a second make a lap of 2 seconds. In a cell of 100 by 80 the corners are
    // (96, 4), (96, 76), (4, 76) and (4, 4).
    light->addTo(cell).run(
        act::forever(act::sequence({act::moveTo(kSide, {right, kInset}), act::moveTo(kSide, {right, top}),
                                    act::moveTo(kSide, {kInset, top}), act::moveTo(kSide, {kInset, kInset})})));
    return light;
}

}  // namespace korvane::helper::particle
