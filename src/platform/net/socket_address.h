#pragma once

#include <string>

namespace platform {

/// Where a Socket.IO server's WebSocket is to be found.
struct SocketAddress {
    /// Takes an http, https, ws or wss address. Throws `std::invalid_argument` for anything else.
    static SocketAddress parse(const std::string& address);

    bool secure = false;
    /// A name or a number, without the brackets of IPv6.
    std::string host;
    std::string port;
    /// The request's Host header.
    std::string authority;
    /// The request's path and query.
    std::string target;
};

}  // namespace platform
