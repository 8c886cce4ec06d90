#pragma once

#include <string>
#include <vector>

#include "app/global/profile/GameProfile.h"
#include "app/system/web/HttpHelper.h"

/// The zones (game servers) as the web service lists them.
namespace korvane::zones {

LoginZone read(const JsonValue& record);
std::vector<LoginZone> readList(const JsonValue& records);
std::string statusPicture(const LoginZone& zone);
/// The recent zones among these take their names from them.
void rename(const std::vector<LoginZone>& named);

// Each request puts the waiting indicator up, and leaves it to its callback.

/// The recommended zones, the test zones and the number of big zones. A bad reply is shown to the player.
void getBigZoneList(Owner owner, const std::string& account, WebCallback callback);
/// The ten zones of a big zone, which count from 1.
void getZoneList(Owner owner, const std::string& account, int big_zone, WebCallback callback);
/// One zone's whole record, with its address.
void getZoneStatus(Owner owner, const std::string& account, int zone_id, WebCallback callback);

}  // namespace korvane::zones
