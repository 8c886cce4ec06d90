/*
 * Moves pictures between the game's resources, an export tree with one folder for each kind, and a
 * language's tree, and packs a folder of PNG files into a texture with a plist that tells where
 * each frame lies. Both copy directions walk kPictureKinds, so that table alone ties an export
 * folder to its resource folder. The export picks pictures by the names that listed gives, while
 * the import takes whatever files it finds. Packing shares only filesOf with the copying.
 */
#include "app/module/tools/WordPictures.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/render/Bitmap.h"

namespace korvane::word_pictures {
namespace {

/// The sheet's frames repeat their outermost pixels around them, so that filtering never reaches a neighbour.
constexpr int kEdge = 1;
// Limit for both sides of a sheet, borders included, so the widest picture that packs has 4096 - 2
// = 4094 pixels.
constexpr int kMaxSide = 4096;

// A missing folder gives an empty list, because the check reports through the error code. A
// failure while the folder is being read still throws.
std::vector<Path> filesOf(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration promises no order. Sorting makes the same folder pack into the same
    // sheet each time, since the sort by height keeps this order among equals.
    std::ranges::sort(files);
    return files;
}

// The target folder is made here, at the first file, so a source without files leaves no empty
// folder behind.
void copyFile(const Path& file, const Path& folder) {
    std::filesystem::create_directories(folder);
    writeFileAtomically(folder / file.filename(), readFile(file));
}

/// Every file of the folder, not those of its sub-folders; gives the count copied.
int copyDir(const Path& folder, const Path& target) {
    const auto files = filesOf(folder);
    for (const auto& file : files) copyFile(file, target);
    return static_cast<int>(files.size());
}

}  // namespace

// A kind that has no entry here gives an empty list, and so does "font".
std::vector<std::string> listed(std::string_view kind) {
    // The pictures that an edition of the game may carry with words in them, by name; those that this one lacks are
    // skipped.
    static constexpr std::pair<std::string_view, std::string_view> kListed[] = {
        {"asset", "logoqtrv.png one_buybg.jpg vip_img.png all_sale_out.png lock_yun.png"},        // not a resource
        {"factory", "icon_0.png"},                                                                // not a resource
        {"battle_ctrl", "kx_warfire_first.png kx_warfire_2kill.png kx_warfire_3kill.png"},        // not a resource
        {"battle_ctrl", "kx_warfire_4kill.png kx_warfire_5kill.png kx_warfire_revenge.png"},      // not a resource
        {"battle_ctrl", "kx_zoarium_font.png gun.png"},                                           // not a resource
        {"thing", "kx_mupai_attack.png kx_mupai_car.png kx_mupai_jump.png kx_mupai_throw.png"},   // not a resource
        {"thing", "zhongdian.png"},                                                               // not a resource
        {"city", "auction_open.png league_open.png league.png tower_open.png factory_open.png"},  // not a resource
        {"city", "workshop_open.png rank_open.png blackshop_open.png nightmare_open.png"},        // not a resource
        {"city", "gunstore_open.png challenge_open.png shop_open.png guide_board.png"},           // not a resource
    };
    std::vector<std::string> names;
    if (kind == "asset") {
        for (int number = 1; number <= 20; ++number) names.push_back(fmt::format("loading{}.jpg", number));
    }
    // A kind may spread over several rows, so the loop goes on after a match: "battle_ctrl"
    // gathers 3 + 3 + 2 = 8 names.
    for (const auto& [listed_kind, listed_names] : kListed) {
        if (listed_kind != kind) continue;
        for (const auto name : split(listed_names, ' ')) names.emplace_back(name);
    }
    return names;
}

int exportPictures(const Path& resource_root, const Path& pictures) {
    int copied = 0;
    for (const auto& kind : kPictureKinds) {
        const auto target = pictures / kind.name;
        // Made before any copy, so a kind with none of its pictures present still gets its folder.
        std::filesystem::create_directories(target);
        const auto source = resource_root / kind.folder;
        if (kind.name == "font") {
            copied += copyDir(source, target);
            continue;
        }
        for (const auto& name : listed(kind.name)) {
            std::error_code error;
            if (!std::filesystem::is_regular_file(source / name, error)) continue;
            copyFile(source / name, target);
            ++copied;
        }
    }
    return copied;
}

// Each kind gets an entry in the result, with 0 where its folder is missing or empty.
std::map<std::string, int> importPictures(const Path& pictures, const Path& language_root) {
    std::map<std::string, int> copied;
    for (const auto& kind : kPictureKinds)
        copied[std::string(kind.name)] = copyDir(pictures / kind.name, language_root / kind.folder);
    return copied;
}

// The paths are compared part by part, not as text: below root /a/b, the folder /a/b/c matches to
// the end of the root, while /a/bc stops at its second name and lies outside. The weak form also
// accepts a folder that does not exist yet.
bool liesWithin(const Path& folder, const Path& root) {
    const auto outer = std::filesystem::weakly_canonical(root);
    const auto inner = std::filesystem::weakly_canonical(folder);
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

// Nothing is written until all pictures are loaded and placed, so a picture or sheet that is too
// large fails before any file is touched.
int packSheet(const Path& folder, std::string_view frame_prefix, const Path& sheet) {
    struct Placed {
        std::string name;
        engine::Bitmap picture;
        int x = 0;
        int y = 0;
    };
    std::vector<Placed> frames;
    double area = 0;
    int widest = 0;
    for (const auto& file : filesOf(folder)) {
        if (file.extension() != ".png") continue;
        auto picture = engine::Bitmap::load(file);
        area += (picture.width() + 2.0 * kEdge) * (picture.height() + 2.0 * kEdge);
        widest = std::max(widest, picture.width() + 2 * kEdge);
        frames.push_back({fmt::format("{}{}", frame_prefix, file.filename().string()), std::move(picture)});
    }
    // Rows of pictures, the tallest first, in a roughly square sheet.
    std::ranges::stable_sort(frames, std::greater(), [](const Placed& frame) { return frame.picture.height(); });
    // An area of 10000 gives a row width of 100 * 1.3 = 130, or 200 if the widest bordered picture
    // needs 200. The cap keeps each row within the sheet's limit.
    const int row_width = std::min(kMaxSide, std::max(widest, static_cast<int>(std::sqrt(area) * 1.3)));
    int x = 0;
    int y = 0;
    int row_height = 0;
    // Starting from 1 gives an empty folder a texture of one pixel and a plist without frames.
    int width = 1;
    int height = 1;
    for (auto& frame : frames) {
        const int w = frame.picture.width() + 2 * kEdge;
        const int h = frame.picture.height() + 2 * kEdge;
        if (w > kMaxSide) fail("{} is too wide for a sheet", frame.name);
        // With a row width of 130 and bordered widths of 60, 50 and 40, the third would end at
        // 150, so it starts a new row below the tallest of the first two.
        if (x + w > row_width) {
            x = 0;
            y += row_height;
            row_height = 0;
        }
        // The stored place is the corner of the picture itself, inside its border, and both the
        // drawing and the plist count from it.
        frame.x = x + kEdge;
        frame.y = y + kEdge;
        x += w;
        row_height = std::max(row_height, h);
        width = std::max(width, x);
        height = std::max(height, y + row_height);
    }
    if (height > kMaxSide) fail("the pictures of {} do not fit into one sheet", folder.generic_string());

    engine::Bitmap texture(width, height);
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    plist += "<key>frames</key><dict>\n";
    for (const auto& frame : frames) {
        const auto& picture = frame.picture;
        // Row and column run one step past the picture on each side, and the clamp turns those
        // steps into the nearest edge pixel: column -1 reads column 0.
        for (int row = -kEdge; row < picture.height() + kEdge; ++row) {
            for (int column = -kEdge; column < picture.width() + kEdge; ++column) {
                texture.at(frame.x + column, frame.y + row) =
                    picture.at(std::clamp(column, 0, picture.width() - 1), std::clamp(row, 0, picture.height() - 1));
            }
        }
        // Doubled braces print as single ones. A first picture of 30 by 10 gives {{1,1},{30,10}},
        // without its border.
        plist += fmt::format("  <key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string></dict>\n",
                             frame.name, frame.x, frame.y, picture.width(), picture.height());
    }
    // The ending is appended rather than replaced, so a dot within the sheet's name survives.
    auto png = sheet;
    png += ".png";
    plist += fmt::format("</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>{}</string></dict>\n",
                         png.filename().string());
    plist += "</dict></plist>\n";
    // The texture first: a sheet whose plist stands names a texture that is there.
    const auto staged = Path(png).concat(".part.png");  // not a resource
    // Saved under another name and then renamed, so a save that breaks off leaves no half-written
    // texture under the final name.
    texture.save(staged);
    std::filesystem::rename(staged, png);
    auto plist_file = sheet;
    plist_file += ".plist";
    writeFileAtomically(plist_file, plist);
    return static_cast<int>(frames.size());
}

}  // namespace korvane::word_pictures
