/*
 * Splits a server's address with libcurl's URL parser into what a WebSocket connection needs:
 * whether to use TLS, the host and port to dial, the Host header and the request target. A missing
 * port or path gets a default.
 */
#include "platform/net/socket_address.h"

#include <memory>
#include <stdexcept>

#include <curl/curl.h>

namespace platform {
namespace {

constexpr const char* kDefaultPath = "/socket.io/";
constexpr const char* kTransportQuery = "EIO=4&transport=websocket";

/// Empty when the address has no such part.
std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    std::string copy = text;
    curl_free(text);
    return copy;
}

// The path /game with the query a=1 becomes /game/?a=1&EIO=4&transport=websocket.
std::string targetOf(CURLU* url) {
    std::string path = partOf(url, CURLUPART_PATH);
    if (path == "/") path = kDefaultPath;
    if (!path.ends_with('/')) path += '/';

    std::string query = partOf(url, CURLUPART_QUERY);
    if (!query.empty()) query += '&';
    return path + '?' + query + kTransportQuery;
}

}  // namespace

SocketAddress SocketAddress::parse(const std::string& address) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    // The flag admits ws and wss even where libcurl was built without them, so the scheme is
    // checked separately below.
    const bool isUrl =
        curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    const std::string scheme = partOf(url.get(), CURLUPART_SCHEME);
    const bool secure = scheme == "https" || scheme == "wss";
    if (!isUrl || !(secure || scheme == "http" || scheme == "ws")) {
        throw std::invalid_argument("Not the address of a server: \"" + address + '"');
    }

    const std::string host = partOf(url.get(), CURLUPART_HOST);
    const std::string port = partOf(url.get(), CURLUPART_PORT);
    const char* defaultPort = secure ? "443" : "80";
    // libcurl leaves the brackets on an IPv6 host. They are cut for dialling but stay in the
    // authority, where they separate the number from the port.
    return {
        .secure = secure,
        .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
        .port = port.empty() ? defaultPort : port,
        .authority = port.empty() ? host : host + ':' + port,
        .target = targetOf(url.get()),
    };
}

}  // namespace platform
