/*
 * Draws pictures as labelled tiles on one sheet, to be looked over together. The tiles come either
 * from recipes that are painted afresh or from the PNG files of a folder; both ways shrink wide
 * pictures, put a label beneath each and lay the tiles out in rows from left to right.
 */
#include "tools/bake/ContactSheet.h"

#include <algorithm>
#include <filesystem>

#include "tools/bake/core/Names.h"
#include "tools/bake/stages/Stage.h"

namespace bake {
namespace {

constexpr int kSheetWidth = 1500;
constexpr int kGap = 8;
// Three to a row: 1492 / 3 - 8 = 489, and 8 + 3 * (489 + 8) = 1499 still fits.
constexpr int kWidest = (kSheetWidth - kGap) / 3 - kGap;
/// Six screens to a row.
constexpr int kScreenWidth = (kSheetWidth - kGap) / 6 - kGap;
constexpr int kNarrowest = 72;
constexpr int kLabelHeight = 13;
constexpr Color kBackground{0.2F, 0.22F, 0.22F, 1};

Canvas tile(Canvas picture, const std::string& label, const Lettering& lettering, int widest = kWidest) {
    if (picture.width() > widest)
        picture = picture.resized(widest, std::max(1, picture.height() * widest / picture.width()));
    // A narrow picture still gets room for its label: one 40 wide is centred at x = 16 in a tile
    // 72 wide.
    Canvas result(std::max(picture.width(), kNarrowest), picture.height() + kLabelHeight);
    result.draw(picture, (result.width() - picture.width()) / 2, 0);
    const auto words = lettering.draw(label, result.width(), kLabelHeight, 0);
    result.draw(words, (result.width() - words.width()) / 2, picture.height(), Blend::Over, 0.7F);
    return result;
}

// Places are worked out first, because the sheet's height is known only after the last tile. Tiles
// must fit the width with a gap on both sides.
Canvas arrange(const std::vector<Canvas>& tiles) {
    std::vector<std::pair<int, int>> places;
    int x = kGap;
    int y = kGap;
    int bottom = 0;
    for (const auto& next : tiles) {
        if (x + next.width() + kGap > kSheetWidth) {
            x = kGap;
            // The bottom already includes the gap below the tallest tile so far, so the new row
            // can start right there.
            y = bottom;
        }
        places.emplace_back(x, y);
        x += next.width() + kGap;
        bottom = std::max(bottom, y + next.height() + kGap);
    }
    Canvas sheet(kSheetWidth, bottom, kBackground);
    for (std::size_t i = 0; i < tiles.size(); ++i) sheet.draw(tiles[i], places[i].first, places[i].second);
    return sheet;
}

}  // namespace

Canvas contactSheet(const Options& options, const std::string& pattern) {
    const Sources sources(options.sources);
    const Workshop workshop(options, sources);
    const Lettering lettering(options);
    const auto patterns = expandNames(pattern, {"--contact-sheet"});
    std::vector<Canvas> tiles;
    for (const auto& recipe : workshop.art.pictures()) {
        if (std::ranges::none_of(patterns, [&](const auto& one) { return matchesWildcard(one.name, recipe.name); }))
            continue;
        const auto label = Path(recipe.name).stem().string();
        tiles.push_back(tile(workshop.painter.paint(recipe, Language::Chinese), label, lettering));
        // A picture with words is shown a second time, in English, right after the Chinese one.
        if (recipe.worded) tiles.push_back(tile(workshop.painter.paint(recipe, Language::English), "(en)", lettering));
    }
    // Without tiles, the sheet would have a height of 0.
    if (tiles.empty()) engine::fail("no picture is named '{}'", pattern);
    return arrange(tiles);
}

Canvas screensSheet(const Options& options, const engine::Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    }
    if (files.empty()) engine::fail("{} holds no pictures", folder.string());
    // A directory is iterated in no particular order; sorting keeps the sheet's order the same
    // from run to run.
    std::ranges::sort(files);
    const Lettering lettering(options);
    std::vector<Canvas> tiles;
    for (const auto& file : files) {
        tiles.push_back(tile(Canvas::decode(engine::readFile(file)), file.stem().string(), lettering, kScreenWidth));
    }
    return arrange(tiles);
}

}  // namespace bake
