#pragma once

#include <memory>

#include "games/stand_in.h"
#include "platform/net/socket_client.h"

namespace games {

/// The real sockets, with the server held to the test's virtual clock. Between two frames all traffic comes
/// to rest, so no answer is late however busy the machine is, and a seed always gives the same game.
class Lockstep : public platform::SocketFactory {
public:
    /// `now` is the virtual clock. It and the server outlive this object.
    Lockstep(StandIn& server, const double& now);

    std::unique_ptr<platform::SocketClient> create(const std::string& address,
                                                   platform::SocketOptions options) override;
    void poll() override { real->poll(); }

    /// To be called after each frame. It leaves the server alone unless either side has something to say.
    void keepStep();
    /// Gives the server a command, and delivers whatever comes of it.
    nlohmann::json order(const std::string& command, nlohmann::json members = nlohmann::json::object());

private:
    class Client;

    void catchUp();
    void settle();
    void flush();

    StandIn& server;
    const double& now;
    std::unique_ptr<platform::SocketFactory> real;
    /// The module has one client at a time.
    Client* client = nullptr;
    bool hasTraffic = false;
};

}  // namespace games
