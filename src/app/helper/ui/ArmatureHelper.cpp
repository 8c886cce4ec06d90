/*
 * Loads the figures that a table names and makes them into nodes, at once or ahead of need.
 * `loadFiles` brings in a figure's files for `createByConfig`, `preload` and `decodeAhead`; the
 * last two call it from the scheduler. `decodeAhead` then decodes the textures one per scheduled
 * step. The weapon functions swap the picture on the gun bones of a figure already made.
 */
#include "app/helper/ui/ArmatureHelper.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <vector>

#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/csv/rows/ArmatureRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/helper/ui/FileHelper.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Texture.h"
#include "native/NativePart.h"

namespace korvane::helper::armature {
namespace {

void loadFiles(const ArmatureRow& row) {
    const auto path = row->path();
    // Only the folder of `path` counts, and the row names the file: "a/b/c" with the name "x"
    // gives "a/b/x".
    const auto stem = (path.empty() ? "armature/other/" : path.substr(0, path.rfind('/') + 1)) + row->name();
    // The archive comes first, then the loose files in their order. If none exists, nothing is
    // loaded and no error is raised here; `createByConfig` and `decodeAhead` ask `findArmature`
    // afterwards.
    if (const auto archive = FULL_PATH(stem + ".opp"); file::isExist(archive)) {
        return native().cpp_AddArmatureFromPZip(archive, row->name(), config().game.OPP_PASSWORD);
    }
    for (const auto* ending : {".ExportJson", ".csb"}) {
        if (file::isExist(FULL_PATH(stem + ending))) return loadArmature(stem + ending);
    }
}

using Textures = std::vector<std::shared_ptr<const Texture>>;

void decodeOneAFrame(Owner owner, Textures textures) {
    if (textures.empty()) return;
    runtime().scheduler.after(owner, 0, [owner, textures = std::move(textures)]() mutable {
        const auto texture = std::move(textures.back());
        textures.pop_back();
        // Something else may have decoded it since the list was made.
        if (!texture->decoded()) texture->pixels();
        decodeOneAFrame(owner, std::move(textures));
    });
}

}  // namespace

ArmatureRow getConfig(std::string_view name) {
    return csv<ArmatureRow>(name);
}

Ref<Armature> createByName(std::string_view name, const Options& options) {
    const auto row = getConfig(name);
    if (!row) fail("armature config is not exist:{}", name);
    return createByConfig(row, options);
}

Ref<Armature> createByConfig(const ArmatureRow& row, const Options& options) {
    if (!row) fail("armature config is not exist");
    // Without `load` the figure must have been loaded before, or the result is absent.
    if (options.load) loadFiles(row);
    if (!findArmature(row->name()))
        return Ref<Armature>::absent(fmt::format("the figure {} has no files", row->name()));
    return make<Armature>(row->name())->speed(GameConfig::ARMATURE_SPEED).onMovement(options.on_movement);
}

Ref<Armature> createHalf(std::string_view name, Ref<Node> placeholder) {
    const auto figure = createByName(name);
    // Without a placeholder the figure comes back unattached and not yet told to play.
    if (!figure || !placeholder) return figure;
    figure->anchor(placeholder->anchor()).pos(placeholder->pos()).scale(placeholder->scaleX(), placeholder->scaleY());
    // The placeholder must still be in the tree here, as its parent becomes the figure's.
    figure->playIndex(0).name(placeholder->name()).addTo(placeholder->parent());
    // It lies over what the placeholder was declared to lie over.
    if (const auto* word = placeholder->findState<engine::DeliberateOverlap>())
        figure->state<engine::DeliberateOverlap>() = *word;
    placeholder->removeFromParent();
    return figure;
}

void preload(std::string_view name, Owner owner, std::function<void()> on_loaded) {
    const auto row = getConfig(name);
    // Tested before scheduling, so a wrong name throws in the caller and not in the later step.
    if (!row) fail("armature config is not exist:{}", name);
    runtime().scheduler.after(std::move(owner), 0, [row, on_loaded = std::move(on_loaded)] {
        loadFiles(row);
        if (on_loaded) on_loaded();
    });
}

void decodeAhead(std::string_view name, Owner owner) {
    const auto row = getConfig(name);
    if (!row) fail("armature config is not exist:{}", name);
    runtime().scheduler.after(owner, 0, [row, owner] {
        loadFiles(row);
        const auto figure = findArmature(row->name());
        if (!figure) return;
        Textures textures;
        // In the order of the file, from the last, so that the first bones come first.
        for (const auto& bone : figure->bones | std::views::reverse) {
            const auto& texture = bone.picture.texture;
            // Invisible bones are passed over, and bones that share a texture add it once.
            if (bone.opacity > 0 && texture && !texture->decoded() && std::ranges::count(textures, texture) == 0)
                textures.push_back(texture);
        }
        decodeOneAFrame(owner, std::move(textures));
    });
}

std::optional<int> changeWeaponByBornName(Ref<Armature> figure, std::string_view bone, int gun_id) {
    const auto gun = csv<GunRow>(gun_id, 1);
    if (!figure || bone.empty() || !gun) return std::nullopt;
    if (figure->hasBone(bone)) figure->bonePicture(bone, loadPicture(fmt::format("gun/{}.png", gun->resource())));
    // The type is returned even when the figure lacks the bone and nothing was changed.
    return gun->type();
}

std::optional<int> changeWeapon(Ref<Armature> figure, int gun_id) {
    changeWeaponByBornName(figure, GUN_BONE_1, gun_id);
    // Both calls look up the same gun, so the first one's answer can be dropped.
    return changeWeaponByBornName(figure, GUN_BONE_2, gun_id);
}

}  // namespace korvane::helper::armature
