/*
 * Sends requests to the web service and turns the responses into `WebReply` values. Unless given a
 * whole address, `getURL` first lets `getDomain` probe for a host that answers, then sends the
 * request there; no host is remembered, so the next call probes again. Both go through `send`,
 * where `commProcess` tells the player of a failure before the callback runs, or even without one.
 * The signing helpers add fields and send nothing.
 */
#include "app/system/web/HttpHelper.h"

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/PublisherChannel.h"
#include "app/helper/ui/PopHelper.h"
#include "app/system/sdk/PlatformHelper.h"
#include "engine/base/Digest.h"
#include "engine/base/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace korvane::helper::http {
namespace {

constexpr auto kProbePath = "test";
constexpr int kMillisecondsInASecond = 1000;

const std::vector<std::string>& hosts() {
    return config().platform == Platform::Ios ? config().ios_web_hosts : config().web_hosts;
}

std::string serviceUrl(std::string_view host, std::string_view path) {
    return fmt::format("{}/api/v1/{}", host, path);
}

void send(Owner owner, std::string url, WebCallback callback, WebOptions options) {
    // An address that already has a query is extended: "a?x=1" with y=2 becomes "a?x=1&y=2".
    if (!options.query.empty()) url += (url.find('?') == url.npos ? '?' : '&') + encodeForm(options.query);
    client().send(std::move(owner),
                  {.url = std::move(url),
                   .form = std::move(options.form),
                   .body = std::move(options.body),
                   .headers = std::move(options.headers),
                   .credentials = std::move(options.credentials)},
                  [callback = std::move(callback)](const HttpResponse& response) {
                      const auto reply = commProcess(response);
                      if (callback) callback(reply);
                  });
}

}  // namespace

void getURL(Owner owner, std::string path, WebCallback callback, WebOptions options) {
    if (options.whole_url) return send(std::move(owner), std::move(path), std::move(callback), std::move(options));
    getDomain(owner, [=](const std::string& host) { send(owner, serviceUrl(host, path), callback, options); });
}

// Positions count from 1. With three hosts and `start` 2, the second and third are probed in turn;
// if both fail, the callback gets the first, unprobed. An empty host list fails at once.
void getDomain(Owner owner, std::function<void(const std::string&)> callback, std::size_t start) {
    if (start < 1 || start > hosts().size()) fail("the settings name no web host number {}", start);
    const auto host = hosts()[start - 1];
    const auto on_probed = [=](const WebReply& reply) {
        if (reply.ok() && reply.msg() == "ok") {
            callback(host);
        } else if (start < hosts().size()) {
            getDomain(owner, callback, start + 1);
        } else {
            callback(hosts().front());
        }
    };
    send(owner, serviceUrl(host, kProbePath), on_probed, {});
}

// The parts are joined without separators and in this order: type 7, key "k", id "a" and timestamp
// 1000 give the digest of "7ka1000".
std::string makeSign(std::int64_t timestamp, std::string_view app_id) {
    const auto& channel = publisherChannel();
    return md5Hex(fmt::format("{}{}{}{}", channel.type, channel.key, app_id, timestamp));
}

FormFields withSign(FormFields fields, std::string_view app_id) {
    // One value serves both the field and the digest; a second clock reading could make them
    // differ.
    const auto timestamp = runtime().clock.wallSeconds() * kMillisecondsInASecond;
    fields.emplace_back("channel", std::to_string(publisherChannel().type));
    fields.emplace_back("timestamp", std::to_string(timestamp));
    fields.emplace_back("sign", makeSign(timestamp, app_id));
    return fields;
}

FormFields withAppSign(FormFields fields) {
    const auto app_id = platform::getAppID();
    if (!app_id.empty()) fields.emplace_back("appid", app_id);
    return withSign(std::move(fields), app_id);
}

WebReply commProcess(const HttpResponse& response) {
    if (response.ok()) return WebReply(response.body);
    // A nonzero transport error is shown in preference to the status.
    pop::message(LANG("HTTP_ERROR", {{"code", response.error ? response.error : response.status}}));
    return {};
}

void showRefusal(const WebReply& reply) {
    if (!reply.text()) return;
    // An ok reply that ends up here did not give its caller what it needed, so its `msg` would
    // explain nothing.
    pop::message(reply.ok() || reply.msg().empty() ? LANG("HTTP_BAD_REPLY") : reply.msg());
}

HttpClient& client() {
    return director().service<HttpClient>();
}

}  // namespace korvane::helper::http
