#pragma once

#include <cstdlib>
#include <ostream>

#include "engine/display/Snapshot.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "tests/support/stage/StageTest.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace engine

namespace support {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

/// Equal within the rounding errors of blending.
inline bool alike(engine::Color first, engine::Color second) {
    constexpr int kTolerance = 5;
    return std::max({std::abs(first.r - second.r), std::abs(first.g - second.g), std::abs(first.b - second.b)}) <=
           kTolerance;
}

MATCHER_P(LooksLike, color, "") {
    return alike(arg, color);
}

/// A stage that can be drawn and looked at. The test's folder is the first search path.
class PixelTest : public StageTest {
protected:
    PixelTest() { runtime.files.prepend(folder.path()); }

    /// Draws the stage into `shot`, on black.
    void draw() { shot = engine::captureStage(); }
    /// The pixel of the last drawing whose bottom left corner is that screen point.
    engine::Color pixel(int x, int y) const { return shot.at(x, shot.height() - 1 - y); }

    /// How many pixels of the last drawing look like `color`.
    int count(engine::Color color) const {
        return static_cast<int>(std::ranges::count_if(shot.pixels(), [&](auto seen) { return alike(seen, color); }));
    }

    static engine::Picture pictureOf(engine::Bitmap bitmap) {
        return engine::Picture::of(std::make_shared<engine::Texture>(std::move(bitmap)));
    }

    /// Writes a picture of one colour that `loadPicture` finds by `name`.
    void writePicture(std::string_view name, int width, int height, engine::Color color) const {
        engine::Bitmap(width, height, color).save(folder.path() / name);
    }

    engine::Bitmap shot;
};

}  // namespace support
