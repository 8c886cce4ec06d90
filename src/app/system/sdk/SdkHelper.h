/*
 * Passes each operation to the adapter that `sdkInterface::adapter()` gives at that moment, and
 * keeps nothing itself. Answers can come back the same way: adapters hand `sdkLoginBack` and
 * `shareCallback` to a kit as plain functions, which then reach the adapter in use.
 * `setSdkPlatform` comes first, as a kit may receive its callbacks there.
 */
#pragma once

#include "app/config/Config.h"
#include "app/system/sdk/SdkInterface.h"

/// The game's way to the publisher's kit, whatever the edition. `SdkAdapter` says what each operation means.
namespace korvane::helper::sdk {

inline void setSdkPlatform() {
    sdkInterface::adapter().setSdkPlatform();
}
inline void setSdkPlatformListener(UserPlugin& plugin, UserActionCode code, const std::string& message) {
    sdkInterface::adapter().setSdkPlatformListener(plugin, code, message);
}
inline std::string getSDKName() {
    return sdkInterface::adapter().getSDKName();
}
// Adapters use this with the store's product id to find a recharge row, so a changed channel
// changes which products are found.
inline std::string getMainChannel() {
    return sdkInterface::adapter().getMainChannel();
}
inline void login(SdkLoginScene* scene = nullptr) {
    sdkInterface::adapter().login(scene);
}
inline void sdkLoginBack(const std::string& answer) {
    sdkInterface::adapter().sdkLoginBack(answer);
}
// A refused login is passed on as well; the adapter has to test the reply's result.
inline void onLoginResp(SdkLoginScene& scene, const LogicMsg_pb::LoginResp& reply) {
    sdkInterface::adapter().onLoginResp(scene, reply);
}
inline void switchAccount() {
    sdkInterface::adapter().switchAccount();
}
inline void switchAccountCallBack() {
    sdkInterface::adapter().switchAccountCallBack();
}
inline void loginForegroundProcess() {
    sdkInterface::adapter().loginForegroundProcess();
}
inline void loginBackgroundProcess() {
    sdkInterface::adapter().loginBackgroundProcess();
}
inline void initFailedResp() {
    sdkInterface::adapter().initFailedResp();
}
// Without a record the adapter gets an empty optional, and one that reports only purchases then
// does nothing.
inline void onLog(AppEvent event, const std::optional<PurchaseRecord>& purchase = {}) {
    sdkInterface::adapter().onLog(event, purchase);
}
/// Whether the build can take a payment: not on the desktop, nor with an edition whose kit takes none, whatever the
/// host. The game's switch for payments is asked apart.
inline bool takesPayments() {
    // The platform is tested first, so on the desktop the answer is false even with an edition
    // whose kit pays.
    return config().platform != Platform::Desktop && sdkInterface::adapter().pays();
}
inline void initCharge(ChargeScreen& screen) {
    sdkInterface::adapter().initCharge(screen);
}
// Nothing tells the caller whether a payment began: an adapter may drop an order whose product it
// does not find.
inline void chargeOrderBack(const ChargeOrder& order) {
    sdkInterface::adapter().chargeOrderBack(order);
}
inline void ChargeListener(PayResultCode code, const std::string& message = {}, const HostTable& info = {}) {
    sdkInterface::adapter().ChargeListener(code, message, info);
}
inline void webCallback(const std::string& reply) {
    sdkInterface::adapter().webCallback(reply);
}
inline void chargeExit() {
    sdkInterface::adapter().chargeExit();
}
inline void getSkuList(const TextCallback& on_list) {
    sdkInterface::adapter().getSkuList(on_list);
}
inline void shareInit(SdkShareBox& box) {
    sdkInterface::adapter().shareInit(box);
}
inline void share(ShareType type) {
    sdkInterface::adapter().share(type);
}
// The code stays text, as the kits answer with text.
inline void shareCallback(const std::string& code) {
    sdkInterface::adapter().shareCallback(code);
}
inline void shareExit() {
    sdkInterface::adapter().shareExit();
}
inline bool userCenter() {
    return sdkInterface::adapter().userCenter();
}
inline void userCenterEnter() {
    sdkInterface::adapter().userCenterEnter();
}
inline void onEnterForeground() {
    sdkInterface::adapter().onEnterForeground();
}
inline void onEnterBackground() {
    sdkInterface::adapter().onEnterBackground();
}
inline bool addKeyPadEvent() {
    return sdkInterface::adapter().addKeyPadEvent();
}
// The base adapter does nothing here, so this call ends the game only if the edition's own adapter
// does.
inline void exitGame() {
    sdkInterface::adapter().exitGame();
}

}  // namespace korvane::helper::sdk
