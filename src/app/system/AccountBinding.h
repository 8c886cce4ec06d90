#pragma once

#include <string>

/// Binding a guest's role to an account of the publisher's kit, so that it outlives the device.
namespace korvane {

/// Has the kit sign a guest in; its adapter answers with `sdkAccountBind`.
void checkSDKAccountBind();
/// Asks the web service to bind the role to the account `openid` of the kit `provider`, and shows the outcome.
void sdkAccountBind(const std::string& openid, const std::string& provider);

}  // namespace korvane
