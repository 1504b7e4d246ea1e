/*
 * Tests the Socket.IO client against a live server process. The handlers append what they hear to
 * one queue, and next polls the socket factory until the queue has an entry and then takes it, so
 * the tests read as a sequence of expected events. Tests with a parameter run for protocol
 * versions 3 and 4. They cover authentication, acknowledgements, pings, reconnecting, closing and
 * handlers that end their own client.
 */
#include <gmock/gmock.h>

#include "net/peer.h"
#include "platform/net/network.h"
#include "platform/net/web_socket.h"
#include "support/fakes.h"

namespace platform {
namespace {

using support::Peer;
using testing::HasSubstr;
using testing::StartsWith;

const SocketOptions kReconnecting = {.reconnection = true, .reconnectionAttempts = 2, .reconnectionDelay = 0};

/// A client whose handlers note what they hear.
class SocketClientTest : public testing::Test {
protected:
    // Handlers may be added after open because events are delivered only while polling. Opening
    // again destroys the previous client.
    void open(const std::string& address, SocketOptions options = {}) {
        client = sockets->create(address, std::move(options));
        client->open();
        client->onConnect([this] { heard.emplace_back("connect"); });
        client->onDisconnect([this] { heard.emplace_back("disconnect"); });
        client->onError(noteAs("error"));
        client->on("echo", noteAs("echo"));
    }

    // Takes "connect" off the queue, so the test goes on with whatever comes next.
    void connect(const Peer& peer, SocketOptions options = {}) {
        open(peer.address(), std::move(options));
        ASSERT_EQ(next(), "connect");
    }

    SocketClient::TextHandler noteAs(const std::string& label) {
        return [this, label](const std::string& text) { heard.push_back(label + ' ' + text); };
    }

    bool pollUntil(const std::function<bool()>& condition) {
        return support::waitUntil([&] {
            sockets->poll();
            return condition();
        });
    }

    // Gives "nothing" when the wait runs out, so a missing event shows up as a mismatch and not as
    // a hang.
    std::string next() {
        if (!pollUntil([this] { return !heard.empty(); })) return "nothing";
        std::string first = std::move(heard.front());
        heard.pop_front();
        return first;
    }

    /// Gives a client that wrongly tries again the time to be heard: as long as another takes to connect
    /// and be pinged.
    void expectNoMore(const Peer& peer) {
        bool pinged = false;
        // It comes from the same factory, so the polling that serves it also serves the client
        // under test.
        const auto other = sockets->create(peer.address(), {});
        other->on("pong heard", [&](const std::string&) { pinged = true; });
        other->open();
        ASSERT_TRUE(pollUntil([&] { return pinged; }));
        EXPECT_THAT(heard, testing::IsEmpty());
    }

