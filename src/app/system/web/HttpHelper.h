#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/system/web/WebReply.h"
#include "engine/net/Url.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

namespace korvane {

/// A GET, or a POST when it has a form or a body. Names and values are percent-encoded on their way.
struct WebOptions {
    FormFields query;
    std::optional<FormFields> form;
    /// Sent only when there is no form.
    std::optional<std::string> body;
    /// Lines of the form "Name: value".
    std::vector<std::string> headers;
    /// "user:password", for basic authentication.
    std::string credentials;
    /// The path is a whole address, outside the web service.
    bool whole_url = false;
};

using WebCallback = std::function<void(const WebReply&)>;

}  // namespace korvane

/// The client of the web service. A request ends, without its callback, when its owner does.
namespace korvane::helper::http {

/// Calls back once. A request that fails shows `HTTP_ERROR`, and so does each host that could not be reached before it.
///
///     getURL(this, url::GET_ZONE_STATUS, handler(this, &Login::onZone), {.query = withSign({{"zone", "3"}})});
void getURL(Owner owner, std::string path, WebCallback callback, WebOptions options = {});

/// Gives the first host, from position `start` on, that answers the probe; without any, the first of all.
void getDomain(Owner owner, std::function<void(const std::string& host)> callback, std::size_t start = 1);

/// `timestamp` is in milliseconds.
std::string makeSign(std::int64_t timestamp, std::string_view app_id = {});
/// The fields with `channel`, `timestamp` and `sign` added.
FormFields withSign(FormFields fields, std::string_view app_id = {});
/// The same over the host's application id, which is added as `appid` where there is one.
FormFields withAppSign(FormFields fields);

/// The reply in a response. When there is none, the player is told.
WebReply commProcess(const HttpResponse& response);
/// Tells the player why a reply is of no use: its `msg`, or that it cannot be read. A failed request has done so.
void showRefusal(const WebReply& reply);

/// For downloads.
HttpClient& client();

}  // namespace korvane::helper::http
