#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/socket_client.h"

namespace support {

/// The server's end of one client. It outlives the client, so a test can still read what was sent. What
/// the test does here reaches the client at the next `FakeSockets::poll`, unless it has closed by then.
class FakeLink {
public:
    using TextHandler = platform::SocketClient::TextHandler;
    enum class State { Idle, Connecting, Open, Lost, Closed };

    struct Emitted {
        std::string event;
        std::string text;
        /// Empty unless the client is waiting for an acknowledgement.
        TextHandler acknowledged;
    };

    void accept() {
        whenIn(State::Connecting, [this] {
            state = State::Open;
            call(handlers.connect);
        });
    }

    void refuse(const std::string& reason = "refused") {
        whenIn(State::Connecting, [this, reason] {
            state = State::Lost;
            call(handlers.error, reason);
        });
    }

    void cut() {
        whenIn(State::Open, [this] {
            state = State::Lost;
            call(handlers.disconnect);
        });
    }

    void deliver(const std::string& event, const std::string& text) {
        whenIn(State::Open, [this, event, text] { call(handlers.events[event], text); });
    }

    /// Answers the latest `event` that is still waiting for its acknowledgement.
    void acknowledge(const std::string& event, const std::string& text) {
        for (auto sent = emitted.rbegin(); sent != emitted.rend(); ++sent) {
            if (sent->event != event || !sent->acknowledged) continue;
            whenIn(State::Open, [handler = std::exchange(sent->acknowledged, {}), text] { handler(text); });
            return;
        }
        throw std::logic_error("No " + event + " is waiting for an acknowledgement");
    }

    /// The texts emitted as `event`, oldest first.
    std::vector<std::string> sent(const std::string& event) const {
        std::vector<std::string> texts;
        for (const Emitted& one : emitted) {
            if (one.event == event) texts.push_back(one.text);
        }
        return texts;
    }

    bool isOpen() const { return state == State::Open; }
    bool isClosed() const { return state == State::Closed; }

    std::string address;
    platform::SocketOptions options;
    /// The authentication data, as it stood when the client was opened.
    std::string auth;
    State state = State::Idle;
    std::vector<Emitted> emitted;

private:
    friend class FakeSockets;

    /// Takes a copy, since a handler may close the client and so drop itself.
    template <class Handler, class... Args>
    static void call(Handler handler, const Args&... args) {
        if (handler) handler(args...);
    }

    void whenIn(State needed, const std::function<void()>& step) {
        arrivals.emplace_back([this, needed, step] {
            if (state == needed) step();
        });
    }

    struct Handlers {
        std::function<void()> connect;
        std::function<void()> disconnect;
        TextHandler error;
        std::map<std::string, TextHandler> events;
    } handlers;
    std::deque<std::function<void()>> arrivals;
};

/// Clients with no network behind them. The test plays the server, through their links.
class FakeSockets : public platform::SocketFactory {
public:
    std::unique_ptr<platform::SocketClient> create(const std::string& address,
                                                   platform::SocketOptions options) override {
        if (address.empty()) throw std::invalid_argument("The server address has no host");
        FakeLink& link = links.emplace_back();
        link.address = address;
        link.options = std::move(options);
        return std::make_unique<Client>(*this, link);
    }

    void poll() override {
        std::vector<std::function<void()>> due;
        for (FakeLink& link : links) {
            for (auto& arrival : std::exchange(link.arrivals, {})) due.push_back(std::move(arrival));
        }
        for (const auto& arrival : due) arrival();
    }

    /// The link of the newest client.
    FakeLink& last() { return links.at(links.size() - 1); }

    /// One for every client ever made, oldest first.
    std::deque<FakeLink> links;
    /// For a server that answers by itself: told of each client that opens, and of all that is emitted.
    std::function<void(FakeLink&)> onOpen;
    std::function<void(FakeLink&, const std::string& event, const std::string& text)> onEmit;

private:
    class Client : public platform::SocketClient {
    public:
        Client(FakeSockets& sockets, FakeLink& link) : sockets(sockets), link(link) {}
        ~Client() override { link.state = FakeLink::State::Closed; }

        void onConnect(std::function<void()> handler) override { link.handlers.connect = handler; }
        void onDisconnect(std::function<void()> handler) override { link.handlers.disconnect = handler; }
        void onError(TextHandler handler) override { link.handlers.error = handler; }
        void on(const std::string& event, TextHandler handler) override {
            link.handlers.events[event] = handler;
        }

        void open() override {
            link.state = FakeLink::State::Connecting;
            if (link.options.auth) link.auth = link.options.auth();
            if (sockets.onOpen) sockets.onOpen(link);
        }

        bool isOpen() const override { return link.isOpen(); }

        void close() override {
            const auto dropped = std::exchange(link.handlers, {});
            const bool wasOpen = std::exchange(link.state, FakeLink::State::Closed) == FakeLink::State::Open;
            if (wasOpen) FakeLink::call(dropped.disconnect);
        }

        void emit(const std::string& event, const std::string& text, TextHandler acknowledged) override {
            if (!isOpen()) return;
            link.emitted.push_back({event, text, std::move(acknowledged)});
            if (sockets.onEmit) sockets.onEmit(link, event, text);
        }

    private:
        FakeSockets& sockets;
        FakeLink& link;
    };
};

}  // namespace support
