#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Host.h"

/// Calls into the Android host. One that fails is logged, and gives "" or false.
namespace korvane::helper::CallJavaHelper {

/// A method of the activity that has no result, for an adapter's calls to its kit. False when it failed.
bool call(std::string_view method, const std::vector<JavaArgument>& arguments = {});
/// The same for a method that gives a text.
std::string callForText(std::string_view method, const std::vector<JavaArgument>& arguments = {});
/// And for one that gives a whole number; absent when the call failed or gave something else.
std::optional<std::int64_t> callForInteger(std::string_view method);

std::string getObbFilePath();
void KillProcessOrExit();
std::string getMainChannel();
bool getUseAnalytics();
std::string getSoundFormat();
std::string getUUID();
std::string getAppID();
std::string getPushID();
void biSDKLogin(const std::string& role_id, int zone_id);
std::string getVersion();
void restartGame();
std::string getMarloChannelID();
/// For `helper::platform::openUrl`, which checks the address.
void openUrl(const std::string& url);

}  // namespace korvane::helper::CallJavaHelper
