// The only file that includes Boost.Beast, which is slow to compile.

#include "platform/net/web_socket.h"

#include <chrono>
#include <deque>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/log.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using namespace std::chrono_literals;
using asio::ip::tcp;
using Error = beast::error_code;
using Endpoints = std::vector<tcp::endpoint>;
using TlsStream = beast::ssl_stream<tcp::socket>;

/// How long a closed connection may take to send what is left and say goodbye.
constexpr auto kLingerTime = 2s;
constexpr std::size_t kReadBytes = 64 << 10;
/// Keeps a server that never stops sending from holding up the frame.
constexpr int kMaxStepsPerPoll = 2000;

void runReadySteps(asio::io_context& io) {
    io.restart();
    for (int step = 0; step < kMaxStepsPerPoll; ++step) {
        if (io.poll_one() == 0) return;
    }
}

/// The system's look-up can be neither polled nor cancelled, and Asio's own resolver waits for it when it
/// is destroyed. So it runs on a thread that shares nothing with us but the answer, and is never waited for.
std::future<Endpoints> lookUp(const SocketAddress& address) {
    std::packaged_task<Endpoints()> task([address] {
        asio::io_context io;
        Error ignored;
        const auto found =
            tcp::resolver(io).resolve(address.host, address.port, tcp::resolver::numeric_service, ignored);
        return Endpoints(found.begin(), found.end());
    });
    auto answer = task.get_future();
    std::thread(std::move(task)).detach();
    return answer;
}

/// Kept alive by its owner and by its pending operations, so that it can finish after the owner is gone.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    template <class... Tls>
    Connection(SocketAddress address, asio::io_context& io, Tls&... tls)
        : address(std::move(address)),
          io(io),
          stream(io, tls...),
          timer(io),
          endpoints(lookUp(this->address)) {}

    /// Goes on to connect once the name has been looked up.
    void checkLookUp() {
        if (!endpoints.valid() || endpoints.wait_for(0s) != std::future_status::ready) return;
        const Endpoints found = endpoints.get();
        if (found.empty()) return fail("Host not found: " + address.host);
        asio::async_connect(socket(), found, then(&Connection::secure));
    }

    void send(std::string message) {
        if (failure) return;
        outbox.push_back(std::move(message));
        if (outbox.size() == 1) writeNext();
        // Not left for the next frame, which may be far off when the app is being paused.
        runReadySteps(io);
    }

    void close() {
        if (failure || !stream.is_open()) return fail("Closed");
        closing = true;
        timer.expires_after(kLingerTime);
        timer.async_wait(then(&Connection::end));
        if (outbox.empty()) writeNext();
        runReadySteps(io);
    }

    std::deque<std::string> inbox;
    std::optional<std::string> failure;

private:
    tcp::socket& socket() { return beast::get_lowest_layer(stream); }

    /// The handler of every operation: `step` if it went well, and else the end of the connection.
    auto then(void (Connection::*step)()) {
        return [self = this->shared_from_this(), step](const Error& error, const auto&...) {
            if (error) self->fail(error.message());
            if (!self->failure) (*self.*step)();
        };
    }

    void fail(std::string reason) {
        if (!failure) failure = std::move(reason);
        Error ignored;
        socket().close(ignored);
        timer.cancel();
    }

    void end() { fail("Closed"); }

    void secure() {
        Error ignored;
        socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            if (!expectHost(stream.next_layer().native_handle()))
                return fail("Cannot verify " + address.host);
            stream.next_layer().async_handshake(asio::ssl::stream_base::client, then(&Connection::upgrade));
        } else {
            upgrade();
        }
    }

    bool expectHost(SSL* tls) const {
        const char* host = address.host.c_str();
        const bool isNumber = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host) == 1;
        return isNumber || (SSL_set1_host(tls, host) == 1 && SSL_set_tlsext_host_name(tls, host) == 1);
    }

    void upgrade() {
        // The limit is ours to apply: Beast's would end the connection.
        stream.read_message_max(0);
        stream.async_handshake(address.authority, address.target, then(&Connection::read));
    }

    void read() { stream.async_read_some(incoming, kReadBytes, then(&Connection::collect)); }

    void collect() {
        oversized = oversized || incoming.size() > WebSocket::kMaxMessageBytes;
        if (oversized) incoming.clear();
        if (stream.is_message_done()) {
            if (std::exchange(oversized, false)) {
                log::error("WebSocket || Dropped a message of more than {} bytes",
                           WebSocket::kMaxMessageBytes);
            } else if (stream.got_text()) {
                inbox.emplace_back(static_cast<const char*>(incoming.data().data()), incoming.size());
            }
            incoming.clear();
        }
        read();
    }

    void writeNext() {
        if (!outbox.empty()) {
            stream.async_write(asio::buffer(outbox.front()), then(&Connection::written));
        } else if (closing) {
            stream.async_close(beast::websocket::close_code::normal, then(&Connection::end));
        }
    }

    void written() {
        outbox.pop_front();
        writeNext();
    }

    SocketAddress address;
    asio::io_context& io;
    beast::websocket::stream<Stream, /*deflateSupported=*/false> stream;
    asio::steady_timer timer;
    std::future<Endpoints> endpoints;
    beast::flat_buffer incoming;
    bool oversized = false;
    /// Its first message is the one being written.
    std::deque<std::string> outbox;
    bool closing = false;
};

/// The owner's hold on a connection.
template <class Stream>
class Handle : public WebSocket {
public:
    template <class... Args>
    explicit Handle(Args&... args) : connection(std::make_shared<Connection<Stream>>(args...)) {}
    ~Handle() override { connection->close(); }

    void send(std::string message) override { connection->send(std::move(message)); }

    std::optional<std::string> receive() override {
        connection->checkLookUp();
        if (connection->inbox.empty()) return std::nullopt;
        std::string message = std::move(connection->inbox.front());
        connection->inbox.pop_front();
        return message;
    }

    std::optional<std::string> failure() const override { return connection->failure; }

private:
    std::shared_ptr<Connection<Stream>> connection;
};

}  // namespace

struct WebSocketHub::Context {
    asio::ssl::context tls{asio::ssl::context::tls_client};
    asio::io_context io;
};

WebSocketHub::WebSocketHub(const std::string& authoritiesFile) : context(std::make_unique<Context>()) {
    asio::ssl::context& tls = context->tls;
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.set_verify_mode(asio::ssl::verify_peer);
    if (authoritiesFile.empty()) {
        tls.set_default_verify_paths();
    } else {
        tls.load_verify_file(authoritiesFile);
    }
}

WebSocketHub::~WebSocketHub() = default;

std::unique_ptr<WebSocket> WebSocketHub::connect(const SocketAddress& address) {
    if (address.secure) return std::make_unique<Handle<TlsStream>>(address, context->io, context->tls);
    return std::make_unique<Handle<tcp::socket>>(address, context->io);
}

void WebSocketHub::poll() {
    runReadySteps(context->io);
}

}  // namespace platform
