#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/base/Files.h"

/// The host's facts and services on any platform. What a platform lacks is "", false or skipped.
namespace korvane::helper::platform {

inline constexpr auto kDefaultEdition = "_velsa_win32sdk";

/// "NOTSIX" where the opening film can be played.
std::string isPlayGC();
/// The title picture; "" for the animated one.
std::string getGameLogo();
std::string getAppID();
bool getUseAnalytics();
std::string getSoundFormat();
std::string getUUID();
std::string getVersion();
Path getDownloadDir();
std::string getPushID();
std::string getMarloChannelID();
/// The name of the edition's adapter.
std::string getSdkFile();

void biSDKLogin(const std::string& role_id, int zone_id);
void restartGame();
/// The client's one way to open an address; the desktop only shows it. Addresses come from servers, so any but an
/// http or https one is refused, with false.
bool openUrl(const std::string& url);

}  // namespace korvane::helper::platform
