#include "app/global/profile/GameProfile.h"

#include <algorithm>

#include "app/config/GameConfig.h"
#include "engine/base/Strings.h"

namespace korvane {
namespace {

constexpr auto kZoneListKey = "zone-list";

enum ZoneField { kAccount, kZoneId, kZoneName, kStatus, kZoneFields };

int numberIn(const std::string& field) {
    return parseNumber<int>(field).value_or(0);
}

}  // namespace

std::string GameProfile::getUpdateVersion(bool formatted) const {
    const auto code = text("current-version-code");
    if (!formatted || code.find('.') != code.npos) return code;
    return fmt::format("{}.001.{}", GameConfig::VERSION_APP, code.empty() ? "0" : code);
}

void GameProfile::addLoginZone(std::string_view account, const LoginZone& zone) {
    auto list = fmt::format("{},{},{},{}", account, zone.zone_id, zone.zone_name, zone.status);
    for (const auto& fields : getFormatField(kZoneListKey)) {
        if (fields.size() != kZoneFields) continue;
        if (fields[kAccount] == account && numberIn(fields[kZoneId]) == zone.zone_id) continue;
        list += fmt::format(";{}", fmt::join(fields, ","));
    }
    storage.set(kZoneListKey, list);
}

void GameProfile::renameLoginZones(const std::vector<LoginZone>& named) {
    if (text(kZoneListKey).empty()) return;
    std::vector<std::string> entries;
    for (auto fields : getFormatField(kZoneListKey)) {
        if (fields.size() == kZoneFields) {
            const auto fresh = std::ranges::find(named, numberIn(fields[kZoneId]), &LoginZone::zone_id);
            if (fresh != named.end()) {
                fields[kZoneName] = fresh->zone_name;
                fields[kStatus] = std::to_string(fresh->status);
            }
        }
        entries.push_back(fmt::format("{}", fmt::join(fields, ",")));
    }
    storage.set(kZoneListKey, fmt::format("{}", fmt::join(entries, ";")));
}

std::vector<LoginZone> GameProfile::getLoginZoneList(std::optional<std::string_view> account) const {
    std::vector<LoginZone> zones;
    for (const auto& fields : getFormatField(kZoneListKey)) {
        if (fields.size() != kZoneFields || (account && fields[kAccount] != *account)) continue;
        zones.push_back({numberIn(fields[kZoneId]), fields[kZoneName], numberIn(fields[kStatus])});
    }
    return zones;
}

std::vector<std::vector<std::string>> GameProfile::getFormatField(std::string_view key) const {
    const auto stored = text(key);
    std::vector<std::vector<std::string>> entries;
    for (const auto entry : split(stored, ';')) {
        const auto fields = split(entry, ',');
        entries.emplace_back(fields.begin(), fields.end());
    }
    return entries;
}

}  // namespace korvane
