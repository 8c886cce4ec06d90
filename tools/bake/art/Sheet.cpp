/*
 * Lays frames out on sheets and plans a .plist and a .png for each. addTo chooses between a page
 * per frame and packed pages, and addPage turns each page into jobs. Layout and .plist text are
 * settled while planning, from the sizes in PictureInfo; the pixels are painted later, inside the
 * job, from a copy of the page.
 */
#include "tools/bake/art/Sheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

namespace bake {
namespace {

constexpr int kPageSide = 2048;
constexpr int kSingleSheetSide = 4096;
/// Each frame's outermost pixels are repeated around it, so that filtering never reaches a neighbour.
constexpr int kEdge = 1;

struct Placed {
    Frame frame;
    // The corner of the picture itself, inside its repeated edge, so the first frame of a page
    // lies at 1,1.
    int x;
    int y;
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placed> frames;
};

/// The width at which the frames make a roughly square sheet.
int rowWidth(const std::vector<Frame>& frames, int side) {
    double area = 0;
    int widest = 0;
    for (const auto& frame : frames) {
        area += (frame.info.width + 2.0 * kEdge) * (frame.info.height + 2.0 * kEdge);
        widest = std::max(widest, frame.info.width + 2 * kEdge);
    }
    // Four frames of 98 by 98 take 100 by 100 each with their edges: the root of 40000 is 200,
    // times 1.3 gives 260, so two fit in a row. A row is at least as wide as the widest frame,
    // unless that exceeds the side, which pack rejects.
    return std::min(side, std::max(widest, static_cast<int>(std::sqrt(area) * 1.3)));
}

/// Rows of frames, the tallest first.
std::vector<Page> pack(std::vector<Frame> frames, int side) {
    // With heights falling, the first frame of a row is its tallest, so the page height is also
    // where the next row starts. Frames of equal height keep their given order.
    std::ranges::stable_sort(frames, std::greater(), [](const Frame& frame) { return frame.info.height; });
    const int row_width = rowWidth(frames, side);
    std::vector<Page> pages(1);
    int x = 0;
    int y = 0;
    for (auto& frame : frames) {
        const int width = frame.info.width + 2 * kEdge;
        const int height = frame.info.height + 2 * kEdge;
        if (width > side || height > side) frame.info.origin.fail("'{}' is too large for a sheet", frame.info.name);
        if (x + width > row_width) {
            x = 0;
            y = pages.back().height;
        }
        if (y + height > side) {
            pages.emplace_back();
            x = y = 0;
        }
        auto& page = pages.back();
        page.frames.push_back({std::move(frame), x + kEdge, y + kEdge});
        x += width;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + height);
    }
    return pages;
}

std::string plistOf(const Page& page, const std::string& texture) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    text += "<key>frames</key><dict>\n";
    for (const auto& [frame, x, y] : page.frames) {
        const auto& info = frame.info;
        // Doubled braces print as one: a picture of 10 by 20 at 1,1 gives {{1,1},{10,20}}.
        text += fmt::format("  <key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string>", info.name,
                            x, y, info.width, info.height);
        if (info.insets) text += fmt::format("<key>insets</key><string>{{{}}}</string>", fmt::join(*info.insets, ","));
        text += "</dict>\n";
    }
    text += "</dict>\n<key>metadata</key><dict><key>textureFileName</key>";
    return text + fmt::format("<string>{}</string></dict>\n</dict></plist>\n", Path(texture).filename().string());
}

std::string textureOf(const Page& page, Language language) {
    // A sheet without frames still has one page, of size 0, which becomes a single pixel.
    Canvas texture(std::max(page.width, 1), std::max(page.height, 1));
    for (const auto& [frame, left, top] : page.frames) {
        const auto picture = frame.paint(language);
        // The .plist already states the planned size, and a larger picture would run over its
        // neighbours.
        if (picture.width() != frame.info.width || picture.height() != frame.info.height)
            frame.info.origin.fail("'{}' does not have the size that was planned", frame.info.name);
        for (int y = -kEdge; y < picture.height() + kEdge; ++y) {
            for (int x = -kEdge; x < picture.width() + kEdge; ++x) {
                // Clamping repeats the border: x = -1 reads column 0, and x = width reads column
                // width - 1.
                texture.at(left + x, top + y) =
                    picture.at(std::clamp(x, 0, picture.width() - 1), std::clamp(y, 0, picture.height() - 1));
            }
        }
    }
    return texture.png();
}

void addPage(Plan& plan, const std::string& name, const Origin& origin, const Page& page) {
    const auto plist = plistOf(page, name + ".png");
    // The layout and the fingerprints together decide the pixels, so moving a frame changes the
    // inputs as much as a new picture does.
    auto inputs = plist;
    bool worded = false;
    for (const auto& placed : page.frames) {
        inputs += placed.frame.info.fingerprint;
        worded |= placed.frame.info.worded;
    }
    for (const auto language : {Language::Chinese, Language::English}) {
        if (language == Language::English && !worded) continue;
        plan.addContent(localName(name + ".plist", language), origin, plist);
        // The job runs after this call has returned, so it holds the page by value.
        const auto make = [page, language] { return textureOf(page, language); };
        plan.add(localName(name + ".png", language), {.origin = origin, .inputs = inputs, .make = make, .late = true});
    }
}

}  // namespace

void Sheet::addTo(Plan& plan) const {
    if (sheet_per_frame) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const auto& frame = frames[i];
            const Page page{frame.info.width + 2 * kEdge, frame.info.height + 2 * kEdge, {{frame, kEdge, kEdge}}};
            addPage(plan, name + std::to_string(i), origin, page);
        }
        return;
    }
    const auto packed = pack(frames, pages > 0 ? kPageSide : kSingleSheetSide);
    // Using fewer sheets than allowed is no error: with 3 allowed and 2 filled, only the names
    // ending in 0 and 1 are planned.
    if (std::ssize(packed) > std::max(pages, 1)) origin.fail("the pictures do not fit into the sheet '{}'", name);
    for (std::size_t i = 0; i < packed.size(); ++i)
        addPage(plan, pages > 0 ? name + std::to_string(i) : name, origin, packed[i]);
}

}  // namespace bake
