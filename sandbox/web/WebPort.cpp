#include "sandbox/web/WebPort.h"

#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include <httplib.h>

#include "engine/base/Error.h"
#include "sandbox/server/GamePort.h"

namespace sandbox {
namespace {

constexpr std::string_view kApiRoot = "/api/v1/";
constexpr int kUnavailable = 503;
constexpr int kTooLarge = 413;
/// The largest request body: an upload of the longest voice message, in Base64, and room to spare.
constexpr std::size_t kLongestBody = 4'000'000;
/// Connections served at once. Those past them wait to be accepted.
constexpr std::size_t kMostConnections = 64;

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

WebRequest translate(const httplib::Request& request, const std::string& form) {
    auto fields = request.params;
    httplib::detail::parse_query_text(form, fields);
    return {.host = request.get_header_value("Host"),
            .path = request.path.substr(request.path.starts_with(kApiRoot) ? kApiRoot.size() : 0),
            .is_post = request.method == "POST",
            .fields = {fields.begin(), fields.end()}};
}

}  // namespace

struct WebPort::Server {
    Server() {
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
        http.Get(".*", [this](const auto& request, auto& response) { handOver(request, {}, response); });
        // Read here, because the library would refuse a form as long as an error report.
        http.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            std::string form;
            // A body without a length is counted as it comes.
            const bool whole = read([&](const char* bytes, std::size_t count) {
                form.append(bytes, std::min(count, kLongestBody + 1 - form.size()));
                return form.size() <= kLongestBody;
            });
            if (form.size() > kLongestBody) {
                response.status = kTooLarge;
            } else if (whole) {
                handOver(request, form, response);
            }
        });
    }

    void handOver(const httplib::Request& request, const std::string& form, httplib::Response& response) {
        std::future<WebAnswer> coming;
        {
            const std::scoped_lock lock(mutex);
            WebCall call{translate(request, form), request.remote_port};
            coming = call.answer.get_future();
            if (!stopping) calls.push_back(std::move(call));
        }
        try {
            const auto answer = coming.get();
            response.status = answer.status;
            response.set_content(answer.body, answer.content_type);
        } catch (const std::future_error&) {
            response.status = kUnavailable;
        }
    }

    httplib::Server http;
    int listener = -1;
    std::mutex mutex;
    std::vector<WebCall> calls;
    bool stopping = false;
    std::jthread thread;
};

WebPort::WebPort(int wanted_port) : server(std::make_unique<Server>()), port(wanted_port) {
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
