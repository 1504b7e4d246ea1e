/*
 * Checks the decoding of Socket.IO messages into packets and the parsing of server addresses. A
 * table pairs messages with the packets expected of them; one test compares every row, and another
 * damages the same messages at random to show that decode never throws on them.
 */
#include "platform/net/packet.h"

#include <random>

#include <gmock/gmock.h>

#include "platform/net/socket_address.h"

namespace platform {
namespace {

using Kind = Packet::Kind;
using testing::FieldsAre;

// Each row is a message and its packet; rows with {} expect an untouched default one. The
// handshake's 25000 ms and 500 ms add up to a silence limit of 25.5 s. In 4312[null] the digits
// after 43 are the id 12. An event keeps only its first argument: a text is unescaped, while other
// JSON is taken over as written, so 1.50 does not become 1.5.
const std::pair<std::string, Packet> kPackets[] = {
    {R"(0{"sid":"s","pingInterval":25000,"pingTimeout":500})",
     {.kind = Kind::Handshake, .silenceLimit = 25.5}},
    {R"(42["E","a\"],\\"])", {Kind::Event, "E", R"(a"],\)"}},
    {R"(42/,7[ "E" , {"z":1.50,"a":["]"]} , 2 ])", {Kind::Event, "E", R"({"z":1.50,"a":["]"]})"}},
    {R"(42["E"] )", {Kind::Event, "E"}},
    {R"(4312[null])", {.kind = Kind::Acknowledgement, .text = "null", .id = 12}},
    {R"(433[])", {.kind = Kind::Acknowledgement, .id = 3}},
    {R"(44{"message":"No"})", {.kind = Kind::ConnectError, .text = "No"}},
    {R"(44"No")", {.kind = Kind::ConnectError, .text = "No"}},
    {R"(42/admin,["E",1])", {Kind::Unused}},
    {R"(41/admin,)", {Kind::Unused}},
    {"1", {Kind::TransportClose}},
    {"", {}},
    {"4", {}},
    {"42[]", {}},
    {"42[1]", {}},
    {R"(42["E",)", {}},
    {R"(43["no id"])", {}},
    {R"(4399999999999999999999999[1])", {}},
    {R"(0{"pingInterval":"soon"})", {}},
};

TEST(Packet, DecodesEachFormAndRefusesTheRest) {
    for (const auto& [message, packet] : kPackets) {
        EXPECT_THAT(Packet::decode(message),
                    FieldsAre(packet.kind, packet.name, packet.text, packet.id, packet.silenceLimit))
            << message;
    }
}

TEST(Packet, SurvivesDeepNestingAndDamage) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // A plain comparison keeps 200,000 brackets out of the failure message.
    EXPECT_TRUE(Packet::decode(R"(42["E",)" + deep + "]").text == deep);
    EXPECT_EQ(Packet::decode(R"(0{"pingInterval":)" + deep + "}").kind, Kind::Malformed);

    // The length is given because the letters include a null character, where the view would
    // otherwise end.
    constexpr std::string_view kLetters("0123456[]{}\",:/\\u \0\xFF", 20);
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    for (int round = 0; round < 20'000; ++round) {
        std::string message = kPackets[random() % std::size(kPackets)].first;
        for (auto edits = random() % 4; edits > 0; --edits) {
            // Takes out up to two characters and puts in one or none. The position may equal the
            // size, which appends; anything beyond that would throw from replace itself.
            message.replace(random() % (message.size() + 1), random() % 3, random() % 2,
                            kLetters[random() % kLetters.size()]);
        }
        ASSERT_NO_THROW(Packet::decode(message)) << message;
    }
}

// The fields are TLS or not, host, port, host as named to the server, and path. An IPv6 host loses
// its brackets for connecting but keeps them in the fourth field, where the port appears only if
// the URL gave one. A query of the URL's own goes before the added one.
TEST(SocketAddress, FillsInTheDefaultsAndKeepsWhatIsGiven) {
    const std::string query = "EIO=4&transport=websocket";
    EXPECT_THAT(SocketAddress::parse("https://game.example"),
                FieldsAre(true, "game.example", "443", "game.example", "/socket.io/?" + query));
    EXPECT_THAT(SocketAddress::parse("WS://[::1]:3000/"),
                FieldsAre(false, "::1", "3000", "[::1]:3000", "/socket.io/?" + query));
    EXPECT_THAT(SocketAddress::parse("http://h/rummy/socket.io?v=2"),
                FieldsAre(false, "h", "80", "h", "/rummy/socket.io/?v=2&" + query));

    for (const char* bad :
         {"", "game.example", "ftp://h", "http://", "http://h:99999", "http://h/\r\nX: y"}) {
        EXPECT_THROW(SocketAddress::parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace platform
