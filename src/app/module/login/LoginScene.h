#pragma once

#include <optional>
#include <string>

#include "app/module/login/GameLogin.h"
#include "app/system/sdk/SdkScreens.h"
#include "engine/widget/Button.h"

namespace korvane {

/// The title screen. It gets an account, registers it with the web service and lets the player choose a zone;
/// `GameLogin` goes on from there.
class LoginScene : public SdkLoginScene {
public:
    LoginScene();

    void showPanel(std::string_view name) override;
    void loginWebServer() override;

private:
    void wireControls();
    void onEnter() override;
    void onLogoEnd();
    void showPanel(std::string_view name, double delay);
    void hidePanel(std::string_view name);

    // The account.
    void onBtnSDKLogin();
    void onBtnGuestLogin();
    void onBtnAccountOk();
    void setOriginalAccount(const std::string& name);
    void onRegResponse(const WebReply& reply);
    void onRegistered(const WebReply& reply);
    void reLoginWebServer();
    void updateResource();

    // The zone.
    void afterLogin();
    void bringInLoginPanel();
    void onBigZoneResp(const WebReply& reply);
    void onRecentZoneResp(const WebReply& reply);
    void onBtnZone();
    void setZone(const LoginZone& chosen);

    // The way in.
    void onBtnLogin();
    void onBtnOffline();
    void reset();
    void onInitRequestDone();
    void showStartWords();

    Ref<Node> main_node;
    Ref<Node> panel_login;
    Ref<Button> btn_login;
    Ref<Button> btn_offline;
    Ref<Node> logo;
    /// The game account.
    std::string account;
    std::optional<LoginZone> zone;
    GameLogin game_login{*this};
    bool login_ui_status_ok = false;
};

}  // namespace korvane
