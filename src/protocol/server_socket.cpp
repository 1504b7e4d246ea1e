/*
 * Creates a Socket.IO client for a connection start, wires the caller's handlers to it and sends
 * requests through it. A null `socketManager` stands for no link: sending then does nothing and
 * `isOpen` is false. Standard exceptions from starting or sending are logged here and go no
 * further, so the caller has to notice a failed start by other means, such as a time-out.
 */
#include "protocol/server_socket.h"

#include <exception>
#include <limits>
#include <utility>

#include "protocol/records/codec.h"

namespace rummy {
namespace {

struct Authentication {
    std::string token;
    /// The servers that ask for it expect the lobby's id here, whatever the key says.
    std::string userId;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, token);
        visit(notInPoints("userId"), userId);
    }
};

// A URL of "host:3000" becomes "host:3000/socket.io/", while one that has "socket.io" anywhere in
// it comes back unchanged.
std::string withSocketIoPath(const std::string& url) {
    return url.find("socket.io") == std::string::npos ? url + "/socket.io/" : url;
}

}  // namespace

void ServerSocket::open(const std::string& url, const Handlers& handlers) {
    const std::string fullUrl = withSocketIoPath(url);
    logLine(context.rules.log.connectionStart, fullUrl);
    // Dropped before the new client is made, so that a `create` that throws leaves no client
    // rather than the old one.
    socketManager.reset();
    try {
        socketManager = context.services.sockets.create(context.rules.connection.appendsPath ? fullUrl : url,
                                                        SetSocketOption());
        socketManager->onConnect(handlers.connected);
        socketManager->onDisconnect(handlers.disconnected);
        socketManager->onError(handlers.failed);
        RegisterCustomEvents(handlers.received);
        // Comes last, so that the handlers are in place before the first event can arrive.
        socketManager->open();
    } catch (const std::exception& failure) {
        logLine(context.rules.log.connectionStartFailed, failure.what());
    }
}

platform::SocketOptions ServerSocket::SetSocketOption() const {
    const ConnectionRules& rules = context.rules.connection;
    platform::SocketOptions options{
        .reconnection = rules.clientReconnects,
        .reconnectionAttempts = std::numeric_limits<int>::max(),
        .reconnectionDelay = 1,
        .reconnectionDelayMax = 5,
        .randomizationFactor = 0.5,
        .connectTimeout = 20,
    };
    if (rules.authOnlyUnderHost && !context.settings.gameRunOnSDK) return options;

    // The record is written when the client calls this, so it carries the token and lobby id of
    // that moment. The capture refers to the context itself and not to this object; the context
    // must outlive the client.
    options.auth = [&context = context] {
        platform::log::info("SocketConnection || SetSocketOption || token received from the host");
        return writeRecord(Authentication{context.config.accessToken, context.config.lobbyData._id},
                           context.rules.dialect);
    };
    return options;
}

void ServerSocket::RegisterCustomEvents(const TextHandler& received) {
    int index = 0;
    // One handler serves all the names and is given the text alone, so the receiver has to tell
    // the events apart by their content.
    for (const std::string_view name : eventNames(context.rules.dialect)) {
        logLine(context.rules.log.eventRegistered, index++, name);
        socketManager->on(std::string(name), received);
    }
}

bool ServerSocket::isOpen() const {
    return socketManager && socketManager->isOpen();
}

void ServerSocket::ForceSocketClose() {
    // Without a client the state stays as it is, so an `Error` set after a close survives further
    // calls.
    if (!socketManager) return;
    logLine(context.rules.log.forcedClose, nameOf(socketState));
    socketState = SocketState::Disconnect;
    // Taken out first, since closing runs the disconnect handler, which comes back here.
    std::exchange(socketManager, nullptr)->close();
}

void ServerSocket::SendDataToServer(Event event, const std::string& jsonText) {
    const auto eventName = event.in(context.rules.dialect);
    // Heartbeats go out without the log lines that surround other messages.
    if (eventName == kHeartBeat.in(context.rules.dialect)) {
        emit(eventName, jsonText, {});
        return;
    }
    logLine(context.rules.log.aboutToSend);
    logLine(context.rules.log.sending, eventName, jsonText);
    emit(eventName, jsonText, {});
    logLine(context.rules.log.sent, jsonText);
}

void ServerSocket::SendAckEventData(Event event, const std::string& jsonText, TextHandler acknowledged) {
    const auto eventName = event.in(context.rules.dialect);
    emit(eventName, jsonText, std::move(acknowledged));
    platform::log::info("<color><b>{}</b></color><color=cyan> || On request : </color> {}", eventName,
                        jsonText);
}

void ServerSocket::emit(std::string_view eventName, const std::string& jsonText, TextHandler acknowledged) {
    // With no client the acknowledgement handler is dropped along with the message and will not be
    // called.
    if (!socketManager) return;
    try {
        socketManager->emit(std::string(eventName), jsonText, std::move(acknowledged));
    } catch (const std::exception& failure) {
        logLine(context.rules.log.sendFailed, failure.what());
    }
}

}  // namespace rummy
