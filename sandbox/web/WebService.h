#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "sandbox/core/Realm.h"
#include "sandbox/web/WebRequest.h"

namespace sandbox {

/// What the web service answers: registration, zones, updates, payments and reports.
class WebService {
public:
    WebService(Realm& realm, int game_port) : realm(realm), game_port(game_port) {}

    WebAnswer answer(const WebRequest& request);

    /// By number.
    std::map<int, UpdatePackage> packages;
    /// While set, every client is told to fetch a whole new application from this address.
    std::optional<std::string> new_app_url;

private:
    using Json = nlohmann::json;
    struct Route;

    static const Route* findRoute(const WebRequest& request);
    WebAnswer serveFile(const std::string& path) const;
    void checkSign(World& world, const WebRequest& request) const;

    Json probe(World& world, const WebRequest& request);
    Json registerUser(World& world, const WebRequest& request);
    Json bindUser(World& world, const WebRequest& request);
    Json bigZones(World& world, const WebRequest& request);
    Json zoneList(World& world, const WebRequest& request);
    Json zoneStatus(World& world, const WebRequest& request);
    Json versions(World& world, const WebRequest& request);
    Json createOrder(World& world, const WebRequest& request);
    std::string storeProductOf(int recharge_id, const std::string& channel_type) const;
    Json confirmOrder(World& world, const WebRequest& request);
    Json keepFeedback(World& world, const WebRequest& request);
    Json keepErrorReport(World& world, const WebRequest& request);
    Json keepVoice(World& world, const WebRequest& request);
    std::optional<WebAnswer> serveVoice(const std::string& path) const;
    Path voiceFolder() const;

    Realm& realm;
    int game_port;
};

}  // namespace sandbox
