/*
 * Turns pieces of text into white textures and keeps them in a list ordered by last use, with an
 * index into it by key. `beginFrame` sets the time and resets the frame's budget, then `label`
 * serves each piece from the list or rasterises it within that budget. Every change to the list
 * goes along with one to the index and to the area in use, and the three must stay in step.
 */
#include "engine/text/LabelCache.h"

#include <algorithm>

#include "engine/base/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

/// What an entry costs beyond its pixels, so that empty ones cannot pile up.
constexpr double kEntryArea = 100;

/// Thickens the letters by `radius` pixels all round, and leaves a clear border for smooth scaling.
Coverage thickened(const Coverage& thin, double radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int margin = reach + 1;
    Coverage thick{thin.width + 2 * margin, thin.height + 2 * margin, thin.pen_x + margin, thin.baseline + margin};
    thick.alpha.resize(static_cast<std::size_t>(thick.width) * thick.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The weight fades over the last pixel, which smooths the edge: at radius 1.5, an
            // offset of 2 pixels gets 255 * 0.5. At radius 0 only the offset (0, 0) remains, and
            // the letters are copied as they are.
            const int weight = toChannel(255 * (radius + 1 - std::hypot(dx, dy)));
            for (int y = 0; weight > 0 && y < thin.height; ++y) {
                const auto* from = thin.alpha.data() + y * thin.width;
                auto* to = thick.alpha.data() + (y + margin + dy) * thick.width + margin + dx;
                // Most of a line's pixels lie between its letters, and add nothing.
                for (int x = 0; x < thin.width; ++x) {
                    // Each layer covers a share of what is still clear, so the sum cannot pass
                    // 255: 128 over 128 at full weight adds 63 and gives 191.
                    if (from[x] != 0) to[x] += (255 - to[x]) * from[x] * weight / (255 * 255);
                }
            }
        }
    }
    return thick;
}

LabelCache::Label rasterise(const LabelCache::Key& key) {
    const double density = key.pixels_per_point;
    const auto letters = key.face->rasterise(std::string(key.text), key.font_size * density);
    if (letters.alpha.empty()) return {};
    const auto shape = thickened(letters, key.spread * density);

    Bitmap bitmap(shape.width, shape.height);
    std::ranges::transform(shape.alpha, bitmap.pixels().begin(), [](auto alpha) { return kWhite.withAlpha(alpha); });
    const auto size = bitmap.size();
    // The bottom left corner, seen from the pen with y upwards: a shape 30 high with its baseline
    // 22 from the top starts at -8.
    const Vec2 origin(-shape.pen_x, shape.baseline - shape.height);
    return {std::make_shared<Texture>(std::move(bitmap)), Rect(size), Rect(origin / density, size * (1 / density))};
}

int characters(std::string_view text) {
    // Counts the bytes that begin a UTF-8 character, leaving out the continuation bytes 10xxxxxx.
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

double areaOf(const LabelCache::Label& label) {
    return label.target.width * label.target.height + kEntryArea;
}

}  // namespace

std::size_t LabelCache::KeyHash::operator()(const Key& key) const {
    const auto pixels = (key.font_size * 16 + key.spread) * key.pixels_per_point;
    // The face is left out, which costs only a collision: the key's own comparison tells faces
    // apart.
    return std::hash<std::string_view>()(key.text) * 31 + static_cast<std::size_t>(std::abs(pixels));
}

void LabelCache::beginFrame() {
    deferred = spent_this_frame = 0;
    now = runtime().clock.monotonic();
    // The list is in order of drawing, so the loop may stop at the first entry that is recent
    // enough.
    for (; used_area > kIdleCapacity && !entries.empty() && now - entries.back().drawn > kIdleSeconds;
         entries.pop_back()) {
        used_area -= areaOf(entries.back().label);
        // The key in the index views the entry's text, so it must go before the entry does.
        index.erase(entries.back().key);
    }
}

const LabelCache::Label& LabelCache::label(const Key& key) {
    if (const auto known = index.find(key); known != index.end()) {
        // Splicing moves the entry to the front without invalidating the iterator in the index.
        entries.splice(entries.begin(), entries, known->second);
        known->second->drawn = now;
        return known->second->label;
    }

    const int cost = kPieceCost + characters(key.text);
    // With 290 spent, a piece of 10 characters costs 22 and has to wait, which `complete` then
    // reports.
    if (spent_this_frame > 0 && spent_this_frame + cost > kCharactersPerFrame) {
        ++deferred;
        return waiting;
    }
    spent_this_frame += cost;
    auto label = rasterise(key);
    ++rasterised_count;
    used_area += areaOf(label);
    // The new label's area is counted already, but the label is not yet in the list and so cannot
    // be dropped itself, even if it alone exceeds the capacity.
    for (; used_area > kCapacity && !entries.empty(); entries.pop_back()) {
        used_area -= areaOf(entries.back().label);
        index.erase(entries.back().key);
    }
    auto& entry = entries.emplace_front(Entry{std::string(key.text), key, std::move(label), now});
    // The caller's text may not outlive the call, so the key is pointed at the entry's own copy
    // before it enters the index. List entries do not move, which keeps the view valid.
    entry.key.text = entry.text;
    index.emplace(entry.key, entries.begin());
    return entry.label;
}

}  // namespace engine
