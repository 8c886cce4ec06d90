#include "sandbox/web/WebPort.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <httplib.h>
#include <malloc.h>
#include <poll.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "sandbox/server/GamePort.h"

namespace sandbox {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view kApiRoot = "/api/v1/";
constexpr int kUnavailable = 503;
constexpr int kTooLarge = 413;
/// The largest request body: an upload of the longest voice message, in Base64, and room to spare.
constexpr std::size_t kLongestBody = 4'000'000;
/// Connections served at once. Those past them wait to be accepted, each of them at most a deadline.
constexpr std::size_t kMostConnections = 256;
/// A body is kept twice while it is read: as it came, and decoded.
constexpr std::size_t kCopiesOfABody = 2;
/// So much of each body needs no room, so that a small one never waits: the connections bound what all of them hold.
constexpr std::size_t kSmallBody = 16 * 1024;
constexpr std::size_t kReadAhead = 4096;
/// From this size on, memory comes straight from the system and goes back to it when freed.
constexpr int kMappedFrom = 256 * 1024;
constexpr int kHexBase = 16;
/// How long, and how much, a connection still takes in after its answer before it closes.
constexpr std::chrono::milliseconds kLinger{1000};
constexpr std::size_t kLingerBytes = 2 * kLongestBody;

/// A thread for each connection, so that no number of unanswered requests holds up another; past
/// `kMostConnections`, the next is taken once one of them has ended.
class ThreadEach final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        const auto ended = [](const auto& each) {
            return each.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        tasks.remove_if(ended);
        while (tasks.size() >= kMostConnections) {
            tasks.front().wait_for(std::chrono::milliseconds(10));
            tasks.remove_if(ended);
        }
        tasks.push_back(std::async(std::launch::async, std::move(task)));
    }
    void shutdown() override { tasks.clear(); }

private:
    std::list<std::future<void>> tasks;
};

/// A connection that ends at its deadline, however the client trickles its bytes. The answer has a deadline of its
/// own, from its first byte.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, std::chrono::milliseconds deadline)
        : descriptor(socket), allowed(deadline), read_until(SteadyClock::now() + deadline) {}

    bool is_readable() const override { return buffered < filled || ready(POLLIN, read_until); }
    bool is_writable() const override { return ready(POLLOUT, writeDeadline()); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (buffered == filled) {
            if (!ready(POLLIN, read_until)) return -1;
            const auto got = ::recv(descriptor, ahead.data(), ahead.size(), 0);
            if (got <= 0) return got;
            buffered = 0;
            filled = static_cast<std::size_t>(got);
        }
        const auto count = std::min(size, filled - buffered);
        std::copy_n(ahead.data() + buffered, count, bytes);
        buffered += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!ready(POLLOUT, writeDeadline())) return -1;
        return ::send(descriptor, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(::getsockname, ip, port); }
    socket_t socket() const override { return descriptor; }

    SteadyClock::time_point readDeadline() const { return read_until; }

private:
    /// From the first byte of the answer, or of "100 Continue".
    SteadyClock::time_point writeDeadline() const {
        if (!write_until) write_until = SteadyClock::now() + allowed;
        return *write_until;
    }

    /// Whether the socket is ready before the deadline.
    bool ready(short event, SteadyClock::time_point until) const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - SteadyClock::now()).count();
        if (left <= 0) return false;
        pollfd watched{descriptor, event, 0};
        return ::poll(&watched, 1, static_cast<int>(left)) > 0 && (watched.revents & (event | POLLHUP | POLLERR));
    }

    void addressOf(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (ask(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        std::array<char, INET_ADDRSTRLEN> text{};
        ip = ::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) ? text.data() : "";
        port = ntohs(address.sin_port);
    }

    int descriptor;
    std::chrono::milliseconds allowed;
    SteadyClock::time_point read_until;
    mutable std::optional<SteadyClock::time_point> write_until;
    std::array<char, kReadAhead> ahead{};
    std::size_t buffered = 0;
    std::size_t filled = 0;
};

/// The room that the bodies in flight share, as their bytes arrive. A body waits for room until its connection's
/// deadline; the one that holds the most never waits, so that bodies that have each taken part of the room cannot
/// hold one another up, and the room is exceeded by one body at most.
class BodyRoom {
public:
    BodyRoom(std::size_t size, std::size_t share) : size(size), share(share) {}

    /// A body's place in the room, from its first byte until it has been answered.
    class Claim {
    public:
        Claim(BodyRoom& room, std::string address) : room(room), address(std::move(address)), ticket(room.enter()) {}
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        ~Claim() { room.leave(ticket, address); }

