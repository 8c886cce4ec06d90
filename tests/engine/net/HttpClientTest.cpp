/*
 * Runs the HTTP client against a server that the test scripts byte by byte, and against a real
 * HTTPS server at the end. Usually arrive() starts a request and returns its head as the server
 * saw it, the test writes a reply, and await() polls until the callback has stored the response.
 * The order matters, since the server must listen before the request goes out. Time limits are
 * checked with wait() just before and just after the moment they should strike.
 */
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>

#include "engine/net/HttpClient.h"
#include "tests/support/base/RuntimeTest.h"
#include "tests/support/net/Polling.h"
#include "tests/support/net/RawServer.h"

namespace engine {
namespace {

using support::pollUntil;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

class HttpClientTest : public support::RuntimeTest {
protected:
    // The length is stated separately from the body, so that a test can promise more bytes than it
    // sends.
    static std::string head(int status, std::size_t length) {
        return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", status, length);
    }

    void send(HttpRequest request) {
        // Clears the previous result, otherwise await() would return at once with an old response.
        response.reset();
        client.send(owner.get(), std::move(request), [this](const HttpResponse& result) { response = result; });
    }

    /// Sends a request to `server` and returns its head as it arrives there.
    std::string arrive(HttpRequest request) {
        // Listening comes first because the address needs the port and the request needs somebody
        // to answer it. What the caller put into url becomes the path.
        server.listen();
        request.url = fmt::format("http://127.0.0.1:{}/{}", server.port(), request.url);
        send(std::move(request));
        server.accept();
        return server.readThrough("\r\n\r\n");
    }

    HttpResponse await() {
        pollUntil("the response", [&] { return response.has_value(); });
        return *response;
    }

