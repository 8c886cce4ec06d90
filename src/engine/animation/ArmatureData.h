#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

/// The skeleton, pictures and movements of a figure. docs/figures.md describes the file.
struct ArmatureData {
    /// What a movement can change about a bone.
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, kChannelCount };
    using Pose = std::array<double, kChannelCount>;

    struct Bone {
        std::string name;
        /// The index of an earlier bone.
        std::optional<std::size_t> parent;
        /// At rest, in the parent's space or else from the figure's bottom left.
        Vec2 pos;
        double opacity = 1;
        int z = 0;
        Picture picture;
        /// Where the picture goes, from the joint.
        Rect box;
        bool additive = false;
    };

    struct Track {
        struct Key {
            /// As a share of the movement.
            double time;
            double value;
        };

        double valueAt(double fraction) const;

        std::size_t bone = 0;
        Channel channel = X;
        /// At least one, in order of time.
        std::vector<Key> keys;
        /// Otherwise the value eases in and out of each key.
        bool linear = false;
        /// The share of the movement by which the track lags, wrapping round.
        double delay = 0;
    };

    struct Movement {
        std::string name;
        double duration = 1;
        bool loops = true;
        std::vector<Track> tracks;
    };

    std::optional<std::size_t> findBone(std::string_view bone_name) const;
    std::optional<std::size_t> findMovement(std::string_view movement_name) const;

    std::string name;
    Size size;
    Vec2 anchor;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
    /// The indexes of the bones from back to front.
    std::vector<std::size_t> drawing_order;
};

/// Puts the figure of a "<name>.ExportJson" resource into the stage's store. Loading it again costs nothing.
/// Throws with the file's name when it is missing or broken.
void loadArmature(std::string_view file);
/// Null when no figure of that name was loaded.
std::shared_ptr<const ArmatureData> findArmature(std::string_view name);

}  // namespace engine