        /// Holds room for `total` bytes in all, or says that the deadline came first.
        bool holdUpTo(std::size_t total, SteadyClock::time_point deadline) {
            return room.take(ticket, address, total, deadline);
        }

    private:
        BodyRoom& room;
        const std::string address;
        const std::uint64_t ticket;
    };

private:
    std::uint64_t enter() {
        const std::scoped_lock lock(mutex);
        held[++last_ticket] = 0;
        return last_ticket;
    }

    bool take(std::uint64_t ticket, const std::string& address, std::size_t total, SteadyClock::time_point deadline) {
        std::unique_lock lock(mutex);
        auto& mine = held.at(ticket);
        if (total <= mine) return true;
        const auto more = total - mine;
        const auto fits = [&] {
            const auto most = std::ranges::max_element(held, {}, [](const auto& body) { return body.second; });
            return most->first == ticket || (used + more <= size && by_address[address] + more <= share);
        };
        if (!freed.wait_until(lock, deadline, fits)) return false;
        mine = total;
        used += more;
        by_address[address] += more;
        return true;
    }

    void leave(std::uint64_t ticket, const std::string& address) {
        {
            const std::scoped_lock lock(mutex);
            const auto mine = held.extract(ticket).mapped();
            used -= mine;
            if ((by_address[address] -= mine) == 0) by_address.erase(address);
        }
        freed.notify_all();
    }

    const std::size_t size;
    const std::size_t share;
    std::size_t used = 0;
    std::map<std::string, std::size_t> by_address;
    /// By body, oldest first.
    std::map<std::uint64_t, std::size_t> held;
    std::uint64_t last_ticket = 0;
    std::mutex mutex;
    std::condition_variable freed;
};

/// The connections of each address that are being served.
class AddressShares {
public:
    explicit AddressShares(std::size_t most) : most(most) {}

    bool enter(const std::string& address) {
        const std::scoped_lock lock(mutex);
        auto& count = counts[address];
        if (count >= most) return false;
        ++count;
        return true;
    }

    void leave(const std::string& address) {
        const std::scoped_lock lock(mutex);
        if (--counts[address] == 0) counts.erase(address);
    }

private:
    const std::size_t most;
    std::map<std::string, std::size_t> counts;
    std::mutex mutex;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "+" is a space and "%XX" a byte; anything else stands for itself.
std::string decodeFormText(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * kHexBase + low);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

/// Into the fields of the query string: the first of a name stands.
void addForm(std::map<std::string, std::string>& fields, std::string_view form) {
    for (const auto pair : engine::split(form, '&')) {
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        const auto name = pair.substr(0, equals);
        fields.try_emplace(decodeFormText(name),
                           equals == pair.npos ? std::string() : decodeFormText(pair.substr(equals + 1)));
    }
}

bool isLoopback(std::string_view address) {
    return address.starts_with("127.") || address == "::1";
}

WebRequest translate(const httplib::Request& request, std::string_view form) {
    WebRequest translated{.host = request.get_header_value("Host"),
                          .path = request.path.substr(request.path.starts_with(kApiRoot) ? kApiRoot.size() : 0),
                          .is_post = request.method == "POST",
                          .on_loopback = isLoopback(request.local_addr),
                          .fields = {request.params.begin(), request.params.end()}};
    addForm(translated.fields, form);
    return translated;
}

thread_local SteadyClock::time_point connection_deadline;

/// Ends the answer and drops what the peer still sends, for a short while: closing with a refused body's bytes unread
/// would reset the connection, and the peer could lose the answer before it reads it.
void closeAfterTheAnswer(socket_t socket) {
    ::shutdown(socket, SHUT_WR);
    const auto until = SteadyClock::now() + kLinger;
    std::array<char, kReadAhead> sink{};
    for (std::size_t dropped = 0; dropped < kLingerBytes;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now());
        pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        const auto count = ::recv(socket, sink.data(), sink.size(), 0);
        if (count <= 0) break;
        dropped += static_cast<std::size_t>(count);
    }
    ::close(socket);
}

