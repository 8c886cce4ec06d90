/*
 * Plays the movements of a loaded figure and draws its bones. `playIndex` resets the clock,
 * `update` advances it and reports events, and `draw` has `poses` work out every bone from the
 * clock, so no pose is stored. The figure's data is shared and read-only; pictures changed by
 * `bonePicture` live in `skins`, which has one entry per bone, in the same order.
 */
#include "engine/animation/Armature.h"

#include <algorithm>

namespace engine {
namespace {

using enum ArmatureData::Channel;

Transform transformOf(const ArmatureData::Pose& pose) {
    // The product applies from right to left: a bone is scaled, then turned about its joint, then
    // moved into place.
    auto transform = Transform::scaling({pose[ScaleX], pose[ScaleY]});
    if (pose[Rotation] != 0) transform = Transform::rotation(pose[Rotation]) * transform;
    return Transform::translation({pose[X], pose[Y]}) * transform;
}

}  // namespace

Armature::Armature(std::string_view name) : figure(findArmature(name)) {
    if (!figure) fail("the figure \"{}\" is not loaded", name);
    for (const auto& bone : figure->bones) skins.push_back({bone.picture, bone.box});
    size(figure->size).anchor(figure->anchor);
    updates(true);
}

Armature& Armature::play(std::string_view movement, std::optional<bool> loop) {
    const auto index = figure->findMovement(movement);
    if (!index) fail("the figure \"{}\" has no movement \"{}\"", figure->name, movement);
    return playIndex(static_cast<int>(*index), loop);
}

Armature& Armature::playIndex(int index, std::optional<bool> loop) {
    if (index < 0 || index >= std::ssize(figure->movements)) {
        fail("the figure \"{}\" has no movement {}", figure->name, index);
    }
    current = &figure->movements[index];
    looping = loop.value_or(current->loops);
    elapsed = 0;
    ++plays;
    running = true;
    // `Start` is left to the next `update`, and a new movement also ends a pause.
    announced = held = false;
    return *this;
}

Armature& Armature::speed(double factor) {
    if (!std::isfinite(factor) || factor < 0) fail("the figure \"{}\" cannot move at speed {}", figure->name, factor);
    speed_factor = factor;
    return *this;
}

Armature& Armature::onMovement(MovementHandler handler) {
    movement_handler = std::move(handler);
    return *this;
}

Armature& Armature::bonePicture(std::string_view bone, Picture picture) {
    const auto index = figure->findBone(bone);
    if (!index) fail("the figure \"{}\" has no bone \"{}\"", figure->name, bone);
    const auto room = figure->bones[*index].box;
    auto extent = picture.size();
    // The smaller ratio keeps the proportions: a 40 by 40 picture in a 100 by 50 box grows by 1.25
    // to 50 by 50, centred there.
    if (picture && !room.empty()) extent = extent * std::min(room.width / extent.width, room.height / extent.height);
    skins[*index] = {std::move(picture), Rect(room.center() - extent.center(), extent)};
    return *this;
}

bool Armature::notify(MovementEvent event) {
    const int plays_before = plays;
    // A copy, because the handler may replace itself.
    if (const auto handler = movement_handler) guarded([&] { handler(*this, event, current->name); });
    // The count shows even a replay of the same movement, which `current` would not. The result is
    // also false once the handler has taken the figure off the stage.
    return plays == plays_before && onStage();
}

void Armature::update(double seconds) {
    if (!playing() || paused()) return;
    if (!std::exchange(announced, true) && !notify(MovementEvent::Start)) return;
    elapsed += seconds * speed_factor;
    if (elapsed < current->duration) return;

    // The state is settled before the handler hears of it; done afterwards, this would overwrite a
    // movement that the handler had started.
    running = looping;
    // A loop keeps the excess: at 2.3 seconds of a 1 second movement it goes on from 0.3, with one
    // event for both passes. Otherwise the clock rests at the end, and so does the pose.
    elapsed = looping ? std::fmod(elapsed, current->duration) : current->duration;
    notify(looping ? MovementEvent::LoopComplete : MovementEvent::Complete);
}

std::vector<ArmatureData::Pose> Armature::poses() const {
    std::vector<ArmatureData::Pose> poses;
    poses.reserve(figure->bones.size());
    for (const auto& bone : figure->bones) poses.push_back({bone.pos.x, bone.pos.y, 0, 1, 1, bone.opacity});
    if (!current) return poses;

    for (const auto& track : current->tracks) {
        const double value = track.valueAt(elapsed / current->duration);
        auto& posed = poses[track.bone][track.channel];
        // Position and rotation add to the rest pose, while scale and opacity replace it: a track
        // value of 1 makes a bone with a resting opacity of 0.5 opaque.
        posed = track.channel == X || track.channel == Y || track.channel == Rotation ? posed + value : value;
    }
    return poses;
}

void Armature::inspect(Inspection& inspection) const {
    inspection.pictures.push_back(figure->name);
    for (const auto& skin : skins) skin.picture.inspect(inspection);
}

void Armature::draw(Canvas& canvas, const Paint& paint) {
    std::vector<Paint> paints;
    paints.reserve(figure->bones.size());
    for (const auto& pose : poses()) {
        // The number of paints so far is this bone's index. Parents come before their children, so
        // the parent's paint is already there.
        const auto& parent = figure->bones[paints.size()].parent;
        auto own = (parent ? paints[*parent] : paint).tinted(kWhite.withAlpha(toChannel(255 * pose[Opacity])));
        own.transform = own.transform * transformOf(pose);
        paints.push_back(own);
    }
    for (const auto index : figure->drawing_order) {
        auto& own = paints[index];
        // Set only now, after all paints are derived, so that a bone's additive flag does not pass
        // to its children.
        own.additive |= figure->bones[index].additive;
        if (own.color.a > 0) skins[index].picture.draw(canvas, skins[index].box, own);
    }
}

}  // namespace engine
