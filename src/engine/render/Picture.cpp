/*
 * Draws a region of a texture into a target rectangle, whole or cut into nine slices. For slices,
 * both the region and the target are cut along each axis with the same border widths, and matching
 * pieces are paired. Upright pieces are drawn one by one, while turned ones are collected and
 * drawn together.
 */
#include "engine/render/Picture.h"

#include <array>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The four lines that cut one axis into a border, the middle and a border.
using Cuts = std::array<double, 4>;

Cuts cut(double start, double length, double first, double last) {
    // Borders of 8 and 12 in a length of 10 give a fit of 0.5, so the cuts lie at 0, 4, 4 and 10.
    const double fit = first + last > length ? length / (first + last) : 1;
    return {start, start + first * fit, start + length - last * fit, start + length};
}

/// Borders that meet leave no middle to stretch, so the pixel at their joint serves as one.
std::pair<double, double> sourceSpan(const Cuts& cuts, int index) {
    // The minimum keeps that pixel inside the region: with cuts 0, 10, 10, 10 it starts at 9, not
    // at 10.
    if (index == 1 && cuts[2] - cuts[1] < 1) return {std::min(cuts[1], cuts[3] - 1), 1};
    return {cuts[index], cuts[index + 1] - cuts[index]};
}

void drawSliced(const Picture& picture, Canvas& canvas, const Rect& target, const Paint& paint) {
    const auto& [left, top, right, bottom] = picture.insets;
    const auto source_x = cut(picture.region.x, picture.region.width, left, right);
    const auto source_y = cut(picture.region.y, picture.region.height, top, bottom);
    const auto x = cut(target.x, target.width, left, right);
    // The target's y runs upwards and the texture's downwards, so the bottom border comes first
    // here and the source row below is `2 - row`.
    const auto y = cut(target.y, target.height, bottom, top);
    // Turned slices go as one mesh, because separately turned quads do not meet exactly.
    std::vector<TexturedVertex> mesh;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto [u, width] = sourceSpan(source_x, column);
            const auto [v, height] = sourceSpan(source_y, 2 - row);
            const Rect source{u, v, width, height};
            const Rect slice{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            // A border of zero, or a middle squeezed out by shrunken borders, leaves nothing to
            // draw.
            if (slice.empty()) continue;
            if (paint.transform.upright()) {
                canvas.drawTexture(*picture.texture, source, slice, paint);
            } else {
                const auto corners = quadCorners(source, slice);
                mesh.insert(mesh.end(), corners.begin(), corners.end());
            }
        }
    }
    if (!mesh.empty()) canvas.drawTriangles(*picture.texture, mesh, paint);
}

}  // namespace

Picture Picture::of(std::shared_ptr<const Texture> texture, std::string name) {
    // Read before the texture is moved from in the next line.
    const Rect region(texture->size());
    return {.texture = std::move(texture), .region = region, .name = std::move(name)};
}

void Picture::draw(Canvas& canvas, const Rect& target, const Paint& paint) const {
    if (!texture || target.empty()) return;
    // At the region's own size the slices would not stretch, so one quad does.
    if (sliced() && target.size() != size()) {
        drawSliced(*this, canvas, target, paint);
    } else {
        canvas.drawTexture(*texture, region, target, paint);
    }
}

void Picture::inspect(Inspection& inspection) const {
    if (!name.empty()) (missing ? inspection.missing_pictures : inspection.pictures).push_back(name);
}

}  // namespace engine
