/*
 * Plays the server on the same thread as the client, so nothing here may block: waits go through
 * pollUntil, which moves the client's links between non-blocking attempts on the socket. Received
 * bytes gather in one inbox, and reads take from its front, leaving any surplus for the next read.
 * A test calls listen, then accept, before it reads or writes.
 */
#include "tests/support/net/RawServer.h"

#include <array>
#include <cerrno>
#include <utility>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "tests/support/net/Polling.h"

namespace support {

struct RawServer::Sockets {
    ~Sockets() {
        ::close(peer);
        ::close(listener);
    }

    /// False when the client has closed the connection.
    bool receive() {
        std::array<char, 65536> chunk;
        const auto count = ::recv(peer, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (count > 0) inbox.append(chunk.data(), count);
        // EAGAIN means only that nothing has come yet; a count of 0 is the client's orderly close.
        return count > 0 || (count < 0 && errno == EAGAIN);
    }

    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int peer = -1;
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::string inbox;
};

// The address starts with port 0, so bind picks a free one and getsockname writes it back for
// port() to read.
RawServer::RawServer() : sockets(std::make_unique<Sockets>()) {
    auto* address = reinterpret_cast<sockaddr*>(&sockets->address);
    socklen_t size = sizeof sockets->address;
    if (::bind(sockets->listener, address, size) != 0 || ::getsockname(sockets->listener, address, &size) != 0) {
        engine::fail("there is no free loopback port");
    }
}

RawServer::~RawServer() = default;

int RawServer::port() const {
    return ntohs(sockets->address.sin_port);
}

void RawServer::listen(int backlog) {
    if (::listen(sockets->listener, backlog) != 0) engine::fail("cannot listen on port {}", port());
}

bool RawServer::hasCaller() {
    pollfd watched{.fd = sockets->listener, .events = POLLIN};
    return ::poll(&watched, 1, 0) > 0;
}

void RawServer::accept() {
    // The old connection is dropped only once a new caller waits, and its unread bytes go with it.
    pollUntil("a connection", [&] { return hasCaller(); });
    hangUp();
    sockets->peer = ::accept(sockets->listener, nullptr, nullptr);
}

std::string RawServer::read(std::size_t count) {
    auto& inbox = sockets->inbox;
    // A close ends the wait early: asked for 10 bytes when only 4 came, this returns 4.
    pollUntil("bytes from the client", [&] { return inbox.size() >= count || !sockets->receive(); });
    auto bytes = inbox.substr(0, count);
    inbox.erase(0, count);
    return bytes;
}

std::string RawServer::readThrough(std::string_view ending) {
    pollUntil(ending, [&] { return sockets->inbox.find(ending) != std::string::npos || !sockets->receive(); });
    // An ending of 2 bytes found at 3 makes this take 5; what follows stays in the inbox.
    return read(sockets->inbox.find(ending) + ending.size());
}

std::string RawServer::readToEnd() {
    // No inbox reaches this size, so only the close ends the wait.
    return read(std::string::npos);
}

void RawServer::write(std::string_view bytes) {
    pollUntil("room to write", [&] {
        const auto count = ::send(sockets->peer, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) bytes.remove_prefix(count);
        return bytes.empty();
    });
}

std::size_t RawServer::offer(std::string_view bytes) {
    const auto size = bytes.size();
    bool closed = false;
    pollUntil("room to write or a closed connection", [&] {
        const auto count = ::send(sockets->peer, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) bytes.remove_prefix(count);
        // A full send buffer is no close, so the offer goes on as the client drains it.
        closed = count < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
        return bytes.empty() || closed;
    });
    // Offered 100 bytes with 30 left over, this gives 70, the number the socket took.
    return size - bytes.size();
}

void RawServer::hangUp() {
    ::close(std::exchange(sockets->peer, -1));
    sockets->inbox.clear();
}

}  // namespace support
