#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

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

    /// The bodies of the token requests that the service has made of the web payment's merchant, which stands in
    /// the sandbox itself.
    std::vector<std::string> merchant_requests;

    /// What the merchant's notice of a paid order carries, signed with its notice key.
    static std::string noticeSign(std::string_view order_id, std::string_view amount, std::string_view notice_key);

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
    std::string storeProductId(const WebRequest& request, int recharge_id) const;
    /// Whether some channel's store, or the game itself, sells the product under that id.
    bool sellsAs(int recharge_id, const std::string& product_id) const;
    Json createOrder(World& world, const WebRequest& request);
    Json confirmOrder(World& world, const WebRequest& request);
    Json webPaymentToken(World& world, const WebRequest& request);
    Json webPaymentNotice(World& world, const WebRequest& request);
    /// The merchant's side of the token request: the token, or nothing when the request is refused.
    std::optional<std::string> merchantToken(const Json& body, const std::string& credentials);
    Json keepFeedback(World& world, const WebRequest& request);
    Json keepErrorReport(World& world, const WebRequest& request);
    Json keepVoice(World& world, const WebRequest& request);
    std::optional<WebAnswer> serveVoice(const std::string& path) const;
    Path voiceFolder() const;

    Realm& realm;
    int game_port;
};

}  // namespace sandbox
