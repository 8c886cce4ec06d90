/*
 * Finishes a layer by working on its pixels: first it is padded, then the effects run in a fixed
 * order, each on the result of the one before. Bevel, inner shadow, glow and shadow all start from
 * a blurred copy of the layer's alpha. Outline, glow and shadow are laid behind the pixels, the
 * others change the pixels themselves. The padding must cover the reach of the effects, since they
 * do not enlarge the canvas.
 */
#include "tools/bake/art/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {
namespace {

constexpr float kShadowOpacity = 0.7F;
/// How far a shadow falls, as a share of its softness.
constexpr float kShadowDrop = 0.6F;
constexpr float kGlowStrength = 1.5F;

/// A running average along each row, written as a column, so that two calls smooth both ways.
template <class Value>
std::vector<Value> smoothedAndTransposed(const std::vector<Value>& values, int width, float reach) {
    const int height = static_cast<int>(values.size()) / width;
    // A fractional reach counts the two outermost pixels in part. For 1.5, three pixels count
    // fully and two by half, which makes 4, or 2 * 1.5 + 1.
    const auto whole = static_cast<int>(reach);
    const float fraction = reach - whole;
    const float weight = 1 / (2 * reach + 1);
    std::vector<Value> result(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x < 0 || x >= width ? Value{} : values[y * width + x]; };
        Value sum{};
        // Starts one pixel short of the window at x = 0; the first step of the next loop adds the
        // missing one. From there the sum slides, so the cost does not grow with the reach.
        for (int x = 0; x < whole; ++x) sum = sum + at(x);
        for (int x = 0; x < width; ++x) {
            sum = sum + at(x + whole) + at(x - whole - 1) * -1;
            result[x * height + y] = (sum + (at(x - whole - 1) + at(x + whole + 1)) * fraction) * weight;
        }
    }
    return result;
}

/// Two box filters, which together reach `radius` pixels.
template <class Value>
std::vector<Value> blurred(std::vector<Value> values, const Canvas& size, float radius) {
    // Each pass swaps the axes, so the row length alternates, and after four passes the picture is
    // upright again.
    for (const int length : {size.width(), size.height(), size.width(), size.height()})
        values = smoothedAndTransposed(values, length, radius / 2);
    return values;
}

std::vector<float> alphaOf(const Canvas& canvas) {
    std::vector<float> alpha(canvas.pixels().size());
    std::ranges::transform(canvas.pixels(), alpha.begin(), &Color::a);
    return alpha;
}

// Clear rows put in front move the cover down by drop rows. The result is then longer than the
// canvas, and readers stop at the canvas's last pixel.
std::vector<float> softAlpha(const Canvas& canvas, float radius, int drop = 0) {
    auto alpha = blurred(alphaOf(canvas), canvas, radius);
    alpha.insert(alpha.begin(), static_cast<std::size_t>(drop) * canvas.width(), 0);
    return alpha;
}

void putBehind(Canvas& canvas, const std::vector<float>& cover, const Color& color, float strength) {
    auto next = cover.begin();
    for (auto& pixel : canvas.pixels()) pixel = pixel.over(color * std::clamp(*next++ * strength, 0.F, 1.F));
}

/// Towards white for a positive amount, towards black for a negative one.
void shade(Color& pixel, float amount) {
    // White and black are scaled by the pixel's alpha, so that its alpha stays and clear pixels
    // remain clear.
    pixel = mix(pixel, (amount > 0 ? kWhite : kBlack) * pixel.a, std::min(std::abs(amount), 1.F));
}

void addGray(Canvas& canvas, float amount) {
    for (auto& pixel : canvas.pixels()) {
        const float luma = 0.3F * pixel.r + 0.59F * pixel.g + 0.11F * pixel.b;
        pixel = mix(pixel, {luma, luma, luma, pixel.a}, amount);
    }
}

void addGrain(Canvas& canvas, float amount) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            auto& pixel = canvas.at(x, y);
            // For an amount of 0.2 the factor lies between 0.9 and 1.1. It depends on the position
            // alone, so repeated bakes agree.
            const float factor = 1 + (hashNoise(x, y) - 0.5F) * amount;
            pixel = {pixel.r * factor, pixel.g * factor, pixel.b * factor, pixel.a};
        }
    }
}

