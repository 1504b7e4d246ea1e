/*
 * Runs Socket.IO clients as state machines that advance when the factory is polled. A poll first
 * lets the hub move network traffic, then steps each living client until it has no more messages
 * or reaches the limit. A step turns one message, or else a link failure or a passed deadline,
 * into a change of state, and only then runs the handler that this calls for. The clients share
 * the factory's hub and its list of living clients, which they join and leave by themselves, so
 * the factory must outlive them.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/net/network.h"
#include "platform/net/packet.h"
#include "platform/net/web_socket.h"

namespace platform {
namespace {

/// A handler with its argument, holding nothing of the client, so that it may destroy the client.
using Delivery = std::function<void()>;

// The steady clock keeps deadlines right when the system's time is changed.
double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Without a handler the delivery is empty too, and step skips it; calling an empty std::function
// would throw.
Delivery deliveryOf(SocketClient::TextHandler handler, std::string text) {
    if (!handler) return {};
    return [handler = std::move(handler), text = std::move(text)] { handler(text); };
}

/// Doubles with every attempt, and is spread so that a server's clients do not all come back at once.
double reconnectionDelay(const SocketOptions& options, int attemptsMade) {
    std::random_device random;
    const double spread = options.randomizationFactor * std::uniform_real_distribution(-1.0, 1.0)(random);
    // With the default options the first delay lies between 0.5 and 1.5 seconds, the second
    // between 1 and 3, and the third between 2 and 6 but cut to 5.
    return std::min(std::ldexp(options.reconnectionDelay * (1 + spread), attemptsMade),
                    options.reconnectionDelayMax);
}

class SocketIoClient : public SocketClient {
public:
    SocketIoClient(WebSocketHub& hub, std::vector<SocketIoClient*>& living, SocketAddress address,
                   SocketOptions options)
        : hub(hub), living(living), address(std::move(address)), options(std::move(options)) {
        living.push_back(this);
    }

    ~SocketIoClient() override {
        // Says goodbye to the server but runs no handler, unlike close.
        leave();
        std::erase(living, this);
    }

    void onConnect(std::function<void()> handler) override { handlers.connect = std::move(handler); }
    void onDisconnect(std::function<void()> handler) override { handlers.disconnect = std::move(handler); }
    void onError(TextHandler handler) override { handlers.error = std::move(handler); }
    void on(const std::string& event, TextHandler handler) override {
        handlers.events[event] = std::move(handler);
    }

    void open() override {
        // A client that is waiting to retry is not closed, so opening it neither shortens the wait
        // nor renews its attempts.
        if (state != State::Closed) return;
        attemptsMade = 0;
        dial();
    }

    bool isOpen() const override { return state == State::Open; }

    void close() override {
        const bool wasOpen = isOpen();
        leave();
        // The handlers move to a local because the disconnect handler may destroy this client. No
        // member may be touched after it runs.
        const Handlers dropped = std::exchange(handlers, {});
        if (wasOpen && dropped.disconnect) dropped.disconnect();
    }

    void emit(const std::string& event, const std::string& text, TextHandler acknowledged) override {
        if (!isOpen()) return;
        std::optional<std::uint64_t> id;
        if (acknowledged) {
            // Ids go on counting across reconnections, so one client does not reuse them.
            id = nextId++;
            awaitedAcknowledgements[*id] = std::move(acknowledged);
        }
        socket->send(Packet::event(event, text, id));
    }

    /// Takes one step, and returns whether more may be waiting. Messages come before the clock, so one that
    /// has arrived beats any time-out. The client may be gone when this returns.
    bool step() {
        if (state == State::WaitingToRetry && now() >= deadline) dial();
        if (!socket) return false;

        // Receiving also starts the connection once the name has been looked up, so it must be
        // called even while no message can have come.
        const auto message = socket->receive();
        const Delivery delivery = message ? handle(Packet::decode(*message)) : checkLink();
        // Comes last, since the handler may destroy the client; the return value is a local.
        if (delivery) delivery();
        return message.has_value();
    }

private:
    enum class State { Closed, Dialling, Authenticating, Open, WaitingToRetry };

    struct Handlers {
        std::function<void()> connect;
        std::function<void()> disconnect;
        TextHandler error;
        std::map<std::string, TextHandler> events;
    };

    void dial() {
        socket = hub.connect(address);
        state = State::Dialling;
        // This one deadline covers everything up to the server's connect answer: look-up, TLS,
        // upgrade and both handshakes. Nothing extends it on the way.
        deadline = now() + options.connectTimeout;
    }

    Delivery checkLink() {
        // Checked before the clock, so that a known reason is reported rather than a time-out.
        if (const auto failure = socket->failure()) return lose(*failure);
        return now() >= deadline ? lose("Timed out") : Delivery();
    }

    Delivery handle(Packet packet) {
        switch (packet.kind) {
            case Packet::Kind::Handshake:
                authenticate(packet.silenceLimit);
                break;
            case Packet::Kind::Ping:
                answerPing();
                break;
            case Packet::Kind::Connect:
                return connected();
            case Packet::Kind::Event:
                return received(std::move(packet));
            case Packet::Kind::Acknowledgement:
                return acknowledged(std::move(packet));
            case Packet::Kind::TransportClose:
                return lose("The server closed the link");
            // A refusal or a dismissal by the server is final: the state stays Closed, with no
            // retry, until open is called.
            case Packet::Kind::ConnectError:
                return end(packet.text);
            case Packet::Kind::Disconnect:
                return end("The server ended the connection");
            case Packet::Kind::Malformed:
                log::error("SocketClient || Dropped a malformed packet");
                break;
            case Packet::Kind::Unused:
                break;
        }
        return {};
    }

    void authenticate(double serverSilenceLimit) {
        // A repeated handshake is ignored, as it would send the connect packet again.
        if (state != State::Dialling) return;
        state = State::Authenticating;
        silenceLimit = serverSilenceLimit;
        socket->send(Packet::connect(options.auth ? options.auth() : ""));
    }

    void answerPing() {
        socket->send(Packet::pong());
        // Before the connection is open, pings are answered but do not prolong the attempt.
        if (isOpen()) deadline = now() + silenceLimit;
    }

    Delivery connected() {
        if (state != State::Authenticating) return {};
        state = State::Open;
        // A success renews the full number of retries for the next loss.
        attemptsMade = 0;
        deadline = now() + silenceLimit;
        return handlers.connect;
    }

    Delivery received(Packet event) {
        const auto handler = handlers.events.find(event.name);
        if (!isOpen() || handler == handlers.events.end()) return {};
        // The handler is copied, so it may replace or drop its own registration while it runs.
        return deliveryOf(handler->second, std::move(event.text));
    }

    Delivery acknowledged(Packet answer) {
        // Taking the entry out of the map means that a repeated answer finds no handler.
        auto awaited = awaitedAcknowledgements.extract(answer.id);
        return awaited ? deliveryOf(std::move(awaited.mapped()), std::move(answer.text)) : Delivery();
    }

    /// An accident, after which the client may try again.
    Delivery lose(const std::string& reason) {
        Delivery delivery = end(reason);
        // Runs after end, which has set the state to Closed. The caller delivers the handler later
        // still, so a handler that calls close cancels this retry. With reconnectionAttempts at 3,
        // the attempts count 0, 1 and 2, and the fourth loss in a row is final.
        if (options.reconnection && attemptsMade < options.reconnectionAttempts) {
            state = State::WaitingToRetry;
            deadline = now() + reconnectionDelay(options, attemptsMade++);
        }
        return delivery;
    }

    /// The end of an open link is a disconnect, and that of an attempt is an error.
    Delivery end(const std::string& reason) {
        // Chosen before hanging up, which resets the state that isOpen reads.
        Delivery delivery = isOpen() ? handlers.disconnect : deliveryOf(handlers.error, reason);
        hangUp();
        return delivery;
    }

    void leave() {
        if (isOpen()) socket->send(Packet::disconnect());
        hangUp();
    }

    // Leaves no socket, as in every state that is Closed or WaitingToRetry. Handlers still
    // awaiting an acknowledgement are dropped without being called.
    void hangUp() {
        state = State::Closed;
        socket.reset();
        awaitedAcknowledgements.clear();
    }

    WebSocketHub& hub;
    std::vector<SocketIoClient*>& living;
    SocketAddress address;
    SocketOptions options;
    Handlers handlers;

    State state = State::Closed;
    std::unique_ptr<WebSocket> socket;
    /// When the present state runs out: the attempt, the wait for a ping or the wait before a retry.
    double deadline = 0;
    double silenceLimit = 0;
    int attemptsMade = 0;
    std::uint64_t nextId = 0;
    std::map<std::uint64_t, TextHandler> awaitedAcknowledgements;
};

class SocketIoFactory : public SocketFactory {
public:
    explicit SocketIoFactory(const std::string& authoritiesFile) : hub(authoritiesFile) {}

    std::unique_ptr<SocketClient> create(const std::string& address, SocketOptions options) override {
        // An address that cannot be parsed throws before any client has joined the list.
        return std::make_unique<SocketIoClient>(hub, living, SocketAddress::parse(address),
                                                std::move(options));
    }

    void poll() override {
        hub.poll();
        // Walks a copy, because handlers may create or destroy clients and so change the list.
        for (SocketIoClient* client : std::vector(living)) serve(client);
    }

private:
    /// Sending also reads, so without a limit a talkative server could keep the frame from ending.
    static constexpr int kMaxMessagesPerPoll = 2000;

    void serve(SocketIoClient* client) {
        // The pointer is looked up in the list before each step, since an earlier handler may have
        // destroyed the client.
        for (int count = 0; count < kMaxMessagesPerPoll && std::ranges::count(living, client) > 0; ++count) {
            try {
                // The state has already changed when a handler throws, so the loop can go on with
                // the next message.
                if (!client->step()) return;
            } catch (const std::exception& error) {
                log::error("SocketClient || A handler failed || {}", error.what());
            }
        }
    }

    WebSocketHub hub;
    std::vector<SocketIoClient*> living;
};

}  // namespace

std::unique_ptr<SocketFactory> makeSocketFactory(const std::string& authoritiesFile) {
    return std::make_unique<SocketIoFactory>(authoritiesFile);
}

}  // namespace platform
