/*
 * Carries the game's bytes over non-blocking TCP, with asio kept out of the header.
 * GamePort::accept wraps a waiting connection in a Stream, whose owner calls read for what has
 * arrived, appends answers to `unsent` and calls flush to send them. A Stream keeps a socket error
 * as `broken` instead of throwing it, and read and flush then do nothing.
 */
#include "sandbox/server/GamePort.h"

#include <algorithm>
#include <array>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/base/Error.h"

namespace sandbox {

using asio::ip::tcp;

struct Stream::Socket : tcp::socket {
    using tcp::socket::basic_stream_socket;
};

struct GamePort::Acceptor {
    // Declared before the listener, which is built on it. Accepted sockets use it as well, so the
    // streams must go before their GamePort.
    asio::io_context context{1};
    tcp::acceptor listener{context};
};

Stream::Stream(std::unique_ptr<Socket> accepted) : socket(std::move(accepted)) {
    asio::error_code error;
    socket->non_blocking(true, error);
    if (!error) socket->set_option(tcp::no_delay(true), error);
    // The counts are the client's, so its local port is our remote one, and what we read is what
    // it sent.
    if (!error) client.local_port = socket->remote_endpoint(error).port();
    if (!error) client.remote_port = socket->local_endpoint(error).port();
    if (!error) loopback = socket->local_endpoint(error).address().is_loopback();
    broken = static_cast<bool>(error);
}

Stream::~Stream() = default;

std::string Stream::read(std::size_t most) {
    std::string bytes;
    if (broken) return bytes;
    std::array<char, 4096> chunk;
    asio::error_code error;
    while (!error && bytes.size() < most) {
        const auto wanted = std::min(chunk.size(), most - bytes.size());
        bytes.append(chunk.data(), socket->read_some(asio::buffer(chunk.data(), wanted), error));
    }
    // Running out of bytes is no failure, but the end of the stream is; bytes read before it are
    // still returned.
    broken = error && error != asio::error::would_block;
    client.sent += bytes.size();
    return bytes;
}

void Stream::flush() {
    if (broken || unsent.empty()) return;
    // A broken connection shows in the next read.
    asio::error_code ignored;
    // With 10 bytes unsent and a piece of 4, three flushes send at most 4, 4 and 2.
    const auto written = socket->write_some(asio::buffer(unsent, piece > 0 ? piece : unsent.size()), ignored);
    unsent.erase(0, written);
    client.received += written;
    if (unsent.empty()) piece = 0;
}

engine::Traffic Stream::clientView() const {
    auto view = client;
    view.received += unsent.size();
    return view;
}

GamePort::GamePort(int wanted_port) : acceptor(std::make_unique<Acceptor>()), port(wanted_port) {
    setOpen(true);
}

GamePort::~GamePort() = default;

void GamePort::setOpen(bool open) {
    auto& listener = acceptor->listener;
    try {
        listener.close();
        listener.open(tcp::v4());
        listener.set_option(tcp::acceptor::reuse_address(true));
        listener.non_blocking(true);
        listener.bind({asio::ip::make_address(kLoopback), static_cast<asio::ip::port_type>(port)});
        // Keeps the number the system chose for 0, so that a later call binds the same port.
        port = listener.local_endpoint().port();
        // Bound without listening, the port stays taken while connections are refused.
        if (open) listener.listen();
    } catch (const asio::system_error& error) {
        engine::fail("the game port {} cannot be opened: {}", port, error.code().message());
    }
}

std::unique_ptr<Stream> GamePort::accept() {
    auto socket = std::make_unique<Stream::Socket>(acceptor->context);
    asio::error_code nobody;
    acceptor->listener.accept(*socket, nobody);
    // Any error gives null, be it an empty queue or a port that is not listening.
    return nobody ? nullptr : std::make_unique<Stream>(std::move(socket));
}

}  // namespace sandbox
