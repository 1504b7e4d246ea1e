/*
 * Translates between Socket.IO message texts and Packet values, keeping nothing between calls.
 * Decoding reads one digit for the transport layer and, for a message, a second for the Socket.IO
 * layer, then hands what is left to the decoder of that kind. The decoders check the shape of the
 * JSON before taking values from it, and an empty result means Malformed, the default kind.
 */
#include "platform/net/packet.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;
using Kind = Packet::Kind;

constexpr std::string_view kSpaces = " \t\r\n";
constexpr double kMillisecondsPerSecond = 1000;

// Bad JSON gives a discarded value, which is no object, string or number, so the callers' type
// checks catch failed parsing too.
Json parse(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

/// Walks a JSON array by cutting its text. An argument thus reaches the game as the server wrote it, and
/// no depth of nesting costs us any stack.
class Arguments {
public:
    static std::optional<Arguments> in(std::string_view text) {
        // The whole text is validated once here, which lets the methods below cut at commas and
        // brackets without checking the syntax again.
        if (!text.starts_with('[') || !Json::accept(text)) return std::nullopt;
        return Arguments(text.substr(1));
    }

    /// A string as it is, anything else as JSON, and empty past the end.
    std::string next() {
        const std::size_t length = lengthOfNext();
        const std::string_view element = trimmed(rest.substr(0, length));
        // With "chat",{"a":1}] left, the length is 6, the element is "chat" and {"a":1}] remains.
        // After the last element no comma follows, so the rest becomes empty.
        rest = rest.substr(length).starts_with(',') ? rest.substr(length + 1) : std::string_view();
        return element.starts_with('"') ? parse(element).get<std::string>() : std::string(element);
    }

    bool nextIsString() const { return trimmed(rest).starts_with('"'); }

private:
    explicit Arguments(std::string_view rest) : rest(rest) {}

    std::size_t lengthOfNext() const {
        int depth = 0;
        bool inString = false;
        for (std::size_t at = 0; at < rest.size(); ++at) {
            const char letter = rest[at];
            // An escaped quote must not end the string, so the character after a backslash is
            // skipped.
            if (letter == '\\') {
                ++at;
            } else if (letter == '"') {
                inString = !inString;
            } else if (!inString) {
                // Tested before the depth changes, so that the bracket closing the whole array
                // ends the last element. Commas inside nested values are passed over.
                if (depth == 0 && (letter == ',' || letter == ']')) return at;
                if (letter == '[' || letter == '{') ++depth;
                if (letter == ']' || letter == '}') --depth;
            }
        }
        return rest.size();
    }

    std::string_view rest;
};

// Moves body past the digits only on success: 12["a"] gives 12 and leaves ["a"]. Without digits,
// or with a number too big for 64 bits, body stays as it was.
std::optional<std::uint64_t> takeId(std::string_view& body) {
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), id);
    if (error != std::errc()) return std::nullopt;
    body.remove_prefix(end - body.data());
    return id;
}

Packet decodeHandshake(std::string_view body) {
    Json handshake = parse(body);
    if (!handshake.is_object()) return {};
    // Indexing a missing key adds a null, which then fails the number check.
    const Json& interval = handshake["pingInterval"];
    const Json& timeout = handshake["pingTimeout"];
    if (!interval.is_number() || !timeout.is_number()) return {};
    return {.kind = Kind::Handshake,
            .silenceLimit = (interval.get<double>() + timeout.get<double>()) / kMillisecondsPerSecond};
}

Packet decodeConnectError(std::string_view body) {
    Json error = parse(body);
    const Json& reason = error.is_object() ? error["message"] : error;
    return {.kind = Kind::ConnectError,
            .text = reason.is_string() ? reason.get<std::string>() : std::string(body)};
}

Packet decodeEvent(std::string_view body) {
    // An event may carry an id, which is not used but must be cut off to reach the array.
    takeId(body);
    auto arguments = Arguments::in(body);
    if (!arguments || !arguments->nextIsString()) return {};
    // Braced initialisers run from left to right, so the name is taken before the text.
    return {.kind = Kind::Event, .name = arguments->next(), .text = arguments->next()};
}

Packet decodeAcknowledgement(std::string_view body) {
    const auto id = takeId(body);
    auto arguments = Arguments::in(body);
    if (!id || !arguments) return {};
    return {.kind = Kind::Acknowledgement, .text = arguments->next(), .id = *id};
}

/// The Socket.IO packet inside an Engine.IO message.
Packet decodeMessage(std::string_view message) {
    if (message.empty()) return {};
    std::string_view body = message.substr(1);
    // The default namespace may be spelt out. It has to go before the next test, which takes a
    // leading slash for another namespace.
    if (body.starts_with("/,")) body.remove_prefix(2);
    if (body.starts_with('/')) return {.kind = Kind::Unused};

    switch (message.front()) {
        case '0':
            return {.kind = Kind::Connect};
        case '1':
            return {.kind = Kind::Disconnect};
        case '2':
            return decodeEvent(body);
        case '3':
            return decodeAcknowledgement(body);
        case '4':
            return decodeConnectError(body);
        case '5':
        case '6':
            return {.kind = Kind::Unused};
        default:
            return {};
    }
}

}  // namespace

Packet Packet::decode(std::string_view message) {
    if (message.empty()) return {};
    switch (message.front()) {
        case '0':
            return decodeHandshake(message.substr(1));
        case '1':
            return {.kind = Kind::TransportClose};
        case '2':
            return {.kind = Kind::Ping};
        case '4':
            return decodeMessage(message.substr(1));
        case '3':
        case '5':
        case '6':
            return {.kind = Kind::Unused};
        default:
            return {};
    }
}

std::string Packet::event(const std::string& name, const std::string& text, std::optional<std::uint64_t> id) {
    // A server drops the link over a text frame that is not UTF-8, so stray bytes are replaced.
    const std::string arguments =
        Json::array({name, text}).dump(-1, ' ', false, Json::error_handler_t::replace);
    // The id 7, the name chat and the text hi give 427["chat","hi"].
    return "42" + (id ? std::to_string(*id) : "") + arguments;
}

}  // namespace platform
