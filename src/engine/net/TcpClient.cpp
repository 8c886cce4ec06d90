/*
 * Drives one TCP connection by polling, with an optional retry after each failure or loss.
 * `startAttempt` makes a fresh `Connection`, `pollAttempt` runs Asio's handlers until they have
 * noted an outcome, and from then on `pollStream` writes and reads the socket directly. Failures
 * and closings that listeners hear of go through `end`, which settles the state and the next retry
 * time before it emits. Replacing or resetting `connection` abandons an attempt, because the
 * handlers hold only weak pointers to it.
 */
#include "engine/net/TcpClient.h"

#include <array>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"

namespace engine {
namespace {

using asio::ip::tcp;

constexpr int kHighestPort = 65535;
constexpr std::size_t kReadChunk = 16 * 1024;

double now() {
    return runtime().clock.monotonic();
}

}  // namespace

struct TcpClient::Io {
    asio::io_context context{1};
};

/// One attempt and the stream that comes of it. Asio's handlers only note results here, so that no listener runs
/// inside Asio and an abandoned attempt has no effect.
struct TcpClient::Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(asio::io_context& context) : resolver(context), socket(context) {}

    // The connection must already be held by a shared_ptr, or `weak_from_this` yields nothing and
    // the results are lost. The cast of the port fits because `connect` has checked its range.
    void open(const std::string& host, int port) {
        asio::error_code not_numeric;
        const auto address = asio::ip::make_address(host, not_numeric);
        if (!not_numeric) return dial({address, static_cast<asio::ip::port_type>(port)});

        // Asio looks the name up on a thread of its own.
        resolver.async_resolve(host, std::to_string(port), [weak = weak_from_this()](auto error, auto results) {
            const auto self = weak.lock();
            if (!self) return;
            if (error || results.empty()) {
                self->outcome = error ? error : asio::error::host_not_found;
            } else {
                // Only the first address found is dialled. `dialled_at` is set there, so the
                // look-up does not count towards the connect timeout.
                self->dial(*results.begin());
            }
        });
    }

    void dial(const tcp::endpoint& endpoint) {
        dialled_at = now();
        traffic.remote_port = endpoint.port();
        socket.async_connect(endpoint, [weak = weak_from_this()](asio::error_code error) {
            if (const auto self = weak.lock()) self->outcome = error ? error : self->prepareStream();
        });
    }

    asio::error_code prepareStream() {
        asio::error_code error;
        // Without this, reads and writes would wait for the peer and stall the poll instead of
        // returning `would_block`.
        socket.non_blocking(true, error);
        if (!error) socket.set_option(tcp::no_delay(true), error);
        if (!error) traffic.local_port = socket.local_endpoint(error).port();
        return error;
    }

    /// A broken connection shows in the next read, so errors need no handling here.
    void flush() {
        // If the system takes 6 of 10 bytes and then reports `would_block`, the other 4 stay in
        // `unsent` for the next flush.
        asio::error_code error;
        while (!unsent.empty() && !error) unsent.erase(0, socket.write_some(asio::buffer(unsent), error));
    }

    /// False when the stream has ended.
    bool readAvailable(std::string& bytes) {
        // Reads until an error comes: `would_block` means that the stream is drained but open,
        // anything else that it is over. `bytes` must come in empty, since its whole size is added
        // to the count.
        std::array<char, kReadChunk> chunk;
        asio::error_code error;
        while (!error) bytes.append(chunk.data(), socket.read_some(asio::buffer(chunk), error));
        traffic.received += bytes.size();
        return error == asio::error::would_block;
    }

    tcp::resolver resolver;
    tcp::socket socket;
    std::optional<double> dialled_at;
    // Empty while the attempt is under way; then an error code, whose zero value means success.
    std::optional<asio::error_code> outcome;
    std::string unsent;
    Traffic traffic;
};

std::string_view nameOf(TcpStatus status) {
    // The names must stay in the order of `TcpStatus`, whose value is the index.
    static constexpr std::array kNames{"connected", "close", "closed", "connect failure"};
    return kNames.at(static_cast<std::size_t>(status));
}

TcpClient::TcpClient(TcpOptions options)
    : Link(options.poll_tick), options(std::move(options)), io(std::make_unique<Io>()) {}

TcpClient::~TcpClient() = default;

void TcpClient::connect(std::string new_host, int new_port, bool with_retry) {
    // Checked before `disconnect`, so a bad port leaves the present connection as it was.
    if (new_port < 1 || new_port > kHighestPort) fail("{}: {} is not a port", options.name, new_port);
    disconnect();
    host = std::move(new_host);
    port = new_port;
    // Must follow `disconnect`, which clears `retry`.
    retry = with_retry;
    startAttempt();
}

void TcpClient::disconnect() {
    // Cleared before `end`, which would otherwise schedule another attempt. An attempt still in
    // progress is dropped without a status.
    retry = false;
    retry_at.reset();
    if (connected) return end(TcpStatus::Closed);
    connection.reset();
}

void TcpClient::drop() {
    if (connected) end(TcpStatus::Closed);
}

void TcpClient::send(std::string_view bytes) {
    if (!connected) fail("{}: cannot send without a connection", options.name);
    connection->traffic.sent += bytes.size();
    connection->unsent += bytes;
    connection->flush();
}

void TcpClient::poll() {
    if (retry_at && now() >= *retry_at) startAttempt();
    if (connected) {
        pollStream();
    } else if (connection) {
        pollAttempt();
    }
}

std::vector<Traffic> TcpClient::traffic() const {
    if (!connection) return {};
    return {connection->traffic};
}

void TcpClient::startAttempt() {
    log::debug("{}: connecting to {}:{}", options.name, host, port);
    retry_at.reset();
    connection = std::make_shared<Connection>(io->context);
    connection->open(host, port);
}

void TcpClient::pollAttempt() {
    // An io_context that has run out of work stops, and `poll` would then do nothing until it is
    // restarted.
    io->context.restart();
    io->context.poll();
    auto& outcome = connection->outcome;
    if (!outcome && connection->dialled_at && now() - *connection->dialled_at >= options.connect_timeout) {
        outcome = asio::error::timed_out;
    }
    if (!outcome) return;
    if (*outcome) {
        log::info("{}: no connection to {}:{}: {}", options.name, host, port, outcome->message());
        return end(TcpStatus::ConnectFailure);
    }
    // Set before the signal, so a listener may send from within it.
    connected = true;
    on_status.emit(TcpStatus::Connected);
}

void TcpClient::pollStream() {
    connection->flush();
    std::string bytes;
    const bool open = connection->readAvailable(bytes);
    // A listener may end this connection, start another, or destroy the client.
    const std::weak_ptr<Connection> polled = connection;
    if (!bytes.empty()) on_data.emit(bytes);
    // Data that arrived just before the end has been delivered by now. If `polled` has expired, a
    // listener has already ended this connection, and `end` would hit its successor or a destroyed
    // client.
    if (!open && !polled.expired()) end(TcpStatus::Closed);
}

// The state is complete before the first signal, so a listener can call `disconnect` to cancel the
// retry just scheduled. That listener may also destroy the client, hence the check before the
// second signal.
void TcpClient::end(TcpStatus status) {
    connection.reset();
    connected = false;
    if (retry) retry_at = now() + options.reconnect_delay;
    const Owner self(this);
    on_status.emit(TcpStatus::Close);
    if (self.alive()) on_status.emit(status);
}

}  // namespace engine