    support::RawServer server;
    HttpClient client;
    std::unique_ptr<Object> owner = std::make_unique<Object>();
    std::optional<HttpResponse> response;
};

TEST_F(HttpClientTest, SendsEachKindOfRequest) {
    using namespace std::string_literals;
    // No case names a method: a form or a body makes the request a POST, even an empty form, and a
    // form takes precedence over a body. The s suffix keeps the zero byte in the last body, which
    // a plain literal would cut off there.
    const struct {
        HttpRequest request;
        testing::Matcher<std::string> head;
        std::string body;
    } cases[] = {
        {{.url = "a?b=" + percentEncode("x&y= /é")}, StartsWith("GET /a?b=x%26y%3D%20%2F%C3%A9 "), ""},
        {{.form = FormFields{{"a b", "1+2"}, {"c", ""}}, .body = "unused"},
         AllOf(StartsWith("POST"), HasSubstr("x-www-form-urlencoded")),
         "a%20b=1%2B2&c="},
        {{.form = FormFields{}}, AllOf(StartsWith("POST"), HasSubstr("Content-Length: 0")), ""},
        {{.body = "a\0b"s, .headers = {"Accept: text/x"}, .credentials = "user:pw"},
         AllOf(StartsWith("POST"), HasSubstr("\r\nAccept: text/x\r\n"), HasSubstr("Basic dXNlcjpwdw==")),
         "a\0b"s},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(arrive(each.request), each.head);
        EXPECT_EQ(server.read(each.body.size()), each.body);
        server.write(head(200, 2) + "hi");
        EXPECT_TRUE(await().ok());
        EXPECT_EQ(response->body, "hi");
    }
}

TEST_F(HttpClientTest, FailuresArriveInALaterPollAndNoLocalFileIsRead) {
    const auto secret = "file://" + folder.write("secret", "x").string();
    // Nobody listens on the port of the first address, the second names a file that exists and
    // could be read, and the third is empty.
    for (const auto& url : {fmt::format("http://127.0.0.1:{}/", server.port()), secret, std::string()}) {
        send({.url = url});
        // Even a failure known at once must not call back from within send(), where the caller may
        // not be ready for it.
        EXPECT_FALSE(response);
        EXPECT_NE(await().error, 0) << url;
        EXPECT_EQ(response->body, "");
    }
}

TEST_F(HttpClientTest, OnlySilenceCountsTowardsTheTimeOut) {
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    arrive({.on_progress = [&](auto received, auto total) { progress.emplace_back(received, total); }, .timeout = 5});
    wait(4);
    server.write(head(200, 10) + "abc");
    pollUntil("progress", [&] { return !progress.empty(); });
    EXPECT_THAT(progress, testing::ElementsAre(std::pair(3, 10)));
    // By now 8.9 seconds have passed since the request, more than the 5 allowed, but only 4.9
    // since the last bytes. The next 0.2 make the silence 5.1 and end it.
    wait(4.9);
    EXPECT_FALSE(response);
    wait(0.2);
    // value() instead of await(): the response must be there already, and value() throws if it is
    // not.
    EXPECT_EQ(response.value().error, HttpResponse::kTimedOut);
}

TEST_F(HttpClientTest, AStreamThatNeverEndsIsCutAtTheDeadline) {
    arrive({.timeout = 5, .deadline = 12});
    // Without a Content-Length the body ends only when the connection closes, which the server
    // never does here.
    server.write("HTTP/1.1 200 X\r\nConnection: close\r\n\r\n");
    // A byte every second keeps the silence far below 5, so only the deadline can end this:
    // nothing has come after 11 seconds, and the cut is there by 12.1.
    for (int second = 0; second < 11; ++second) {
        server.write("x");
        wait(1);
    }
    EXPECT_FALSE(response);
    wait(1.1);
    EXPECT_EQ(response.value().error, HttpResponse::kTimedOut);
}

TEST_F(HttpClientTest, AReplyPastItsLimitFailsAndLeavesNothing) {
    const auto file = folder.path() / "voice/play_1.wav";
    // The limit has to hold both for a length announced in the head, before any body is kept, and
    // for a body without one, where only counting the bytes can tell.
    const struct {
        HttpRequest request;
        std::string reply;
        const char* what;
    } cases[] = {
        {{.most_bytes = 4}, head(200, 5) + "large", "a reply that says it is too large"},
        {{.most_bytes = 4}, "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + std::string(300'000, 'x'), "an untold one"},
        {{.download_to = file, .most_bytes = 4}, head(200, 5) + "large", "a download"},
        {{.download_to = file, .most_bytes = 1000},
         "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + std::string(300'000, 'x'),
         "an untold download"},
    };
    for (const auto& each : cases) {
        arrive(each.request);
        server.write(each.reply);
        EXPECT_EQ(await().error, HttpResponse::kTooLarge) << each.what;
        server.hangUp();
        EXPECT_EQ(response->body, "") << each.what;
        EXPECT_FALSE(std::filesystem::exists(file)) << each.what;
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".part")) << each.what;
    }
    // The limit is inclusive: four bytes pass where five failed above.
    arrive({.most_bytes = 4});
    server.write(head(200, 4) + "just");
    EXPECT_EQ(await().body, "just");
}

TEST_F(HttpClientTest, ADownloadAppearsOnlyWhenItIsWholeAndGood) {
    const auto file = folder.path() / "packages/1.zip";
    // One reply is complete but has a failing status, the other promises ten bytes and breaks off
    // after four.
    for (const auto& bad_reply : {head(404, 4) + "gone", head(200, 10) + "half"}) {
        arrive({.download_to = file});
        server.write(bad_reply);
        server.hangUp();
        EXPECT_FALSE(await().ok());
        // An empty folder rules out a partial file under any name. is_empty() throws if the folder
        // does not exist, so the client must have created it.
        EXPECT_TRUE(std::filesystem::is_empty(file.parent_path()));
    }
    arrive({.download_to = file});
    server.write(head(200, 5) + "whole");
    EXPECT_TRUE(await().ok());
    EXPECT_EQ(readFile(file), "whole");

    // The target would lie below a regular file, so it cannot be created. The error has to be
    // about writing, whether or not anything answers at that address.
    send({.url = "http://127.0.0.1/", .download_to = file / "below-a-file"});
    EXPECT_THAT(await().error_text, HasSubstr("writing"));
}

TEST_F(HttpClientTest, ADeadOwnerHearsNothingAndAFailingCallbackCostsOnlyItself) {
    arrive({});
    owner.reset();
    // Reading to the end returns only when the other side closes, so the request is dropped along
    // with its owner and not merely its callback.
    EXPECT_EQ(server.readToEnd(), "");
    EXPECT_FALSE(response);

    owner = std::make_unique<Object>();
    // Both requests have an empty address and therefore fail. The first callback throws, and the
    // second must still get its response.
    client.send(owner.get(), {}, [](const HttpResponse&) { fail("broken handler"); });
    send({});
    await();
    EXPECT_THAT(errors.take(), testing::ElementsAre("broken handler"));
}

TEST_F(HttpClientTest, SpeaksHttpsOnlyWithATrustedServer) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    auto* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same, so the certificate vouches for itself and is accepted only
    // where it is listed as trusted.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers all the fields, so it has to come after the last of them is set.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const auto trusted = folder.path() / "trusted.pem";
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(trusted.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    // The file stays open until the test ends, so its contents must be flushed before the client
    // reads it.
    ASSERT_EQ(BIO_flush(file.get()), 1);

    httplib::SSLServer secure(certificate.get(), key.get());
    secure.set_keep_alive_max_count(1).Get("/", [](const auto&, auto& reply) { reply.body = "secure"; });
    // Binding before the thread starts makes the port known here. The host is localhost because
    // that is the name in the certificate.
    const auto url = fmt::format("https://localhost:{}/", secure.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { secure.listen_after_bind(); });

    send({.url = url});
    EXPECT_THAT(await().error_text, HasSubstr("certificate"));
    send({.url = url, .trusted_certificates = trusted});
    EXPECT_EQ(await().body, "secure");
    // The thread is joined when it goes out of scope, and it returns only after the server has
    // been stopped.
    secure.stop();
}

}  // namespace
}  // namespace engine
