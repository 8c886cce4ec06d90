#pragma once

#include <chrono>
#include <cstddef>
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

/// What a client may take of the web port, so that a slow or greedy one cannot hold the others out.
struct WebPortLimits {
    /// From the connection to the whole request read, and again from the first byte of the answer to its last.
    std::chrono::milliseconds deadline{15'000};
    /// Of the bodies that are being read or wait for their answer, all together, and those of one address.
    std::size_t bytes_in_flight = 64'000'000;
    std::size_t bytes_per_address = 16'000'000;
    /// The connections of one address served at once; past them, a new one is closed at once.
    std::size_t connections_per_address = 64;
};

/// The loopback port of the web service. Its threads only carry requests to the main thread and answers back.
class WebPort {
public:
    /// 0 picks a free port. Throws when the port is taken.
    explicit WebPort(int port, WebPortLimits limits = {});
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
