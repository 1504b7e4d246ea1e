/*
 * Shows that a name look-up that hangs holds up neither other connections, nor time-outs, nor the
 * destruction of its owner. The program defines its own getaddrinfo, which blocks for one host
 * name until the test sets a flag and counts the calls that are blocked. Both the counter and the
 * flag are atomic because look-ups run outside the test's thread.
 */
#include <atomic>
#include <string_view>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include "platform/net/network.h"
#include "support/wait.h"

namespace {

std::atomic<int> stuckLookUps = 0;
std::atomic<bool> released = false;

}  // namespace

/// Takes the system's place in this program: "unknown.test" fails at once, and "stuck.test" when released.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    const std::string_view host = name != nullptr ? name : "";
    if (host == "stuck.test") {
        ++stuckLookUps;
        support::waitUntil([] { return released.load(); });
        --stuckLookUps;
    }
    // A released "stuck.test" gets here too and ends as an unknown name.
    if (host.ends_with(".test")) return EAI_NONAME;
    // RTLD_NEXT finds the next definition after this one, the system's. A plain call to
    // getaddrinfo would come straight back here.
    return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints,
                                                                                     found);
}

namespace platform {
namespace {

TEST(NameLookUp, NothingWaitsForOneThatIsStuck) {
    {
        const auto sockets = makeSocketFactory();
        const auto http = makeHttpClient();
        std::string error;
        const auto stuck = sockets->create("http://stuck.test", {});
        const auto unknown = sockets->create("http://unknown.test", {});
        unknown->onError([&](const std::string& reason) { error = reason; });
        stuck->open();
        unknown->open();
        bool timedOut = false;
        const auto abandoned = http->get("http://stuck.test/", {}, [](const HttpResponse&) { FAIL(); });
        const auto limited =
            http->get("http://stuck.test/", {.timeout = 1}, [&](const HttpResponse&) { timedOut = true; });

        EXPECT_TRUE(support::waitUntil([&] {
            sockets->poll();
            http->poll();
            // The three are the socket and both HTTP requests. While they hang, the unknown host
            // is reported and the one-second limit runs out.
            return stuckLookUps == 3 && timedOut && !error.empty();
        }));
        EXPECT_EQ(error, "Host not found: unknown.test");
    }
    // The sockets, requests and factories are gone by now, and still all three look-ups hang, so
    // no destructor waited for them.
    EXPECT_EQ(stuckLookUps, 3);
    released = true;
    // Lets the look-ups leave before the program ends, as they still use the globals above.
    EXPECT_TRUE(support::waitUntil([] { return stuckLookUps == 0; }));
}

}  // namespace
}  // namespace platform
