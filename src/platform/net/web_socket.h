#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/socket_address.h"

namespace platform {

/// One WebSocket connection, from the name look-up on. It calls nobody back: its owner asks what has
/// happened. When it is destroyed, what was sent still goes out, and then the connection closes.
class WebSocket {
public:
    /// A longer message is dropped, and the connection goes on.
    static constexpr std::size_t kMaxMessageBytes = 1 << 20;

    virtual ~WebSocket() = default;

    /// For use once a message has been received.
    virtual void send(std::string message) = 0;
    /// The oldest text message that has not been taken yet.
    virtual std::optional<std::string> receive() = 0;
    /// Why the connection ended, or could not be made. Messages that came before may still be waiting.
    virtual std::optional<std::string> failure() const = 0;
};

/// Makes the connections and moves their bytes. It outlives them.
class WebSocketHub {
public:
    explicit WebSocketHub(const std::string& authoritiesFile);
    ~WebSocketHub();

    std::unique_ptr<WebSocket> connect(const SocketAddress& address);
    void poll();

private:
    struct Context;

    std::unique_ptr<Context> context;
};

}  // namespace platform
