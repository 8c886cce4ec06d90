/*
 * Runs web requests on one libcurl multi handle without blocking. `send` builds a `Transfer`,
 * which sets up its easy handle and joins the multi handle; each `poll` then moves bytes, notes
 * finished transfers, checks their time limits and calls back. A transfer is over once its
 * `result` is set, whether by libcurl, a failed option, a draft that cannot be opened or a time
 * limit, and `poll` is the place that completes it. Downloads go to a draft file that takes its
 * final name only after a good reply.
 */
#include "engine/net/HttpClient.h"

#include <fstream>

#include <curl/curl.h>

#include "engine/base/Error.h"
#include "engine/base/Runtime.h"

namespace engine {
namespace {

constexpr double kPollTick = 0.01;
constexpr long kMostRedirects = 5;
constexpr long kReceiveBuffer = 256 * 1024;
constexpr const char* kProtocols = "http,https";
// The header gives these codes as bare numbers, without including curl; the build stops if they
// differ from libcurl's.
static_assert(HttpResponse::kTimedOut == CURLE_OPERATION_TIMEDOUT);
static_assert(HttpResponse::kTooLarge == CURLE_FILESIZE_EXCEEDED);

template <auto release>
struct Release {
    void operator()(auto* handle) const { release(handle); }
};

/// A proxy from the environment could not reach this machine's own services.
bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, Release<curl_url_cleanup>> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::unique_ptr<char, Release<curl_free>> held(text);
    const std::string_view host = text;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

// Shared by the client and its transfers, because a transfer still has to leave the multi handle
// when a callback has destroyed the client.
struct HttpClient::Pool {
    Pool() {
        // The static makes the global set-up run once per process, however many clients there are.
        static const auto initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (initialised == CURLE_OK) multi.reset(curl_multi_init());
        if (!multi) fail("libcurl cannot be started");
    }

    std::unique_ptr<CURLM, Release<curl_multi_cleanup>> multi;
};

// One request from its set-up to its callback. libcurl keeps pointers to this object and to its
// request body, so it must stay at one address while the handle is in use.
class HttpClient::Transfer {
public:
    Transfer(std::shared_ptr<Pool> pool, Owner owner, HttpRequest request, Callback on_done)
        : owner(std::move(owner)), pool(std::move(pool)), request(std::move(request)), on_done(std::move(on_done)) {
        if (!easy) fail("libcurl cannot start a request");
        configureConnection();
        configureMessage();
        if (downloads()) openDraft();
        // The parameter `pool` has been moved from, hence `this->pool`. After a failed set-up the
        // transfer never joins, and the next poll completes it with the error already in `result`.
        if (!result) curl_multi_add_handle(this->pool->multi.get(), easy.get());
    }

    ~Transfer() {
        // The handle must leave the multi handle before the members, `easy` among them, are
        // destroyed.
        curl_multi_remove_handle(pool->multi.get(), easy.get());
        std::error_code ignored;
        // A draft that is still open belongs to a request that was abandoned before `complete`, so
        // its partial file goes too.
        if (draft.is_open()) std::filesystem::remove(draftPath(), ignored);
    }

    bool is(const CURL* handle) const { return handle == easy.get(); }

    Traffic traffic() const {
        return {.local_port = std::max(static_cast<int>(info<long>(CURLINFO_LOCAL_PORT)), 0),
                .remote_port = static_cast<int>(info<long>(CURLINFO_PRIMARY_PORT))};
    }

    /// Ends the request when the server has been silent too long, or the whole request has taken too long.
    void checkTime() {
        // Uploaded bytes, header bytes and body bytes all count as a sign of life. With the
        // default limits, a silent server ends the request after 15 seconds and a steady but slow
        // one after 60.
        const auto moved = info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + info<long>(CURLINFO_HEADER_SIZE) + received;
        const double now = runtime().clock.monotonic();
        if (!started_at) started_at = now;
        if (std::exchange(bytes_moved, moved) != moved) heard_at = now;
        const bool late = now - heard_at >= request.timeout || now - *started_at >= request.deadline;
        // A result that is already there is kept, so a request that finished in this same poll is
        // not turned into a timeout.
        if (!result && late) result = CURLE_OPERATION_TIMEDOUT;
    }

    void reportProgress() {
        // The exchange notes the new count as it compares, so a poll without new bytes reports
        // nothing. libcurl gives -1 for an unknown length, which becomes the promised 0.
        if (!request.on_progress || std::exchange(reported, received) == received) return;
        request.on_progress(received, std::max<curl_off_t>(info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0));
    }

    // Needs `result` to be set. A reply with status 404 is no error here: its draft is removed,
    // `error` stays 0 and the caller sees the status.
    void complete() {
        response.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE));
        // When `onBytes` refuses data, libcurl reports a write error; the flag restores the real
        // cause.
        response.error = too_large ? CURLE_FILESIZE_EXCEEDED : result.value();
        if (response.error) response.body.clear();
        // When the request has failed already, `closeDraft` is asked to keep nothing and returns
        // true, so the first error is not overwritten.
        if (downloads() && !closeDraft(response.ok())) response.error = CURLE_WRITE_ERROR;
        if (response.error) response.error_text = curl_easy_strerror(static_cast<CURLcode>(response.error));
        if (on_done) on_done(response);
    }

