/*
 * Decides at startup whether the resources are usable, by platform. An Android release may first
 * need its files extracted, a desktop build may point to another folder, and other cases pass at
 * once. When the answer is false, a scene has already been put up to tell the player why.
 */
#include "app/session/startup/ResourceCheck.h"

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/ui/FileHelper.h"
#include "engine/scene/Director.h"
#include "engine/widget/Text.h"
#include "native/NativePart.h"

namespace korvane {
namespace {

void showAlone(std::string scene_name, Ref<Node> content) {
    director().replaceScene(make<Layer>()->name(std::move(scene_name)).addChild(std::move(content)));
}

bool prepareReleasedResources() {
    // The releaser is itself the content of the scene that replaces the current one, and startup
    // stops here while it is needed.
    if (const auto releaser = native().createReleaser(); releaser->isNeedRelease()) {
        showAlone("ReleaseScene", releaser);
        return false;
    }
    helper::file::state().IS_APK_RELEASED = true;
    const auto folder = profile().getResourcePath();
    // An empty path passes without a look at the disk; only a named folder that does not exist
    // stops the start.
    if (folder.empty() || std::filesystem::exists(folder)) return true;
    showAlone("NouseScene",
              make<Text>(LANG("RESOURCE_MISSING"), TextStyle{.font = "Arial", .size = 30})->pos(screenSize().center()));
    return false;
}

/// A developer who stores 1 under "value" by hand works from the resources of a checkout.
void prepareDesktopResources() {
    const std::string folder = runtime().storage.get<std::int64_t>("value") == 1 ? "../../res/" : "";
    if (profile().getResourcePath() != folder) profile().setResourcePath(folder);
    // Separate from the stored path, so the folder joins the search list even when the profile
    // already held it.
    if (!folder.empty()) runtime().files.append(folder);
}

}  // namespace

bool prepareResources() {
    if (config().platform == Platform::Android && config().game.ANDROID_RELEASE) return prepareReleasedResources();
    if (config().platform == Platform::Desktop) prepareDesktopResources();
    return true;
}

}  // namespace korvane
