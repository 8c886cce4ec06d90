#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/net/Link.h"

namespace engine {

enum class TcpStatus {
    Connected,
    /// The socket was closed; `Closed` or `ConnectFailure` follows.
    Close,
    /// An established connection has ended.
    Closed,
    ConnectFailure,
};

std::string_view nameOf(TcpStatus status);

struct TcpOptions {
    /// Shown in the log.
    std::string name = "Tcp";
    double poll_tick = 0.01;
    double reconnect_delay = 1;
    /// Counted from the moment at which the host's address is known.
    double connect_timeout = 1;
};

/// One TCP connection that can restore itself. Listeners may call any of its methods.
class TcpClient final : public Link {
public:
    explicit TcpClient(TcpOptions options = {});
    ~TcpClient() override;

    /// Ends what was going on and starts an attempt. With `retry`, every failure or drop leads to another.
    void connect(std::string host, int port, bool retry = true);
    /// Ends the connection, the attempt in progress and all retries.
    void disconnect();
    /// Ends an established connection as if the peer had, so that a retry follows.
    void drop();
    bool isConnected() const { return connected; }

    /// What the system does not take at once follows in later polls. Throws when not connected.
    void send(std::string_view bytes);

    void poll() override;
    std::vector<Traffic> traffic() const override;

    Signal<TcpStatus> on_status;
    /// All bytes that one poll found.
    Signal<std::string_view> on_data;

private:
    struct Io;
    struct Connection;

    void startAttempt();
    void pollAttempt();
    void pollStream();
    void end(TcpStatus status);

    TcpOptions options;
    std::unique_ptr<Io> io;
    std::shared_ptr<Connection> connection;
    std::string host;
    int port = 0;
    bool retry = false;
    bool connected = false;
    std::optional<double> retry_at;
};

}  // namespace engine
