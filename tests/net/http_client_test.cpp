/*
 * Tests the HTTP client against a local server process and against addresses that fail without
 * one. Requests make progress only while the client is polled, so fetch starts one, polls until
 * its callback has run and hands back the response. The cases cover redirects, limits on size and
 * time, refused schemes, abandoned requests and TLS checks.
 */
#include <gmock/gmock.h>

#include "net/peer.h"
#include "platform/net/network.h"

namespace platform {
namespace {

using Result = HttpResponse::Result;
using testing::HasSubstr;

// The handle stays in scope until the answer is in, since destroying it abandons the request. The
// callback must not run inside get, hence the check before the first poll, and the extra poll at
// the end would bring out a second call. If nothing came in time, at(0) throws.
HttpResponse fetch(HttpClient& http, const std::string& url, HttpLimits limits = {}) {
    std::vector<HttpResponse> responses;
    const auto request =
        http.get(url, limits, [&](const HttpResponse& response) { responses.push_back(response); });
    EXPECT_TRUE(responses.empty());
    support::waitUntil([&] {
        http.poll();
        return !responses.empty();
    });
    http.poll();
    EXPECT_EQ(responses.size(), 1U) << url;
    return responses.at(0);
}

TEST(HttpClient, GetsABodyThroughRedirects) {
    const support::Peer peer;
    // The body is exactly 6 bytes long, so the limit itself is still allowed. It contains a null
    // byte, which is why the expected text is built with its length.
    const HttpResponse response = fetch(*makeHttpClient(), peer.address() + "/moved", {.maxBytes = 6});
    EXPECT_EQ(response.result, Result::Success);
    EXPECT_EQ(response.body, std::string("pong\0!", 6));
}

TEST(HttpClient, EachFailureHasItsKindAndNoBody) {
    const support::Peer peer;
    const auto http = makeHttpClient();
    // Each limit applies to its own row. The 5-byte limit is too small for /text, and the silent
    // server is given up after 0.2 s. The rows to-file and to-ftp show that a scheme is refused
    // after a redirect too, not just in the first URL.
    const struct {
        std::string url;
        Result result;
        std::string error;
        HttpLimits limits = {};
    } cases[] = {
        {peer.address() + "/missing", Result::ProtocolError, "404"},
        {peer.address() + "/loop", Result::ProtocolError, "redirects"},
        {peer.address() + "/text", Result::DataProcessingError, "longer than 5", {.maxBytes = 5}},
        {peer.address() + "/endless", Result::DataProcessingError, "longer", {.maxBytes = 50'000}},
        {peer.address() + "/silent", Result::ConnectionError, "timed out", {.timeout = 0.2}},
        {peer.address() + "/to-file", Result::ConnectionError, "\"file\""},
        {peer.address() + "/to-ftp", Result::ConnectionError, "\"ftp\""},
        {std::string("file://") + support::Peer::kScript, Result::ConnectionError, "\"file\""},
        {"http://127.0.0.1:1/", Result::ConnectionError, "connect"},
        {"", Result::ConnectionError, "URL"},
    };
    for (const auto& [url, result, error, limits] : cases) {
        EXPECT_THAT(fetch(*http, url, limits), testing::FieldsAre(result, "", HasSubstr(error))) << url;
    }
}

TEST(HttpClient, ACallbackMayAbandonItsOwnRequestAndOthersThatAreDone) {
    const auto http = makeHttpClient();
    int calls = 0;
    std::vector<std::unique_ptr<HttpRequest>> requests(3);
    for (auto& request : requests) {
        request = http->get("file:///refused-at-once", {}, [&](const HttpResponse&) {
            // This destroys the request whose callback is running, along with the other two. The
            // line after it still uses a capture, so the client must keep the callback alive until
            // it returns.
            requests.clear();
            ++calls;
        });
    }
    // Polling for this unrelated request gives the other two callbacks their chance to run, which
    // must not happen.
    fetch(*http, "http://127.0.0.1:1/");
    EXPECT_EQ(calls, 1);
}

TEST(HttpClient, TlsVerifiesTheCertificateAndTheHostName) {
    for (const support::TlsCase& tls : support::kTlsCases) {
        SCOPED_TRACE(tls.certifiedName + " as " + tls.host);
        const support::Certificate certificate(tls.certifiedName);
        const support::Peer peer(certificate);
        const auto http = makeHttpClient(tls.trusted ? certificate.file : "");

        const HttpResponse response = fetch(*http, peer.address("https://" + tls.host) + "/text");

        EXPECT_EQ(response.result, tls.accepted ? Result::Success : Result::ConnectionError);
        EXPECT_THAT(response.error, HasSubstr(tls.accepted ? "" : "certificate"));
    }
}

}  // namespace
}  // namespace platform