void addBevel(Canvas& canvas, float depth) {
    const auto relief = softAlpha(canvas, std::abs(depth));
    const int width = canvas.width();
    for (int i = width; i < std::ssize(relief) - width; ++i) {
        // The blurred alpha serves as a height map. Edges that rise to the right or downwards, at
        // the left and top, get lighter; a negative depth turns this round. The first and last
        // rows are left out because they lack a neighbour.
        const float slope = 0.45F * (relief[i + 1] - relief[i - 1]) + 0.9F * (relief[i + width] - relief[i - width]);
        shade(canvas.pixels()[i], std::clamp(slope * depth * 0.75F, -0.6F, 0.8F));
    }
}

void addInnerShadow(Canvas& canvas, float radius) {
    // Where the shifted soft alpha falls short of 1, the pixel darkens. The shift makes the shadow
    // deeper along the top edge.
    const auto lit = softAlpha(canvas, radius, static_cast<int>(radius / 3));
    auto next = lit.begin();
    for (auto& pixel : canvas.pixels()) shade(pixel, -std::max(1 - *next++, 0.F));
}

void addOutline(Canvas& canvas, float width, const Color& color) {
    constexpr float kFaint = 0.15F;
    constexpr float kSolid = 0.98F;
    const auto alpha = alphaOf(canvas);
    auto cover = alpha;
    const int reach = static_cast<int>(std::ceil(width));
    const int stride = canvas.width();
    for (int y = reach; y < canvas.height() - reach; ++y) {
        for (int x = reach; x < stride - reach; ++x) {
            const int i = y * stride + x;
            // Only edge pixels spread the outline: visible ones with a neighbour that is not quite
            // solid. Staying reach pixels from the border keeps all indices in range.
            const float around = std::min({alpha[i - 1], alpha[i + 1], alpha[i - stride], alpha[i + stride]});
            if (alpha[i] < kFaint || around > kSolid) continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    auto& covered = cover[i + dy * stride + dx];
                    // Cover fades over the last pixel of distance. For width 2 and a solid pixel
                    // it is 1 at distance 2 and about 0.76 at (2, 1).
                    covered = std::max(covered, width + alpha[i] - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
                }
            }
        }
    }
    putBehind(canvas, cover, color, 1);
}

}  // namespace

Canvas Effects::apply(Canvas layer) const {
    // Blur and outline add up with the largest of the rest, because those start from the blurred
    // and outlined layer. Outline 2 with shadow 10 reaches 2 + 16 = 18, so 20 pixels are added on
    // each side.
    const float reach = blur + outline + std::max({glow, shadow * (1 + kShadowDrop), std::abs(bevel), inner});
    if (reach > 0) layer = layer.padded(static_cast<int>(std::ceil(reach)) + 2);
    if (blur > 0) layer.pixels() = blurred(layer.pixels(), layer, blur);
    if (grain > 0) addGrain(layer, grain);
    if (bevel != 0) addBevel(layer, bevel);
    if (inner > 0) addInnerShadow(layer, inner);
    if (outline > 0) addOutline(layer, outline, outline_color);
    if (glow > 0) putBehind(layer, softAlpha(layer, glow), glow_color, kGlowStrength);
    if (shadow > 0)
        putBehind(layer, softAlpha(layer, shadow, std::lround(shadow * kShadowDrop)), kBlack, kShadowOpacity);
    // Runs last so that the colours of outline and glow turn gray as well.
    if (gray > 0) addGray(layer, gray);
    return layer;
}

// Unsigned arithmetic wraps around by definition. The 1 keeps (0, 0) from hashing to 0, and 24
// bits fit a float exactly, so the result stays below 1. Changing a constant changes the grain and
// all values of rand and noise.
float hashNoise(int a, int b) {
    auto bits = static_cast<std::uint32_t>(a) * 0x9e3779b1U + static_cast<std::uint32_t>(b) * 0x85ebca77U + 1;
    bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

}  // namespace bake
