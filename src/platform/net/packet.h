#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// One WebSocket message of Socket.IO 3 and later (Engine.IO 4), on the default namespace. It knows no
/// socket: texts go in and texts come out.
struct Packet {
    enum class Kind {
        /// Well formed, but nothing that this client uses: binary data, or another namespace.
        Unused,
        Malformed,
        Handshake,
        TransportClose,
        Ping,
        Connect,
        ConnectError,
        Disconnect,
        Event,
        Acknowledgement,
    };

    /// Takes any bytes at all, in time proportional to their number, and never throws.
    static Packet decode(std::string_view message);

    static std::string pong() { return "3"; }
    static std::string connect(const std::string& authJson) { return "40" + authJson; }
    static std::string disconnect() { return "41"; }
    /// With an `id`, the server is asked to acknowledge.
    static std::string event(const std::string& name, const std::string& text,
                             std::optional<std::uint64_t> id);

    Kind kind = Kind::Malformed;
    /// Event: its name.
    std::string name;
    /// Event and acknowledgement: the first argument, a string as it is and anything else as JSON.
    /// Connect error: the reason.
    std::string text;
    /// Acknowledgement: the id of the event that it answers.
    std::uint64_t id = 0;
    /// Handshake: the seconds without a ping after which the link is dead.
    double silenceLimit = 0;
};

}  // namespace platform
