#pragma once

#include <deque>
#include <optional>
#include <string>

#include "app/module/login/update/PackageInstaller.h"
#include "engine/scene/Layer.h"

namespace korvane {

class JsonValue;
class ReleaseLoading;
class WebReply;

/// The resource update. The login scene adds it as a child and calls `checkUpdate`; it then covers that scene, installs
/// the packages that the web service lists, and restarts the client.
class UpdateLayer : public Layer {
public:
    /// `account` is the web service's name for the player, and `original_account` that of the publisher's kit.
    UpdateLayer(std::string account, std::string original_account);

    void checkUpdate();

    /// Raised when the layer leaves without a restart. The player has been told why, and is to start again.
    Signal<> gave_up;

private:
    void RegResponse(const WebReply& reply);
    void installVersions(const JsonValue& versions);
    void installNext();
    /// The installer of the first package left, made when there is none; none without a download folder.
    PackageInstaller* getAssetsManager();
    void releaseAssetManager();
    void progressTip();
    void onProgress(double percent);
    void onSuccess();
    void onError(const std::string& reason);
    void onFailureSeen();
    void restartGame();
    void giveUp();
    std::size_t installedCount() const { return update_count - update_info.size(); }

    std::string account;
    std::string original_account;
    /// The packages that are still to be installed.
    std::deque<ResourcePackage> update_info;
    std::size_t update_count = 0;
    std::optional<PackageInstaller> installer;
    Ref<ReleaseLoading> overlay;
};

}  // namespace korvane
