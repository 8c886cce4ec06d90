#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/net/Link.h"
#include "engine/net/Url.h"

namespace engine {

/// A GET, or a POST when it has a form or a body.
struct HttpRequest {
    static constexpr double kUsualDeadline = 60;
    /// What a web service's answer carries: a little JSON.
    static constexpr std::int64_t kMostReplyBytes = 1 << 20;

    /// Only http and https are followed.
    std::string url;
    std::optional<FormFields> form;
    /// Sent as it is, unless there is a form.
    std::optional<std::string> body;
    /// Lines of the form "Name: value".
    std::vector<std::string> headers;
    /// "user:password", for basic authentication.
    std::string credentials;
    /// The file that takes the reply in place of `HttpResponse::body`. It appears only when the reply is `ok`.
    Path download_to;
    /// Called when more has arrived; `total` is 0 when the server does not tell it.
    std::function<void(std::int64_t received, std::int64_t total)> on_progress;
    /// The seconds for which the server may stay silent.
    double timeout = 15;
    /// The seconds that the whole request may take, however steadily the server sends.
    double deadline = kUsualDeadline;
    /// The most bytes that the reply's body may have; past them the request fails, and a download leaves no file.
    std::int64_t most_bytes = kMostReplyBytes;
    /// Certificates to trust in place of the system's.
    Path trusted_certificates;
};

struct HttpResponse {
    static constexpr int kStatusOk = 200;
    static constexpr int kTimedOut = 28;
    static constexpr int kTooLarge = 63;

    bool ok() const { return error == 0 && status == kStatusOk; }

    /// 0 when a whole reply arrived, whatever its status; otherwise libcurl's error code.
    int error = 0;
    std::string error_text;
    int status = 0;
    std::string body;
};

/// Runs any number of web requests side by side.
class HttpClient final : public Link {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;

    /// Calls `on_done` once, in a later poll. When the owner dies first, the request is abandoned.
    void send(Owner owner, HttpRequest request, Callback on_done);

    void poll() override;
    std::vector<Traffic> traffic() const override;

private:
    struct Pool;
    class Transfer;

    std::shared_ptr<Pool> pool;
    std::vector<std::shared_ptr<Transfer>> transfers;
};

}  // namespace engine
