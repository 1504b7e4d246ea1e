/*
 * Ties real socket traffic to a virtual clock. Client wraps a real socket and marks traffic when
 * it dials or sends. keepStep, called after each frame, and order both end in settle, which
 * flushes the socket and advances the server in turn until neither side has more to say.
 */
#include "games/lockstep.h"

#include <utility>

#include "platform/net/network.h"

namespace games {

using platform::SocketClient;

/// A real client that notes when it has given the server something to do.
class Lockstep::Client : public SocketClient {
public:
    Client(Lockstep& owner, std::unique_ptr<SocketClient> real) : real(std::move(real)), owner(owner) {
        owner.client = this;
    }
    ~Client() override {
        // A successor may have registered before this client goes, and its pointer must survive.
        if (owner.client == this) owner.client = nullptr;
    }

    void onConnect(std::function<void()> handler) override {
        real->onConnect([this, handler] {
            isDialling = false;
            handler();
        });
    }
    void onDisconnect(std::function<void()> handler) override { real->onDisconnect(std::move(handler)); }
    void onError(TextHandler handler) override { real->onError(std::move(handler)); }
    void on(const std::string& event, TextHandler handler) override { real->on(event, std::move(handler)); }
    bool isOpen() const override { return real->isOpen(); }

    void open() override {
        isDialling = owner.hasTraffic = true;
        real->open();
    }
    void close() override {
        isDialling = false;
        real->close();
    }
    void emit(const std::string& event, const std::string& text, TextHandler acknowledged) override {
        // The server's clock is moved up first, so that it handles the request at the time of the
        // current frame.
        owner.catchUp();
        real->emit(event, text, std::move(acknowledged));
    }

    std::unique_ptr<SocketClient> real;
    bool isDialling = false;

private:
    Lockstep& owner;
};

Lockstep::Lockstep(StandIn& server, const double& now)
    : server(server), now(now), real(platform::makeSocketFactory()) {}

std::unique_ptr<SocketClient> Lockstep::create(const std::string& address, platform::SocketOptions options) {
    return std::make_unique<Client>(*this, real->create(address, std::move(options)));
}

void Lockstep::keepStep() {
    if (server.hasTimerDueAt(now)) catchUp();
    settle();
}

nlohmann::json Lockstep::order(const std::string& command, nlohmann::json members) {
    // Earlier traffic comes to rest first, so the command meets a server that is up to date. What
    // the command sets off is then settled separately.
    catchUp();
    settle();
    nlohmann::json answer = server.order(command, std::move(members));
    hasTraffic = true;
    settle();
    return answer;
}

void Lockstep::catchUp() {
    if (server.time() < now) server.advanceTo(now);
    hasTraffic = true;
}

/// An answer may bring a further request, and that a timer which is due at once.
void Lockstep::settle() {
    // The flag is cleared before the work, so a request sent from a handler during the flush sets
    // it again and brings another pass.
    while (std::exchange(hasTraffic, false)) {
        flush();
        // New requests are flushed before the server's clock is touched again.
        if (hasTraffic) continue;
        hasTraffic = server.advanceTo(now);
    }
}

void Lockstep::flush() {
    const auto pollUntil = [this](const std::function<bool()>& condition) {
        const bool cameAbout = support::waitUntil([&] {
            real->poll();
            return condition();
        });
        if (!cameAbout) throw std::runtime_error("The server does not answer on the socket");
    };
    const auto isOpen = [this] { return client != nullptr && client->isOpen(); };

    pollUntil([this] { return client == nullptr || !client->isDialling; });
    if (!isOpen()) return;
    bool isFlushed = false;
    // This goes to the real socket directly. Through Client::emit it would mark traffic itself,
    // and settle would never end. A link keeps its messages in order, so the acknowledgement
    // arrives after whatever the server sent before it.
    client->real->emit("FLUSH", "", [&](const std::string&) { isFlushed = true; });
    // A link that closes meanwhile ends the wait too, as its acknowledgement may never come.
    pollUntil([&] { return isFlushed || !isOpen(); });
}

}  // namespace games
