/*
 * Draws a gradient on a canvas, encodes it as a PNG and checks the result in two ways. rowFilters
 * takes the file apart by hand and unpacks its pixels with zlib, since a decoded picture no longer
 * shows which filter its rows had. Canvas::decode then reads the same bytes back for a comparison
 * pixel by pixel.
 */
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <zlib.h>

#include "tools/bake/art/Canvas.h"

namespace bake {
namespace {

/// The filter byte that begins each row of an RGBA picture's pixels in a PNG file.
std::vector<int> rowFilters(const std::string& png) {
    // PNG numbers are four bytes, highest first. The cast to unsigned char keeps a byte above 127
    // from spreading its sign over the bits already read.
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png.at(at + i));
        return value;
    };
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string packed;
    // The chunks start after the 8 signature bytes. Each takes 12 bytes besides its data: length,
    // type and checksum.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const auto length = number(at);
        const auto type = png.substr(at + 4, 4);
        if (type == "IHDR") width = number(at + 8), height = number(at + 12);
        if (type == "IDAT") packed += png.substr(at + 8, length);
        at += 12 + length;
    }
    // A row is its filter byte and four bytes a pixel, so 161 bytes for a width of 40.
    const std::size_t stride = 4 * width + 1;
    std::vector<unsigned char> rows(stride * height);
    auto size = static_cast<uLongf>(rows.size());
    // The IDAT chunks together form one zlib stream, so they are joined before unpacking. A
    // failure gives an empty list, which the test's SizeIs(30) rejects.
    if (uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK) return {};
    std::vector<int> filters;
    for (std::size_t row = 0; row < height; ++row) filters.push_back(rows[row * stride]);
    return filters;
}

TEST(CanvasTest, APictureKeepsItsPixelsAndItsRowsGoUnfilteredForTheLoader) {
    // A gradient, which the filters that undo slowest would otherwise pack best.
    Canvas canvas(40, 30);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            canvas.at(x, y) = Color{x / 39.F, y / 29.F, 0.5F, 1} * (x < 20 ? 1 : 0.5F);
        }
    }
    const auto png = canvas.png();
    EXPECT_THAT(rowFilters(png), testing::AllOf(testing::SizeIs(30), testing::Each(0)));
    const auto back = Canvas::decode(png);
    ASSERT_EQ(back.width(), 40);
    ASSERT_EQ(back.height(), 30);
    for (std::size_t i = 0; i < canvas.pixels().size(); ++i) {
        const auto& [r, g, b, a] = canvas.pixels()[i];
        const auto& read = back.pixels()[i];
        // The tolerance is one step of an 8-bit channel, as rounding to bytes moves a value
        // slightly.
        for (const auto& [was, is] : {std::pair(r, read.r), {g, read.g}, {b, read.b}, {a, read.a}})
            ASSERT_NEAR(was, is, 1.F / 255) << i;
    }
}

}  // namespace
}  // namespace bake