    std::deque<std::string> heard;
    // Declared before client, so that the client is destroyed first.
    std::unique_ptr<SocketFactory> sockets = makeSocketFactory();
    std::unique_ptr<SocketClient> client;
};

class SocketIoVersion : public SocketClientTest, public testing::WithParamInterface<const char*> {
protected:
    Peer peer{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, SocketIoVersion, testing::Values("3", "4"),
                         [](const auto& info) { return info.param; });

TEST_P(SocketIoVersion, ConnectsAuthenticatesEmitsAndIsAcknowledged) {
    open(peer.address(), {.auth = [] { return R"({"token":"t","userId":"u"})"; }});
    client->on("auth", noteAs("auth"));
    // Emitted before the connection stands, this is dropped: no echo of it turns up among the
    // events below.
    client->emit("echo", "too early");
    EXPECT_FALSE(client->isOpen());
    EXPECT_EQ(next(), "connect");
    EXPECT_TRUE(client->isOpen());
    EXPECT_EQ(next(), R"(auth {"token":"t","userId":"u"})");

    // With a handler the answer comes back as an acknowledgement, without one as an "echo" event.
    // The expectations below also fix the order of the answers. The lone byte FF is not UTF-8 and
    // arrives as U+FFFD, and the bracket inside a JSON text does not end the argument early.
    client->emit("echo", "one", noteAs("first"));
    client->emit("echo", "{\"a\":\"₹\\\"\n😀\"}");
    client->emit("echo", "two\xFF", noteAs("second"));
    client->emit("parse", R"({"z":[1,"],"],"a":null})");
    EXPECT_EQ(next(), "first one");
    EXPECT_EQ(next(), "echo {\"a\":\"₹\\\"\n😀\"}");
    EXPECT_EQ(next(), "second two\uFFFD");
    EXPECT_EQ(next(), R"(echo {"z":[1,"],"],"a":null})");
}

TEST_P(SocketIoVersion, PingsKeepTheLinkAliveAndSilenceEndsIt) {
    connect(peer);
    // More pings than fit into the server's interval plus time-out.
    int pongs = 0;
    client->on("pong heard", [&](const std::string&) { ++pongs; });
    // A disconnect ends the wait too, so a dropped link fails at once.
    ASSERT_TRUE(pollUntil([&] { return pongs > 25 || !heard.empty(); }));
    EXPECT_TRUE(client->isOpen());

    // A stopped process keeps its connection open but no longer answers, so only the silence limit
    // can reveal it.
    peer.process.signal(SIGSTOP);
    EXPECT_EQ(next(), "disconnect");
    EXPECT_FALSE(client->isOpen());
}

TEST_P(SocketIoVersion, ARefusalOrAKickIsFinal) {
    // Reconnecting is switched on in both halves, so the quiet afterwards shows that the server's
    // own decision is not retried.
    SocketOptions refused = kReconnecting;
    refused.auth = [] { return R"({"token":"wrong"})"; };
    open(peer.address(), refused);
    EXPECT_EQ(next(), "error Bad token");
    expectNoMore(peer);

    connect(peer, kReconnecting);
    client->emit("kick", "");
    EXPECT_EQ(next(), "disconnect");
    expectNoMore(peer);
}

TEST_P(SocketIoVersion, ACutIsADisconnectAndIsMendedOnlyWhenAskedFor) {
    connect(peer);
    client->emit("cut", "");
    EXPECT_EQ(next(), "disconnect");
    expectNoMore(peer);

    int authentications = 0;
    SocketOptions options = kReconnecting;
    // Called anew for every connection, so the server sees try 1 and, after the cut, try 2.
    options.auth = [&] { return fmt::format(R"({{"try":{}}})", ++authentications); };
    connect(peer, options);
    client->emit("cut", "");
    EXPECT_EQ(next(), "disconnect");
    // Added only now, so the "auth" event of the first connection was not noted.
    client->on("auth", noteAs("auth"));
    EXPECT_EQ(next(), "connect");
    EXPECT_EQ(next(), R"(auth {"try":2})");

    // Replaces the handler that notes "disconnect", which is why the queue stays empty below.
    // Closing from inside it must cancel the reconnection that is due, so the count stays at 2.
    client->onDisconnect([this] { client->close(); });
    client->emit("cut", "");
    ASSERT_TRUE(pollUntil([this] { return !client->isOpen(); }));
    expectNoMore(peer);
    EXPECT_EQ(authentications, 2);
}

TEST_P(SocketIoVersion, ClosingDisconnectsAtOnceAndStillSendsWhatWasEmitted) {
    connect(peer);
    client->emit("note", "leaving");
    client->close();
    client->close();
    // Checked without polling in between: close itself reports the disconnect, and the second
    // close adds nothing.
    EXPECT_THAT(heard, testing::ElementsAre("disconnect"));
    // Even with the client destroyed, polling the factory must still send the note and the
    // goodbye, in that order.
    client.reset();

    std::vector<std::string> lines;
    pollUntil([&] {
        if (const auto line = peer.process.tryReadLine()) lines.push_back(*line);
        return lines.size() == 2;
    });
    EXPECT_THAT(lines, testing::ElementsAre("leaving", "client namespace disconnect"));
}

TEST_F(SocketClientTest, AHandlerMayThrowCloseOrDestroyTheClient) {
    const Peer peer;
    support::LogCapture capture;
    const std::function<void()> endings[] = {[this] { client->close(); }, [this] { client.reset(); }};
    for (const auto& ending : endings) {
        connect(peer);
        // For the first ending, close calls this handler, which destroys the client while its
        // close is still running. The second ending destroys it directly from an acknowledgement.
        client->onDisconnect([this] { client.reset(); });
        // The exception is logged and the client carries on, or the next answer would never reach
        // its handler. It happens once for each ending, hence the 2 below.
        client->emit("echo", "", [](const std::string&) { throw std::runtime_error("clumsy"); });
        client->emit("echo", "", [&](const std::string&) { ending(); });
        client->emit("echo", "never heard");
        ASSERT_TRUE(pollUntil([this] { return !client; }));
        expectNoMore(peer);
    }
    EXPECT_EQ(capture.count("clumsy"), 2);
}

TEST_F(SocketClientTest, OversizedAndBinaryMessagesAreDroppedAndTheLinkGoesOn) {
    const Peer peer;
    connect(peer);
    // The wrapping 42["echo",""] takes 13 bytes, so a text of this length makes a message of
    // exactly the allowed size, and one more letter is too many.
    const std::size_t fits = WebSocket::kMaxMessageBytes - std::string(R"(42["echo",""])").size();

    client->emit("repeat", std::to_string(fits + 1));
    client->emit("repeat", std::to_string(3 * fits));
    client->emit("binary", "");
    client->emit("repeat", "2");
    client->emit("repeat", std::to_string(fits));

    // The first answer heard is the fourth one asked for, so the two oversized messages and the
    // binary one left no trace. Comparing inside EXPECT_TRUE keeps huge texts out of the output.
    EXPECT_TRUE(next() == "echo xx");
    EXPECT_TRUE(next() == "echo " + std::string(fits, 'x'));
}

TEST_F(SocketClientTest, AFailedAttemptIsAnErrorAndRetriesAreCounted) {
    const Peer peer;
    open("http://127.0.0.1:1", kReconnecting);
    // One first try and two retries make three errors, after which the client gives up.
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(next(), "error Connection refused");
    expectNoMore(peer);

    open(peer.address() + "/elsewhere");
    EXPECT_THAT(next(), StartsWith("error "));

    // The system still accepts connections for a stopped process, so connecting succeeds but no
    // answer follows, and the time-out has to end it.
    peer.process.signal(SIGSTOP);
    open(peer.address(), {.connectTimeout = 0.1});
    EXPECT_EQ(next(), "error Timed out");
}

TEST_F(SocketClientTest, TlsVerifiesTheCertificateAndTheHostName) {
    for (const support::TlsCase& tls : support::kTlsCases) {
        SCOPED_TRACE(tls.certifiedName + " as " + tls.host);
        const support::Certificate certificate(tls.certifiedName);
        const Peer peer(certificate);
        // The client must go before the factory that made it is replaced.
        client.reset();
        sockets = makeSocketFactory(tls.trusted ? certificate.file : "");
        open(peer.address("https://" + tls.host));

        // A certificate problem has to surface as an error before any "connect" is heard.
        ASSERT_THAT(next(), HasSubstr(tls.accepted ? "connect" : "error certificate verify failed"));
        if (!tls.accepted) continue;
        client->emit("echo", "private");
        EXPECT_EQ(next(), "echo private");
    }
}

}  // namespace
}  // namespace platform
