/*
 * Asks the web service for zones and turns its records into `LoginZone` values. The three requests
 * go through `ask`, which puts up the waiting indicator and signs the fields. Only the list of big
 * zones has its bad replies shown here; the other two hand the reply straight to their callbacks.
 */
#include "app/module/login/Zone.h"

#include "app/config/Lang.h"
#include "app/config/Url.h"
#include "app/face/Profile.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/login/Registration.h"
#include "engine/base/Strings.h"

namespace korvane::zones {
namespace {

constexpr int kLastStatus = 4;

void ask(Owner owner, const char* path, const std::string& account, FormFields fields, WebCallback callback) {
    helper::pop::waiting();
    helper::http::getURL(std::move(owner), path, std::move(callback),
                         {.query = signedClientFields(account, std::move(fields))});
}

}  // namespace

// A number that does not parse becomes 0, so one odd record does not stop a list.
LoginZone read(const JsonValue& record) {
    return {.zone_id = parseNumber<int>(record["zone_id"].text()).value_or(0),
            .zone_name = record["zone_name"].text(),
            .status = parseNumber<int>(record["status"].text()).value_or(0)};
}

std::vector<LoginZone> readList(const JsonValue& records) {
    std::vector<LoginZone> list;
    for (const auto& record : records.items()) list.push_back(read(record));
    return list;
}

std::string statusPicture(const LoginZone& zone) {
    // Statuses 0 to 4 have pictures of their own, and others, such as -1 or 5, take picture 0.
    return fmt::format("#ui/login/login_state_{}.png",
                       zone.status >= 0 && zone.status <= kLastStatus ? zone.status : 0);
}

void rename(const std::vector<LoginZone>& named) {
    profile().renameLoginZones(named);
}

void getBigZoneList(Owner owner, const std::string& account, WebCallback callback) {
    ask(std::move(owner), url::GET_BIG_ZONES, account, {{"type", "old"}, {"status", "yes"}},
        [callback = std::move(callback)](const WebReply& reply) {
            if (!reply.isJson()) {
                helper::pop::message(LANG("BIG_ZONE_LIST_INVALID"));
            } else if (!reply.ok()) {
                helper::http::showRefusal(reply);
            }
            // The callback runs after a bad reply too, so that it can take the waiting indicator
            // down; it has to check the reply itself.
            callback(reply);
        });
}

void getZoneList(Owner owner, const std::string& account, int big_zone, WebCallback callback) {
    ask(std::move(owner), url::GET_ZONE_LIST, account, {{"bigzone", std::to_string(big_zone)}}, std::move(callback));
}

void getZoneStatus(Owner owner, const std::string& account, int zone_id, WebCallback callback) {
    ask(std::move(owner), url::GET_ZONE_STATUS, account, {{"zone", std::to_string(zone_id)}}, std::move(callback));
}

}  // namespace korvane::zones
