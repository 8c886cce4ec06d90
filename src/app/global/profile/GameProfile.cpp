/*
 * Builds the update version text and keeps the list of login zones as a single string in storage.
 * An entry holds account, zone id, name and status, with the latest login in front. Writers encode
 * each field before joining, and readers split before decoding, so a separator inside a name can't
 * break an entry. Both zone writers read the whole list, rebuild it and store it under the same
 * key.
 */
#include "app/global/profile/GameProfile.h"

#include <algorithm>

#include "app/config/GameConfig.h"
#include "engine/base/Strings.h"

namespace korvane {
namespace {

constexpr auto kZoneListKey = "zone-list";

// The order of the fields in a stored entry; the last value is their count, 4, which readers check
// before indexing.
enum ZoneField { kAccount, kZoneId, kZoneName, kStatus, kZoneFields };

// Text that doesn't parse counts as 0.
int numberIn(const std::string& field) {
    return parseNumber<int>(field).value_or(0);
}

// The stored text stays readable: only the separators, and the sign that marks them, are written as codes, so that
// any account or zone name comes back as it went in. Entries written before hold no codes and read as they are.
constexpr std::pair<char, std::string_view> kCodes[] = {{'%', "%25"}, {',', "%2C"}, {';', "%3B"}};

std::string escaped(std::string_view field) {
    std::string result;
    for (const char c : field) {
        const auto code = std::ranges::find(kCodes, c, &std::pair<char, std::string_view>::first);
        if (code == std::end(kCodes)) {
            result += c;
        } else {
            result += code->second;
        }
    }
    return result;
}

// Decodes in one pass and never rereads its own output: "%252C" gives "%2C", not a comma. A "%"
// that starts no known code stays as it is.
std::string unescaped(std::string_view field) {
    std::string result;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto code =
            std::ranges::find_if(kCodes, [&](const auto& each) { return field.substr(i).starts_with(each.second); });
        if (code == std::end(kCodes)) {
            result += field[i];
        } else {
            result += code->first;
            // With the loop's own step this passes all three characters of the code.
            i += 2;
        }
    }
    return result;
}

std::string joined(const std::vector<std::string>& fields) {
    std::vector<std::string> coded;
    for (const auto& field : fields) coded.push_back(escaped(field));
    return fmt::format("{}", fmt::join(coded, ","));
}

}  // namespace

// With `formatted`, a code of "57" becomes the app version plus ".001.57", and an empty one ends
// in ".001.0"; a code that has a dot already is returned unchanged.
std::string GameProfile::getUpdateVersion(bool formatted) const {
    const auto code = text("current-version-code");
    if (!formatted || code.find('.') != code.npos) return code;
    return fmt::format("{}.001.{}", GameConfig::VERSION_APP, code.empty() ? "0" : code);
}

void GameProfile::addLoginZone(std::string_view account, const LoginZone& zone) {
    auto list =
        joined({std::string(account), std::to_string(zone.zone_id), zone.zone_name, std::to_string(zone.status)});
    for (const auto& fields : getFormatField(kZoneListKey)) {
        if (fields.size() != kZoneFields) continue;
        // The old entry for this account and zone is dropped, so a repeated login moves it to the
        // front instead of doubling it.
        if (fields[kAccount] == account && numberIn(fields[kZoneId]) == zone.zone_id) continue;
        list += ";" + joined(fields);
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
        // Entries with another field count are written back too, whereas adding a zone drops them.
        entries.push_back(joined(fields));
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
        auto& fields = entries.emplace_back();
        for (const auto field : split(entry, ',')) fields.push_back(unescaped(field));
    }
    return entries;
}

}  // namespace korvane
