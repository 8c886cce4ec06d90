#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/base/Runtime.h"

namespace korvane {

/// A zone in which an account has played.
struct LoginZone {
    bool operator==(const LoginZone&) const = default;

    int zone_id = 0;
    std::string zone_name;
    int status = 0;
};

/// What the client remembers on the device. Every change is written through, to a file that only its owner reads.
class GameProfile {
public:
    /// The application version at the last version check.
    std::int64_t getVersionApp() const { return read<std::int64_t>("version-app", 0); }
    void setVersionApp(std::int64_t version) { storage.set("version-app", version); }
    /// The opening film has been shown.
    bool getOpenCG() const { return read("open-cg", false); }
    void setOpenCG(bool shown) { storage.set("open-cg", shown); }
    std::string getLastAccount() const { return text("last-account"); }
    void setLastAccount(const std::string& account) { storage.set("last-account", account); }
    /// The root of the extracted resources.
    std::string getResourcePath() const { return text("resource-path"); }
    void setResourcePath(const std::string& path) { storage.set("resource-path", path); }

    bool getMusicOn() const { return read("music-on", true); }
    void setMusicOn(bool on) { storage.set("music-on", on); }
    bool getSoundOn() const { return read("sound-on", true); }
    void setSoundOn(bool on) { storage.set("sound-on", on); }
    /// Volumes are in percent.
    double getMusicVol() const { return read("music-vol", 100.0); }
    void setMusicVol(double percent) { storage.set("music-vol", percent); }
    double getSoundVol() const { return read("sound-vol", 100.0); }
    void setSoundVol(double percent) { storage.set("sound-vol", percent); }
    /// The gamepad assistant of iOS.
    bool getXiaojiZhushouOn() const { return read("xiaoji-on", false); }
    void setXiaojiZhushouOn(bool on) { storage.set("xiaoji-on", on); }

    /// The sign-in that is carried across a restart. The token is a secret: clear it once used, and never log it.
    std::string getUpdateAccount() const { return text("update-account"); }
    void setUpdateAccount(const std::string& account) { storage.set("update-account", account); }
    std::string getUpdateToken() const { return text("update-token"); }
    void setUpdateToken(const std::string& token) { storage.set("update-token", token); }
    /// The guest account has been bound to an account of the publisher kit.
    bool getAccountBound() const { return read("account-bound", false); }
    void setAccountBound(bool bound) { storage.set("account-bound", bound); }
    /// The order manager's undelivered orders, paid for and so synced to the disk.
    std::string getUndealOrders() const { return text("undeal-orders"); }
    void setUndealOrders(const std::string& orders) { storage.set("undeal-orders", orders, Durability::Synced); }

    /// The version of the installed resource update; formatted, as the web service wants it.
    std::string getUpdateVersion(bool formatted = false) const;
    void setUpdateVersion(const std::string& code) { storage.set("current-version-code", code); }

    void addLoginZone(std::string_view account, const LoginZone& zone);
    /// Newest first; of all accounts when none is given.
    std::vector<LoginZone> getLoginZoneList(std::optional<std::string_view> account = std::nullopt) const;
    /// The recent zones take the names and states that the web service now gives them, as they follow its
    /// language. Their order stays.
    void renameLoginZones(const std::vector<LoginZone>& named);

private:
    template <class T>
    T read(std::string_view key, T fallback) const {
        return storage.get<T>(key).value_or(fallback);
    }
    std::string text(std::string_view key) const { return read<std::string>(key, ""); }
    /// The stored text, as entries between ";" of fields between ",", with the codes for those signs undone.
    std::vector<std::vector<std::string>> getFormatField(std::string_view key) const;

    Storage& storage = runtime().storage;
};

}  // namespace korvane
