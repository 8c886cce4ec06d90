#pragma once

#include <future>
#include <memory>
#include <vector>

#include "sandbox/web/WebRequest.h"

namespace sandbox {

/// A request whose connection waits until the answer is set, or the call is destroyed.
struct WebCall {
    WebRequest request;
    int client_port = 0;
    std::promise<WebAnswer> answer;
};

/// The loopback port of the web service. Its threads only carry requests to the main thread and answers back.
class WebPort {
public:
    /// 0 picks a free port. Throws when the port is taken.
    explicit WebPort(int port);
    /// Waits for its threads, so every call that was taken must have been answered or destroyed.
    ~WebPort();

    int number() const { return port; }
    std::vector<WebCall> takeCalls();

private:
    struct Server;

    std::unique_ptr<Server> server;
    int port;
};

}  // namespace sandbox
