#pragma once

#include "app/system/sdk/SdkAdapter.h"

namespace korvane {

/// The edition without a kit, for the desktop and any build that names no other: the player types an account.
class DesktopAdapter final : public SdkAdapter {
public:
    void setSdkPlatform() override;
    std::string getSDKName() override { return "win32"; }
    bool pays() const override { return false; }
    std::string getMainChannel() override;
    void login(SdkLoginScene* scene) override;
    void sdkLoginBack(const std::string& answer) override;
    void switchAccount() override;
    void share(ShareType type) override;
    void onEnterForeground() override;
    void exitGame() override;
};

}  // namespace korvane
