#pragma once

#include <string>
#include <string_view>

#include "host/HostValue.h"

/// Calls into the iOS host. One that fails is logged and gives ""; on other platforms none is made.
namespace korvane::helper::CallOCHelper {

/// Any method of `SDKHelper`, for an adapter's calls to its kit.
HostResult call(std::string_view method, const HostTable& values = {}, TableCallback callback = {});

/// "NOTSIX" unless the host says otherwise.
std::string isNotVersionSix();
/// These two report the logged-in player's role.
void callOCCreateRole();
void callOCLoginServer();
void callOCWechatShare(const HostTable& content, TableCallback callback);
std::string callOCGetMainChannel();
std::string callOCGetUUID();
std::string callOCGetPushID();
std::string callOCGetVersion();
void gotoAppStore();
/// For `helper::platform::openUrl`, which checks the address.
void callOCOpenUrl(const std::string& url);

/// The callback of `doLogin`. An answer that comes while no scene runs is dropped.
void SuccessLogin(const HostTable& answer);
std::string getGameLogo();

}  // namespace korvane::helper::CallOCHelper
