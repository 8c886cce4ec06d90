#include "engine/render/PictureCache.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/base/Strings.h"
#include "engine/render/Plist.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr Size kMarkerSize{48, 48};
constexpr std::string_view kInsetsFile = "insets.json";
/// Loose pictures of up to this many pixels are icons and the like, which many screens show.
constexpr double kSmallArea = 256 * 256;
/// Larger ones are kept while nothing else holds them and they are among the latest used that together have no more
/// pixels than this, so that a screen opened again, or the city returned to, does not decode its backgrounds again.
/// Those in use cost the cache nothing and do not count.
constexpr double kRecentArea = 4096 * 1024;
/// Small ones are kept in the same way, apart from the large so that a background does not push the icons out: a
/// session that has shown every screen would otherwise keep each icon that it met decoded.
constexpr double kRecentSmallArea = 2048 * 1024;
/// The sheets that screens load keep their decoded pixels while they are among those most recently drawn from that
/// together have no more pixels than this, or have been drawn from within as long as the renderer keeps the parts that
/// it no longer draws: a screen that brings its frames in over several frames, or opens again soon, decodes each sheet
/// once.
constexpr double kRecentSheetArea = 1024 * 1024;
constexpr double kSheetPatience = 10;

std::string_view plainName(std::string_view name) {
    return name.substr(name.starts_with('#') ? 1 : 0);
}

/// The resource name of a picture that may have been asked for by its full path.
std::string nameIn(const Path& folder, std::string_view name) {
    return name.starts_with('/') ? Path(name).lexically_relative(folder).string() : std::string(name);
}

bool valid(const Insets& insets) {
    return std::min({insets.left, insets.top, insets.right, insets.bottom}) >= 0;
}

StringMap<Insets> readInsets(const Path& file) {
    StringMap<Insets> table;
    if (!exists(file)) return table;
    try {
        for (const auto& [name, sides] : nlohmann::json::parse(readFile(file)).get<nlohmann::json::object_t>()) {
            table[name] = {sides.at(0), sides.at(1), sides.at(2), sides.at(3)};
            if (!valid(table[name])) fail("{}: the insets of {} are negative", file.string(), name);
        }
    } catch (const nlohmann::json::exception& error) {
        fail("{}: {}", file.string(), error.what());
    }
    return table;
}

Picture readFrame(const Plist& entry, const std::shared_ptr<const Texture>& texture) {
    const auto& frame = entry.at("frame");
    const auto box = frame.numbers(4);
    Picture picture{.texture = texture, .region = {box[0], box[1], box[2], box[3]}, .name = entry.key()};
    const Rect whole(texture->size());
    const auto& region = picture.region;
    if (region.empty() || !whole.contains(region.origin()) || !whole.contains({region.right(), region.top()})) {
        frame.reject("it is not a part of the sheet's picture");
    }
    if (const auto* insets = entry.find("insets")) {
        const auto sides = insets->numbers(4);
        picture.insets = {sides[0], sides[1], sides[2], sides[3]};
        if (!valid(picture.insets)) insets->reject("they are negative");
    }
    return picture;
}

class PictureCache {
public:
    std::optional<Picture> find(std::string_view name) {
        if (!name.starts_with('#')) {
            if (const auto file = runtime().files.find(name)) return loose(*file, name);
        }
        const auto frame = frames.find(plainName(name));
        return frame == frames.end() ? std::nullopt : std::optional(frame->second);
    }

    Picture marker(std::string_view name) {
        if (reported.emplace(name).second) log::warning("the picture \"{}\" is missing", name);
        auto picture = Picture::of(marker_texture, std::string(plainName(name)));
        picture.missing = true;
        return picture;
    }

    /// A sheet that many screens share, whose pixels stay decoded.
    const Texture& decode(std::string_view name) {
        const auto& texture = load(name);
        std::erase_if(screen_sheets, [&](const auto& sheet) { return sheet.texture.get() == &texture; });
        texture.pixels();
        return texture;
    }

    const Texture& load(std::string_view name) {
        if (const auto known = sheets.find(name); known != sheets.end()) return *known->second;
        const auto sheet = Plist::load(name);
        const auto& texture_name = sheet.at("metadata").at("textureFileName");
        const auto file = runtime().files.find((Path(name).parent_path() / texture_name.text()).string());
        if (!file) texture_name.reject(fmt::format("there is no picture \"{}\"", texture_name.text()));
        const auto texture = textureOf(*file);

        // A broken sheet adds none of its frames.
        std::vector<Picture> pictures;
        for (const auto& entry : sheet.at("frames").items()) pictures.push_back(readFrame(entry, texture));
        for (const auto& picture : pictures) frames[picture.name] = picture;
        sheets.emplace(name, texture);
        screen_sheets.push_back({texture, texture->reads(), runtime().clock.monotonic()});
        return *texture;
    }

