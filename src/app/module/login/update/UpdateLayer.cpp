/*
 * Drives the resource update from the version query to the restart. `checkUpdate` asks the web
 * service, `RegResponse` branches on the code in the reply, and `installVersions` fills the queue
 * `update_info`. The packages are then installed one at a time from the front: `installNext` makes
 * an installer, and `onSuccess` records the version, drops the package and goes on to the next.
 * The end is a restart, a failure shown to the player, or `giveUp`, which takes the layer away and
 * raises `gave_up`.
 */
#include "app/module/login/update/UpdateLayer.h"

#include <algorithm>
#include <cctype>

#include "app/component/loading/ReleaseLoading.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/config/Url.h"
#include "app/face/Net.h"
#include "app/face/PopupLayer.h"
#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/sdk/bridge/CallJavaHelper.h"
#include "app/system/web/HttpHelper.h"
#include "engine/scene/Director.h"
#include "native/NativePart.h"

namespace korvane {
namespace {

enum VersionCode { kUpToDate = 0, kNewResources = 200, kNewApplication = 201 };

/// The second run of letters and digits.
std::string resourceNumber(std::string version) {
    // "1.25.3" gives "25" and "1--7" gives "7", since the empty words between neighbouring
    // separators are erased. A version with a single word, such as "v2", gives "0".
    std::ranges::replace_if(
        version, [](unsigned char letter) { return !std::isalnum(letter); }, '.');
    auto words = split(version, '.');
    std::erase(words, "");
    return std::string(words.size() < 2 ? "0" : words[1]);
}

std::optional<ResourcePackage> readPackage(const JsonValue& entry) {
    const auto size = entry["resource_size"].integer();
    const ResourcePackage package{.game_url = entry["resource_url"].text(),
                                  .last_version = entry["version_no"].text(),
                                  .version_res_no = resourceNumber(entry["version_no"].text()),
                                  .md5 = entry["resource_md5"].text(),
                                  .size = size.value_or(0)};
    // A size of 0 still counts as present; only an entry without a size, address, version or
    // digest is turned down, and `installVersions` then passes over it.
    if (!size || package.game_url.empty() || package.last_version.empty() || package.md5.empty()) return std::nullopt;
    return package;
}

void offerNewApplication(const WebReply& reply) {
    // The address is taken out of the reply now, because the button is pressed long after the
    // reply has been handled.
    const auto open = [url = reply["game_url"].text()] { helper::platform::openUrl(url); };
    helper::pop::alert(reply["content"].text(),
                       {.handler = owned(helper::pop::runningScene(), open), .keep_open = true});
}

}  // namespace

UpdateLayer::UpdateLayer(std::string account, std::string original_account)
    : account(std::move(account)), original_account(std::move(original_account)) {
    name("updateLayer");
    overlay = add<ReleaseLoading>(LANG("RESOURCE_UPDATE"));
}

void UpdateLayer::checkUpdate() {
    auto& saved = profile();
    // Another application version than the recorded one sets the resource version back to "000".
    // This has to happen before the query below, which sends the recorded version.
    if (saved.getVersionApp() != GameConfig::VERSION_APP) {
        saved.setUpdateVersion("000");
        saved.setVersionApp(GameConfig::VERSION_APP);
    }
    helper::http::getURL(this, url::GET_UPDATE_VERSION, handler(this, &UpdateLayer::RegResponse),
                         {.query = helper::http::withAppSign({{"version_no", saved.getUpdateVersion(true)},
                                                              {"account", account},
                                                              {"app_version", helper::platform::getVersion()}})});
    helper::pop::waiting();
}

void UpdateLayer::RegResponse(const WebReply& reply) {
    helper::pop::waiting(false);
    // The code must be known to be there before the switch dereferences it.
    if (!reply.code() || !reply["msg"].present()) {
        if (!reply.isJson()) helper::pop::message(LANG("UPDATE_REPLY_INVALID"));
        return giveUp();
    }
    switch (*reply.code()) {
        case kNewResources: return installVersions(reply["versions"]);
        // Neither installs nor gives up, so the layer stays in place beneath the alert.
        case kNewApplication: return offerNewApplication(reply);
        case kUpToDate: return giveUp();
        default: helper::http::showRefusal(reply); return giveUp();
    }
}

void UpdateLayer::installVersions(const JsonValue& versions) {
    for (const auto& entry : versions.items()) {
        if (const auto package = readPackage(entry)) update_info.push_back(*package);
    }
    // Fixed once for the whole run, while the queue shrinks: with 3 packages listed and 1 left,
    // `installedCount` is 2.
    update_count = update_info.size();
    if (update_count > 0) return installNext();
    helper::pop::message(LANG("UPDATE_REPLY_INVALID"));
    giveUp();
}

void UpdateLayer::installNext() {
    progressTip();
    overlay->setPercent(0);
    if (!getAssetsManager()) return onError("there is no download folder");
}

PackageInstaller* UpdateLayer::getAssetsManager() {
    // An existing installer is returned as it is, whatever package is now at the front, so the old
    // one must be released before the next package can start.
    if (installer) return &*installer;
    const auto download_dir = helper::platform::getDownloadDir();
    std::error_code ignored;
    // With the error code, a folder that is missing or cannot be examined gives false instead of
    // an exception.
    if (!std::filesystem::is_directory(download_dir, ignored)) return nullptr;
    // The download starts as it is made.
    return &installer.emplace(update_info.front(), download_dir,
                              PackageInstaller::Events{.on_progress = handler(this, &UpdateLayer::onProgress),
                                                       .on_success = handler(this, &UpdateLayer::onSuccess),
                                                       .on_error = handler(this, &UpdateLayer::onError)});
}

void UpdateLayer::releaseAssetManager() {
    installer.reset();
}

void UpdateLayer::progressTip() {
    // The package in progress is counted as well: with 1 of 3 installed, the text ends in ";2/3".
    overlay->setTipString(fmt::format("{};{}/{}", LANG("RESOURCE_UPDATE"), installedCount() + 1, update_count));
}

void UpdateLayer::onProgress(double percent) {
    // At 100 the overlay would leave.
    if (percent < 100) overlay->setPercent(percent);
}

void UpdateLayer::onSuccess() {
    // Without this, `installNext` would find the finished installer and start no download.
    releaseAssetManager();
    try {
        // Recorded after each package, so that a failure at the third still leaves the second on
        // record. The package is popped only afterwards: if the recording throws, `onError` still
        // finds it at the front and it does not count as installed.
        profile().setUpdateVersion(update_info.front().version_res_no);
    } catch (const Error& error) {
        return onError(error.what());
    }
    update_info.pop_front();
    if (!update_info.empty()) return installNext();
    // `onProgress` holds 100 back, so the overlay gets it only here, after the last package.
    overlay->setPercent(100);
    restartGame();
}

void UpdateLayer::onError(const std::string& reason) {
    // Needs a package at the front of the queue, which holds because a package is popped only
    // after it has succeeded.
    log::warning("the resource package {} was not installed: {}", update_info.front().last_version, reason);
    helper::pop::alert(LANG("UPDATE_FAILED"), {handler(this, &UpdateLayer::onFailureSeen)});
}

void UpdateLayer::onFailureSeen() {
    if (config().platform == Platform::Android) return helper::CallJavaHelper::KillProcessOrExit();
    // The recorded version must be that of the resources in use, and new ones come into use only with a restart.
    if (installedCount() > 0) return restartGame();
    giveUp();
}

void UpdateLayer::restartGame() {
    if (config().platform == Platform::Android) return helper::platform::restartGame();
    // The account and login token go into the profile before the scene that led here is replaced.
    profile().setUpdateAccount(original_account);
    profile().setUpdateToken(net().login_token);
    director().replaceScene(make<Layer>());
    director().overlay(nullptr);
    native().cpp_cleanUpRes();
}

void UpdateLayer::giveUp() {
    // Listeners to `gave_up` find the layer already out of its parent.
    removeFromParent();
    gave_up.emit();
}

}  // namespace korvane
