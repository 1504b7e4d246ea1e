#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct SocketOptions {
    /// Whether the client tries again by itself after losing the link. Closing it ends that.
    bool reconnection = false;
    int reconnectionAttempts = 0;
    double reconnectionDelay = 1;
    double reconnectionDelayMax = 5;
    double randomizationFactor = 0.5;
    double connectTimeout = 20;
    /// Gives the JSON object for the connect packet, each time the client connects. May be empty.
    std::function<std::string()> auth;
};

/// A Socket.IO client on the default namespace, over WebSocket. Handlers run inside `SocketFactory::poll`,
/// but for the disconnect handler that `close` runs. Any of them may close or destroy the client.
class SocketClient {
public:
    using TextHandler = std::function<void(const std::string&)>;

    virtual ~SocketClient() = default;

    virtual void onConnect(std::function<void()> handler) = 0;
    virtual void onDisconnect(std::function<void()> handler) = 0;
    /// A refused or failed attempt to connect; the handler is given the reason.
    virtual void onError(TextHandler handler) = 0;
    /// The handler is given the event's first argument: a string as it is, anything else as JSON.
    virtual void on(const std::string& event, TextHandler handler) = 0;

    virtual void open() = 0;
    /// True from the connect until the link ends.
    virtual bool isOpen() const = 0;
    /// Runs the disconnect handler at once if the socket was open, then drops every handler.
    virtual void close() = 0;

    /// Sends `text` as the event's one argument. Nothing is sent unless the socket is open.
    virtual void emit(const std::string& event, const std::string& text, TextHandler acknowledged = {}) = 0;
};

/// Makes the clients and moves their traffic. It outlives them.
class SocketFactory {
public:
    virtual ~SocketFactory() = default;

    /// An address with no path is reached on "/socket.io/". Throws if the address cannot be understood.
    virtual std::unique_ptr<SocketClient> create(const std::string& address, SocketOptions options) = 0;
    /// Delivers whatever has arrived, without waiting.
    virtual void poll() = 0;
};

}  // namespace platform
