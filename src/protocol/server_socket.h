#pragma once

#include <functional>
#include <memory>
#include <string>

#include "protocol/events.h"
#include "protocol/link_context.h"

namespace rummy {

// Connect: connected, and the sign-up not yet acknowledged. Running: acknowledged.
RUMMY_NAMED_ENUM(SocketState, None, Connect, Running, Error, Disconnect, Connecting);

/// Owns the Socket.IO client, which each connection start replaces, and logs what is sent through it. When to
/// open and close it is for `SocketConnection` to say.
class ServerSocket {
public:
    using TextHandler = platform::SocketClient::TextHandler;

    struct Handlers {
        std::function<void()> connected;
        std::function<void()> disconnected;
        TextHandler failed;
        TextHandler received;
    };

    explicit ServerSocket(const LinkContext& context) : context(context) {}

    /// Opens a new client in place of the last, which must have been closed. A failure is logged.
    void open(const std::string& url, const Handlers& handlers);
    bool isOpen() const;
    /// Closes the client, if there is one, and sets the state to `Disconnect`.
    void ForceSocketClose();

    /// Nothing is queued: what is sent while the link is down is lost.
    void SendDataToServer(Event event, const std::string& jsonText);
    void SendAckEventData(Event event, const std::string& jsonText, TextHandler acknowledged);

    SocketState socketState = SocketState::None;

private:
    platform::SocketOptions SetSocketOption() const;
    void RegisterCustomEvents(const TextHandler& received);
    void emit(std::string_view eventName, const std::string& jsonText, TextHandler acknowledged);

    const LinkContext& context;
    std::unique_ptr<platform::SocketClient> socketManager;
};

}  // namespace rummy
