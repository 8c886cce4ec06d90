#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/ParticleEffect.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace engine {

/// Emits the particles of an effect from its position, while it is on stage.
class ParticleSystem : public Node {
public:
    /// What a particle does when the emitter moves after its birth.
    enum class PositionType {
        /// It stays where it is on the screen.
        Free,
        /// It stays where it is in the emitter's parent.
        Relative,
        /// It moves along.
        Grouped,
    };

    /// From a .plist resource; see `ParticleEffect`.
    explicit ParticleSystem(std::string_view file);

    PositionType positionType() const { return position_type; }
    /// Set it before the first particle is born. `Relative` by default.
    ParticleSystem& positionType(PositionType type);
    /// Whether the node removes itself once it has finished. Off by default.
    ParticleSystem& autoRemove(bool on);
    /// The particles that are under way live on.
    void stopEmitting() { emitting = false; }

    std::size_t particleCount() const { return particles.size(); }
    bool finished() const { return !emitting && particles.empty(); }

    void inspect(Inspection& inspection) const override { effect->picture.inspect(inspection); }

protected:
    void update(double seconds) override;
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    /// As it was born; all the rest follows from its age.
    struct Particle {
        /// The emitter's place at that moment, in the space that the position type names.
        Vec2 source;
        Vec2 start;
        Vec2 velocity;
        double size;
        double spin;
        double life;
        double age;
    };

    void emit(double seconds);
    void bear(double age);
    Transform toSourceSpace() const;
    Color colorAt(double fraction) const;

    std::shared_ptr<const ParticleEffect> effect;
    Random random;
    std::vector<Particle> particles;
    PositionType position_type = PositionType::Relative;
    bool removes_itself = false;
    bool emitting = true;
    double elapsed = 0;
    /// How much of the next particle is due.
    double owed = 1;
};

}  // namespace engine