    void unload(std::string_view name) {
        const auto sheet = sheets.find(name);
        if (sheet == sheets.end()) return;
        std::erase_if(frames, [&](const auto& frame) { return frame.second.texture == sheet->second; });
        std::erase_if(screen_sheets, [&](const auto& kept) { return kept.texture == sheet->second; });
        sheets.erase(sheet);
    }

    void trim() {
        const double now = runtime().clock.monotonic();
        for (auto& sheet : screen_sheets) {
            if (std::exchange(sheet.reads, sheet.texture->reads()) != sheet.reads) sheet.read_at = now;
        }
        std::ranges::stable_sort(screen_sheets, std::ranges::greater{}, &ScreenSheet::read_at);
        double decoded = 0;
        for (const auto& sheet : screen_sheets) {
            if (!sheet.texture->decoded()) continue;
            decoded += area(*sheet.texture);
            if (decoded > kRecentSheetArea && now - sheet.read_at > kSheetPatience) sheet.texture->forget();
        }
    }

private:
    Picture loose(const Path& file, std::string_view name) {
        auto picture = Picture::of(textureOf(file), std::string(name));
        picture.insets = insetsOf(name);
        return picture;
    }

    std::shared_ptr<const Texture> textureOf(const Path& file) {
        auto& known = textures[file.string()];
        auto texture = known.lock();
        if (!texture) known = texture = std::make_shared<const Texture>(file);
        if (area(*texture) <= kSmallArea) {
            keepRecent(recent_small, texture, kRecentSmallArea);
        } else {
            keepRecent(recent, texture, kRecentArea);
        }
        return texture;
    }

    static double area(const Texture& texture) { return texture.size().width * texture.size().height; }

    using Recent = std::vector<std::shared_ptr<const Texture>>;

    static void keepRecent(Recent& recent, const std::shared_ptr<const Texture>& texture, double budget) {
        std::erase(recent, texture);
        recent.push_back(texture);
        double idle = 0;
        std::vector<const Texture*> dropped;
        for (auto latest = recent.rbegin(); latest != recent.rend(); ++latest) {
            if (latest->use_count() > 1) continue;
            idle += area(**latest);
            if (idle > budget) dropped.push_back(latest->get());
        }
        std::erase_if(recent, [&](const auto& kept) { return std::ranges::count(dropped, kept.get()) > 0; });
    }

    /// Every search path may have a table of insets; the first that lists the picture holds.
    Insets insetsOf(std::string_view name) {
        for (const auto& folder : runtime().files.folders()) {
            auto known = insets_by_folder.find(folder.native());
            if (known == insets_by_folder.end())
                known = insets_by_folder.emplace(folder, readInsets(folder / kInsetsFile)).first;
            const auto& table = known->second;
            if (const auto entry = table.find(nameIn(folder, name)); entry != table.end()) return entry->second;
        }
        return {};
    }

    StringMap<Picture> frames;
    StringMap<std::shared_ptr<const Texture>> sheets;
    struct ScreenSheet {
        std::shared_ptr<const Texture> texture;
        /// Its reads when last seen, and when they last changed.
        int reads = 0;
        double read_at = 0;
    };
    /// The sheets loaded by `loadSheet`, those drawn from most recently first.
    std::vector<ScreenSheet> screen_sheets;
    StringMap<std::weak_ptr<const Texture>> textures;
    /// The large ones and the small, the latest last.
    Recent recent;
    Recent recent_small;
    StringMap<StringMap<Insets>> insets_by_folder;
    std::set<std::string> reported;
    std::shared_ptr<const Texture> marker_texture = std::make_shared<const Texture>(Texture::marker(kMarkerSize));
};

PictureCache& cache() {
    return director().service<PictureCache>();
}

}  // namespace

Picture loadPicture(std::string_view name) {
    if (name.empty()) return {};
    auto picture = cache().find(name);
    return picture ? std::move(*picture) : cache().marker(name);
}

std::optional<Picture> findPicture(std::string_view name) {
    return cache().find(name);
}

void loadSheet(std::string_view name) {
    cache().load(name);
}

void decodeSheet(std::string_view name) {
    cache().decode(name);
}

void unloadSheet(std::string_view name) {
    cache().unload(name);
}

void trimSheets() {
    cache().trim();
}

}  // namespace engine
