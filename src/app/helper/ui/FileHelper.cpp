/*
 * Finds where resources lie, either by joining a name to the writable root or by asking the
 * runtime's file lookup, with the root cached in a state that the director keeps.
 */
#include "app/helper/ui/FileHelper.h"

#include "app/config/Config.h"
#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "engine/scene/Director.h"

namespace korvane::helper::file {

State& state() {
    return director().service<State>();
}

std::string getWritablePathRoot() {
    auto& root = state().writable_root;
    if (!root) {
        root = profile().getResourcePath();
        // Joining an empty name leaves a separator at the end, which getFullPath needs because it
        // appends the name directly.
        if (root->empty()) root = (runtime().data_folder / "").string();
    }
    return *root;
}

std::string getFullPath(std::string_view name) {
    if (config().platform == Platform::Android && config().game.ANDROID_RELEASE) {
        return (state().IS_APK_RELEASED ? getWritablePathRoot() : "").append(name);
    }
    return runtime().files.find(name).value_or(name).string();
}

bool isExist(std::string_view path) {
    return runtime().files.find(path).has_value();
}

}  // namespace korvane::helper::file
