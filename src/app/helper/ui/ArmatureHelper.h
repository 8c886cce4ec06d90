#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/Prelude.h"
#include "engine/animation/Armature.h"

namespace korvane {
class ArmatureRow;
}

/// Skeletal figures, as the rows of the table `armature` describe them.
namespace korvane::helper::armature {

struct Options {
    Armature::MovementHandler on_movement;
    /// Off for a figure whose files are known to be loaded.
    bool load = true;
};

/// Tests false when there is no such row.
ArmatureRow getConfig(std::string_view name);

/// A missing row throws; a figure without files gives an empty handle.
Ref<Armature> createByName(std::string_view name, const Options& options = {});
Ref<Armature> createByConfig(const ArmatureRow& row, const Options& options = {});
/// A figure that takes the place and the name of a layout's placeholder, and plays its first movement.
Ref<Armature> createHalf(std::string_view name, Ref<Node> placeholder = {});
/// Loads the figure's files in a later frame and then calls back, unless `owner` has gone.
void preload(std::string_view name, Owner owner, std::function<void()> on_loaded);
/// Loads the figure's files in the next frame and decodes the pictures that it shows at rest in the frames after, one
/// a frame, unless `owner` has gone: a figure that a screen builds a few frames later then brings in its pictures
/// without decoding them all in its first frame.
void decodeAhead(std::string_view name, Owner owner);

/// Shows the gun on that bone, if the figure has it. Gives the gun's `type`; nothing without a figure, a bone name
/// or such a gun.
std::optional<int> changeWeaponByBornName(Ref<Armature> figure, std::string_view bone, int gun_id);
/// The same for both of a hero's guns.
std::optional<int> changeWeapon(Ref<Armature> figure, int gun_id);

}  // namespace korvane::helper::armature
