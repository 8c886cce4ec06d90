#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;
class Typeface;

/// The stage's rasterised pieces of text, in white. When it is full, those drawn longest ago give way, and those that
/// no frame has drawn for a while go down to a quarter of it, so that the screens that have closed leave no text
/// behind.
class LabelCache {
public:
    /// In square points, so that it holds as much text in any window: some six screens full.
    static constexpr double kCapacity = 4'000'000;
    /// What is kept of the text that has not been drawn for `kIdleSeconds`.
    static constexpr double kIdleCapacity = kCapacity / 4;
    static constexpr double kIdleSeconds = 10;

    struct Key {
        bool operator==(const Key&) const = default;

        const Typeface* face;
        std::string_view text;
        double font_size;
        /// How far the letters are thickened on all sides, for an outline.
        double spread;
        double pixels_per_point;
    };

    struct Label {
        /// Null when there is nothing to see.
        std::shared_ptr<Texture> texture;
        Rect source;
        /// In points, from the pen's start on the baseline.
        Rect target;
    };

    /// What a frame may spend on rasterising new text, in characters. A piece costs its characters and, for the work
    /// that it takes whatever its length, `kPieceCost` more. The first piece of a frame is rasterised whatever it
    /// costs; the rest wait for the next frames, so that a screen full of new text brings it in over two or three
    /// frames rather than stalling one. On the software renderer a short piece takes about a third of a millisecond.
    static constexpr int kCharactersPerFrame = 300;
    static constexpr int kPieceCost = 12;

    /// Valid until the next call. Empty, without being kept, when this frame has rasterised its share.
    const Label& label(const Key& key);
    /// A frame of the stage begins.
    void beginFrame();
    /// Whether the frame so far has had every piece of text that it asked for.
    bool complete() const { return deferred == 0; }

    /// How many labels were rasterised so far.
    std::size_t rasterised() const { return rasterised_count; }
    /// The square points in use.
    double area() const { return used_area; }

private:
    struct Entry {
        std::string text;
        Key key;
        Label label;
        /// When a frame last drew it, on the runtime's clock.
        double drawn = 0;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// The most recently drawn first.
    std::list<Entry> entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
    std::size_t rasterised_count = 0;
    double used_area = 0;
    int spent_this_frame = 0;
    int deferred = 0;
    double now = 0;
    Label waiting;
};

}  // namespace engine
