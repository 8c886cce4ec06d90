/*
 * Turns a particle file into a `ParticleEffect` and keeps it under the file's name, so that
 * emitters of one file share one constant effect. `load` looks in the cache and parses only when
 * the entry is empty. The count, the life and the picture are checked while reading, because the
 * emitter divides by the life and bounds its particles by the count.
 */
#include "engine/animation/ParticleEffect.h"

#include "engine/base/Strings.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Plist.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

struct EffectCache {
    StringMap<std::shared_ptr<const ParticleEffect>> by_file;
};

template <class Pair>
Pair pairOf(const Plist& value) {
    const auto numbers = value.numbers(2);
    return {numbers[0], numbers[1]};
}

Color colorOf(const Plist& value) {
    const auto numbers = value.numbers(4);
    return {toChannel(numbers[0]), toChannel(numbers[1]), toChannel(numbers[2]), toChannel(numbers[3])};
}

// Keys read with `at` are required; the others keep the struct's defaults when the file leaves
// them out.
ParticleEffect read(const Plist& file) {
    using Span = ParticleEffect::Span;
    ParticleEffect effect;
    const auto& count = file.at("count");
    if (count.number() < 1 || count.number() > kMostParticles) {
        count.reject(fmt::format("it must be from 1 to {}", kMostParticles));
    }
    // The fraction is cut off after the range check: 2.9 gives 2, while 0.9 has been rejected.
    effect.count = static_cast<int>(count.number());
    effect.life = pairOf<Span>(file.at("life"));
    // Written as a negation so that a value that is not a number is rejected too.
    if (!(effect.life.low > 0 && effect.life.high > 0)) file.at("life").reject("it must be above 0");
    effect.size = pairOf<Span>(file.at("size"));
    effect.picture = loadPicture(file.at("picture").text());
    if (!effect.picture) file.at("picture").reject("it is empty");

    const auto optional = [&](std::string_view key, auto& field, auto parse) {
        if (const auto* value = file.find(key)) field = parse(*value);
    };
    optional("area", effect.area, pairOf<Vec2>);
    optional("gravity", effect.gravity, pairOf<Vec2>);
    optional("radius", effect.radius, pairOf<Span>);
    optional("angle", effect.angle, pairOf<Span>);
    optional("speed", effect.speed, pairOf<Span>);
    optional("spin", effect.spin, pairOf<Span>);
    optional("start_color", effect.start_color, colorOf);
    optional("end_color", effect.end_color, colorOf);
    effect.duration = file.number("duration", effect.duration);
    effect.drag = file.number("drag", effect.drag);
    effect.growth = file.number("growth", effect.growth);
    effect.fade_in = file.number("fade_in", effect.fade_in);
    effect.additive = file.number("additive", 0) != 0;
    return effect;
}

}  // namespace

std::shared_ptr<const ParticleEffect> ParticleEffect::load(std::string_view file) {
    auto& effect = director().service<EffectCache>().by_file[std::string(file)];
    // A read that throws leaves the entry null, so the next call for that name tries again.
    if (!effect) effect = std::make_shared<const ParticleEffect>(read(Plist::load(file)));
    return effect;
}

}  // namespace engine
