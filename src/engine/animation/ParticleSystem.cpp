/*
 * Bears, ages and draws the particles of one shared effect. Each update ages the living, drops
 * those past their life and then emits new ones. A particle keeps the values drawn at its birth
 * and is never moved: `draw` works out its place, size and colour from its age.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Runtime.h"

namespace engine {

// A source of its own, so that the number of frames shown does not change the game's random numbers.
ParticleSystem::ParticleSystem(std::string_view file)
    : effect(ParticleEffect::load(file)), random(runtime().random.between(0, 1 << 30)) {
    updates(true);
}

// `source` is stored in the space of the type at birth and read back through the present type, so
// a later change would displace living particles.
ParticleSystem& ParticleSystem::positionType(PositionType type) {
    position_type = type;
    return *this;
}

ParticleSystem& ParticleSystem::autoRemove(bool on) {
    removes_itself = on;
    return *this;
}

void ParticleSystem::update(double seconds) {
    for (auto& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // This comes after the ageing, since `bear` is given the age a particle has at the end of this
    // step.
    if (emitting) emit(seconds);
    if (finished() && removes_itself) removeFromParent();
}

void ParticleSystem::emit(double seconds) {
    if (effect->duration == 0) {
        for (int i = 0; i < effect->count; ++i) bear(0);
    } else {
        // `count` over the mean life: 100 particles that live 1 to 3 seconds make 50 births a
        // second.
        const double rate = effect->count * 2 / (effect->life.low + effect->life.high);
        // The last step counts only up to the end of the duration.
        const double active = effect->duration < 0 ? seconds : std::min(seconds, effect->duration - elapsed);
        owed = std::min<double>(owed + rate * active, effect->count);
        // Births are spread over the step: at 50 a second, 2.5 owed gives the ages 0.03 and 0.01
        // and leaves 0.5.
        for (; owed >= 1 && std::ssize(particles) < effect->count; owed -= 1) bear((owed - 1) / rate);
        // While the system is full at most one birth is saved up, so no burst follows when places
        // come free.
        owed = std::min(owed, 1.0);
    }
    elapsed += seconds;
    emitting = effect->duration < 0 || elapsed < effect->duration;
}

// The order of the draws matters: changing it gives another pattern from the same seed.
void ParticleSystem::bear(double age) {
    const auto from = [&](ParticleEffect::Span span) { return random.real(span.low, span.high); };
    const double angle = radians(from(effect->angle));
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const Vec2 scatter{effect->area.x * random.real(-0.5, 0.5), effect->area.y * random.real(-0.5, 0.5)};
    particles.push_back({.source = toSourceSpace().apply({}),
                         .start = scatter + direction * from(effect->radius),
                         .velocity = direction * from(effect->speed),
                         .size = from(effect->size),
                         .spin = from(effect->spin),
                         .life = from(effect->life),
                         .age = age});
}

Transform ParticleSystem::toSourceSpace() const {
    if (position_type == PositionType::Grouped) return {};
    return position_type == PositionType::Free ? toScreen() : toParent();
}

Color ParticleSystem::colorAt(double fraction) const {
    const auto mix = [&](std::uint8_t Color::*channel) {
        return std::lerp(effect->start_color.*channel, effect->end_color.*channel, fraction);
    };
    // With `fade_in` 0.2, a fraction of 0.1 halves the alpha; with 0 the division is not reached.
    const double presence = fraction < effect->fade_in ? fraction / effect->fade_in : 1;
    return {toChannel(mix(&Color::r)), toChannel(mix(&Color::g)), toChannel(mix(&Color::b)),
            toChannel(mix(&Color::a) * presence)};
}

void ParticleSystem::draw(Canvas& canvas, const Paint& paint) {
    const auto from_source_space = toSourceSpace().inverse();
    if (!from_source_space) return;
    const auto& picture = effect->picture;
    const auto& outer = paint.transform;
    // The mean scale, from the area: 2 across and 8 up give 4.
    const double zoom = std::sqrt(std::abs(outer.a * outer.d - outer.b * outer.c));

    for (const auto& particle : particles) {
        const double age = particle.age;
        const double fraction = std::min(1.0, age / particle.life);
        // With drag the distance tends to velocity / drag: a drag of 2 at age 1 gives 0.43 instead
        // of 1.
        const double coasted = effect->drag > 0 ? -std::expm1(-effect->drag * age) / effect->drag : age;
        // Only the birthplace goes through the position type; offset, path and gravity lie along
        // the node's present axes.
        const auto local = from_source_space->apply(particle.source) + particle.start + particle.velocity * coasted +
                           effect->gravity * (age * age / 2);
        const double width = particle.size * std::lerp(1.0, effect->growth, fraction) * zoom;
        const auto extent = picture.size() * (width / picture.size().width);

        // Only its place follows the node's turning; the picture itself stays upright, on the fast path.
        auto own = paint.tinted(colorAt(fraction));
        own.additive = paint.additive || effect->additive;
        own.transform = Transform::translation(outer.apply(local));
        // At birth the turn is already one second of spin, so particles of different spin start at
        // different angles.
        if (particle.spin != 0) own.transform = own.transform * Transform::rotation(particle.spin * (age + 1));
        canvas.drawTexture(*picture.texture, picture.region, Rect(-extent.center(), extent), own);
    }
}

}  // namespace engine