    const Owner owner;
    std::optional<CURLcode> result;

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // A failed option, such as an address that is too long, ends the request like any other failure.
        if (const auto error = curl_easy_setopt(easy.get(), option, value)) result = error;
    }

    // `Value` must be the exact type that libcurl documents for `what`, long or curl_off_t, since
    // it writes through an untyped pointer. A failed query leaves the zero.
    template <class Value>
    Value info(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(easy.get(), what, &value);
        return value;
    }

    void configureConnection() {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        // Abandoning a request must not wait for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
        // A reply that says beforehand that it is too large is not begun.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.most_bytes));
        if (isLoopback(request.url)) set(CURLOPT_PROXY, "");
        if (!request.trusted_certificates.empty()) set(CURLOPT_CAINFO, request.trusted_certificates.c_str());
    }

    void configureMessage() {
        if (request.form) request.body = encodeForm(*request.form);
        // A form has replaced any body by now. libcurl does not copy these bytes, so
        // `request.body` must not change until the transfer is gone.
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            set(CURLOPT_POSTFIELDS, request.body->data());
            // Otherwise a long body waits for the server's permission.
            request.headers.emplace_back("Expect:");
        }
        // Appending returns the head of the list, so ownership is given up and taken back for each
        // line.
        for (const auto& line : request.headers) headers.reset(curl_slist_append(headers.release(), line.c_str()));
        set(CURLOPT_HTTPHEADER, headers.get());
        if (!request.credentials.empty()) set(CURLOPT_USERPWD, request.credentials.c_str());
        set(CURLOPT_WRITEFUNCTION, &Transfer::onBytes);
        set(CURLOPT_WRITEDATA, this);
    }

    // Returning less than `count` makes libcurl abort the transfer. A body of exactly `most_bytes`
    // passes, and one byte more sets `too_large`. Exceptions must not travel through libcurl's C
    // code, hence noexcept.
    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept {
        auto& self = *static_cast<Transfer*>(transfer);
        self.received += static_cast<std::int64_t>(count);
        if (self.received > self.request.most_bytes) {
            self.too_large = true;
            return 0;
        }
        if (self.downloads()) return self.draft.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
        self.response.body.append(bytes, count);
        return count;
    }

    bool downloads() const { return !request.download_to.empty(); }
    // The draft lies beside its target, "a.bin.part" for "a.bin", so the final rename stays within
    // one directory.
    Path draftPath() const { return request.download_to.string() + ".part"; }

    void openDraft() {
        std::error_code ignored;
        // An error here needs no handling of its own: without the directory, opening the draft
        // fails and sets `result`.
        std::filesystem::create_directories(request.download_to.parent_path(), ignored);
        draft.open(draftPath(), std::ios::binary);
        if (!draft) result = CURLE_WRITE_ERROR;
    }

    /// False when a download that should be kept could not be.
    bool closeDraft(bool keep) {
        std::error_code error;
        // Closing writes out what is still buffered, so `draft` shows a full disk only after this;
        // the rename must come later.
        draft.close();
        if (keep && draft) std::filesystem::rename(draftPath(), request.download_to, error);
        const bool kept = keep && draft && !error;
        if (!kept) std::filesystem::remove(draftPath(), error);
        return kept == keep;
    }

    std::shared_ptr<Pool> pool;
    HttpRequest request;
    Callback on_done;
    HttpResponse response;
    std::ofstream draft;
    std::unique_ptr<curl_slist, Release<curl_slist_free_all>> headers;
    // Declared after `request` and `headers`, and therefore destroyed before them, because the
    // handle points into both.
    std::unique_ptr<CURL, Release<curl_easy_cleanup>> easy{curl_easy_init()};
    std::int64_t received = 0;
    std::int64_t reported = 0;
    bool too_large = false;
    std::optional<double> started_at;
    /// Starts below any count, so that the silence is measured from the first poll.
    std::int64_t bytes_moved = -1;
    double heard_at = 0;
};

HttpClient::HttpClient() : Link(kPollTick), pool(std::make_shared<Pool>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(Owner owner, HttpRequest request, Callback on_done) {
    transfers.push_back(std::make_shared<Transfer>(pool, std::move(owner), std::move(request), std::move(on_done)));
}

void HttpClient::poll() {
    // Dropping a transfer here takes it off the multi handle before any more of its bytes are
    // moved.
    std::erase_if(transfers, [](const auto& transfer) { return !transfer->owner.alive(); });
    if (transfers.empty()) return;

    int count = 0;
    curl_multi_perform(pool->multi.get(), &count);
    while (const auto* message = curl_multi_info_read(pool->multi.get(), &count)) {
        for (const auto& transfer : transfers) {
            if (transfer->is(message->easy_handle)) transfer->result = message->data.result;
        }
    }

    // Callbacks may send further requests or destroy the client.
    const Owner self(this);
    // Iterates over a copy: it keeps each transfer alive through its own callback and is not
    // disturbed when `send` grows the list.
    for (const auto& transfer : std::vector(transfers)) {
        // `self` comes first, and both are asked again after each callback, since any callback may
        // have ended either.
        const auto wanted = [&] { return self.alive() && transfer->owner.alive(); };
        transfer->checkTime();
        if (wanted()) guarded([&] { transfer->reportProgress(); });
        if (!wanted() || !transfer->result) continue;
        // Taken off the list before its callback runs, so that a poll from within the callback
        // cannot complete it a second time.
        std::erase(transfers, transfer);
        guarded([&] { transfer->complete(); });
    }
}

std::vector<Traffic> HttpClient::traffic() const {
    std::vector<Traffic> open;
    for (const auto& transfer : transfers) open.push_back(transfer->traffic());
    return open;
}

}  // namespace engine