/// Each connection reads its request, and writes its answer, within its deadlines; one address is served only so many
/// connections at once, so that it cannot hold out the others.
class DeadlineServer final : public httplib::Server {
public:
    explicit DeadlineServer(const WebPortLimits& limits)
        : deadline(limits.deadline), shares(limits.connections_per_address) {}

private:
    bool process_and_close_socket(socket_t socket) override {
        DeadlineStream stream(socket, deadline);
        std::string address;
        int port = 0;
        stream.get_remote_ip_and_port(address, port);
        bool served = false;
        if (shares.enter(address)) {
            connection_deadline = stream.readDeadline();
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
            // Still within its address's share, so that lingering peers cannot crowd the others out.
            closeAfterTheAnswer(socket);
            shares.leave(address);
            return served;
        }
        // One past its address's share goes at once: lingering would hold its place from the others.
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    std::chrono::milliseconds deadline;
    AddressShares shares;
};

}  // namespace

struct WebPort::Server {
    explicit Server(const WebPortLimits& limits)
        : http(limits), room(limits.bytes_in_flight, limits.bytes_per_address) {
        // Else the allocator raises that size as large blocks are freed, and every connection's thread would keep
        // the last bodies that it read long after they went.
        ::mallopt(M_MMAP_THRESHOLD, kMappedFrom);
        http.new_task_queue = [] { return std::make_unique<ThreadEach>().release(); };
        http.set_keep_alive_max_count(1);
        http.set_payload_max_length(kLongestBody);
        http.set_tcp_nodelay(true);
        // The library's default would let a second sandbox share the port unnoticed.
        http.set_socket_options([this](int descriptor) {
            const int yes = 1;
            ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            listener = descriptor;
        });
        http.Get(".*", [this](const auto& request, auto& response) {
            handOver(translate(request, {}), request.remote_port, response);
        });
        // Read here, once, because the library would refuse a form as long as an error report, and copy it.
        http.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            // A body that says that it is too long is refused unread; any other is counted as it comes.
            const auto length = engine::parseNumber<std::size_t>(request.get_header_value("Content-Length"));
            if (length && *length > kLongestBody) {
                response.status = kTooLarge;
                return;
            }
            BodyRoom::Claim claim(room, request.remote_addr);
            bool has_room = true;
            std::string form;
            const bool whole = read([&](const char* bytes, std::size_t count) {
                count = std::min(count, kLongestBody + 1 - form.size());
                const auto total = form.size() + count;
                has_room =
                    claim.holdUpTo(kCopiesOfABody * (total > kSmallBody ? total - kSmallBody : 0), connection_deadline);
                if (has_room) form.append(bytes, count);
                return has_room && form.size() <= kLongestBody;
            });
            if (!has_room) {
                response.status = kUnavailable;
            } else if (form.size() > kLongestBody) {
                response.status = kTooLarge;
            } else if (whole) {
                auto call = translate(request, form);
                std::string().swap(form);
                handOver(std::move(call), request.remote_port, response);
            }
        });
    }

    void handOver(WebRequest request, int client_port, httplib::Response& response) {
        std::future<WebAnswer> coming;
        {
            const std::scoped_lock lock(mutex);
            WebCall call{std::move(request), client_port};
            coming = call.answer.get_future();
            if (!stopping) calls.push_back(std::move(call));
        }
        try {
            auto answer = coming.get();
            response.status = answer.status;
            response.body = std::move(answer.body);
            response.set_header("Content-Type", answer.content_type);
        } catch (const std::future_error&) {
            response.status = kUnavailable;
        }
    }

    DeadlineServer http;
    BodyRoom room;
    int listener = -1;
    std::mutex mutex;
    std::vector<WebCall> calls;
    bool stopping = false;
    std::jthread thread;
};

WebPort::WebPort(int wanted_port, WebPortLimits limits) : server(std::make_unique<Server>(limits)), port(wanted_port) {
    auto& http = server->http;
    if (port == 0) port = http.bind_to_any_port(kLoopback);
    if (port <= 0 || (wanted_port != 0 && !http.bind_to_port(kLoopback, port))) {
        engine::fail("the web port {} cannot be opened", wanted_port);
    }
    // With the library's short backlog, a burst of requests would wait for the system to try again.
    ::listen(server->listener, SOMAXCONN);
    server->thread = std::jthread([&http] { http.listen_after_bind(); });
}

WebPort::~WebPort() {
    {
        const std::scoped_lock lock(server->mutex);
        server->stopping = true;
        server->calls.clear();
    }
    // A server that has not begun to run would miss the stop.
    while (!server->http.is_running()) std::this_thread::yield();
    server->http.stop();
}

std::vector<WebCall> WebPort::takeCalls() {
    const std::scoped_lock lock(server->mutex);
    return std::exchange(server->calls, {});
}

}  // namespace sandbox
