#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

/// `Start` comes in the first frame of a movement, `LoopComplete` after each pass of one that loops.
enum class MovementEvent { Start, Complete, LoopComplete };

/// A skeletal figure. It has the size of its body and, when it stands on the ground, its anchor at its feet.
/// Until a movement is played it is at rest.
class Armature : public Node {
public:
    using MovementHandler = std::function<void(Armature&, MovementEvent, const std::string& movement)>;

    /// The figure of that name in the store (see `loadArmature`). Throws when there is none.
    explicit Armature(std::string_view name);

    const ArmatureData& data() const { return *figure; }

    /// From its beginning. Without `loop`, the file says whether it loops. An unknown movement throws.
    Armature& play(std::string_view movement, std::optional<bool> loop = std::nullopt);
    /// By its place in the file, from 0.
    Armature& playIndex(int index, std::optional<bool> loop = std::nullopt);
    bool hasMovement(std::string_view movement) const { return figure->findMovement(movement).has_value(); }
    /// The name of the movement last played; empty before the first.
    std::string movement() const { return current ? current->name : ""; }
    bool playing() const { return running && !held; }
    /// Holds the pose until `resume` or the next `play`.
    void pause() { held = true; }
    void resume() { held = false; }
    double speed() const { return speed_factor; }
    Armature& speed(double factor);
    /// Sets the one handler of the movements' events. It may play another movement, or remove the figure.
    Armature& onMovement(MovementHandler handler);

    bool hasBone(std::string_view bone) const { return figure->findBone(bone).has_value(); }
    /// Shows another picture on a bone, fitted into the box of the bone's own. An unknown bone throws.
    Armature& bonePicture(std::string_view bone, Picture picture);

    void inspect(Inspection& inspection) const override;

protected:
    void update(double seconds) override;
    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    struct Skin {
        Picture picture;
        Rect box;
    };

    std::vector<ArmatureData::Pose> poses() const;
    /// False when the handler played something else.
    bool notify(MovementEvent event);

    std::shared_ptr<const ArmatureData> figure;
    std::vector<Skin> skins;
    MovementHandler movement_handler;
    double speed_factor = 1;

    const ArmatureData::Movement* current = nullptr;
    double elapsed = 0;
    int plays = 0;
    bool looping = false;
    bool running = false;
    bool announced = false;
    bool held = false;
};

}  // namespace engine
