/*
 * Wraps one blocking TCP socket, owned from construction to destruction, for tests that decide
 * when bytes go out and when they are taken in. The constructor binds the source address before it
 * connects, so the server sees the client come from there. Of the readers, closedWithin only peeks
 * and leaves the bytes in place, while answer and arrived take away what they return.
 */
#include "tests/support/net/RawClient.h"

#include <array>
#include <string>
#include <utility>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {
namespace {

/// Far beyond what any of these waits takes, so that a loaded machine does not fail them.
constexpr std::chrono::milliseconds kPatience{20'000};

sockaddr_in addressOf(const std::string& ip, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
    return address;
}

}  // namespace

RawClient::RawClient(int port, std::string_view from) : descriptor(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system choose the source port, so several clients can share one address.
    const auto local = addressOf(std::string(from), 0);
    const auto remote = addressOf("127.0.0.1", port);
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(descriptor, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
        ADD_FAILURE() << "no connection from " << from;
    }
}

// The -1 left behind tells the other's destructor that it no longer owns a socket.
RawClient::RawClient(RawClient&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

RawClient::~RawClient() {
    if (descriptor >= 0) ::close(descriptor);
}

bool RawClient::send(std::string_view bytes) const {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // whole test process; here it returns false.
        const auto sent = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool RawClient::closedWithin(std::chrono::milliseconds wait) const {
    pollfd watched{descriptor, POLLIN, 0};
    if (::poll(&watched, 1, static_cast<int>(wait.count())) <= 0) return false;
    char byte = 0;
    // Unread bytes hide a close: with 5 waiting ahead of it, the peek returns 1 and the result is
    // false.
    return ::recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

std::string RawClient::answer() const {
    std::string text;
    std::array<char, 4096> bytes{};
    pollfd watched{descriptor, POLLIN, 0};
    // The patience starts afresh with each chunk, so it limits the silence between chunks and not
    // the whole answer.
    while (::poll(&watched, 1, static_cast<int>(kPatience.count())) > 0) {
        const auto got = ::recv(descriptor, bytes.data(), bytes.size(), 0);
        if (got <= 0) break;
        text.append(bytes.data(), static_cast<std::size_t>(got));
    }
    return text;
}

std::string RawClient::arrived() const {
    std::string text;
    std::array<char, 4096> bytes{};
    for (;;) {
        const auto got = ::recv(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (got <= 0) break;
        text.append(bytes.data(), static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace support
