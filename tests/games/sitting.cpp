/*
 * Runs the game module against a server of its own and moves both on frame by frame while a test
 * gives orders and waits. The constructor starts the server and fills in the configuration, which
 * a test may still change before it opens the module. The waiting methods look, run a frame and
 * look again, and past their limit they fail with the seed and the end of the log.
 */
#include "games/sitting.h"

#include <cstdlib>

#include <fmt/format.h>

#include "games/screen.h"
#include "platform/net/network.h"

namespace games {
namespace {

/// Waiting goes in longer frames than a finger does, which keeps the tests short.
constexpr double kWaitingFrame = 0.1;
/// Seven missed heartbeats, the connection check and the rejoin, with room to spare.
constexpr double kReconnectLimit = 20;
constexpr double kPhaseLimit = 120;
constexpr std::size_t kLogLinesShown = 25;

}  // namespace

unsigned seed() {
    const char* text = std::getenv("RUMMY_SEED");
    // A value that does not start with a number makes stoul throw. The seed is also printed on
    // failure, so that a run can be repeated with it.
    return text == nullptr ? 1 : std::stoul(text);
}

Sitting::Sitting(const Variant& variant, int seats, const std::string& serverOptions)
    : variant(variant),
      server(fmt::format("--clock manual --seed {} {}", seed(), serverOptions)),
      http(platform::makeHttpClient()) {
    services = &realServices;
    // Runs after each frame, so that the sockets keep pace with the module's time.
    afterFrame = [this] { sockets.keepStep(); };
    auto& data = configuration["data"];
    data["socketDetails"] = {{"hostURL", "http://127.0.0.1"}, {"portNumber", std::to_string(server.port())}};
    data["lobbyData"]["noOfPlayer"] = seats;
    data["lobbyData"]["entryFee"] = variant.hasRounds ? 10 : 1;
    data["selfUserDetails"]["displayName"] = "Guest";
}

Sitting::~Sitting() {
    // Stopped before the log is read. The checks below thus apply to each test that uses a
    // sitting, including one that ended early by an exception.
    stop();
    const std::string logFile = fakes.device.folder.read(std::string(variant.scene) + "Log.text");
    EXPECT_NE(logFile.find("On request"), std::string::npos) << "The log file lacks the requests";
    EXPECT_EQ(logFile.find(kToken), std::string::npos) << "The log file holds the token";
    EXPECT_FALSE(log.contains(kToken)) << "The log holds the token";
}

void Sitting::wait(double seconds) {
    // The last frame takes what is left: 0.25 seconds become two frames of 0.1 and one of about
    // 0.05. Zero runs no frame.
    for (; seconds > 0; seconds -= kWaitingFrame) frame(std::min(seconds, kWaitingFrame));
}

void Sitting::await(const std::string& what, const Condition& condition, double limit) {
    // A condition that holds already costs no time. It is called once before each frame, so it may
    // also act, as Fidget's does.
    for (const double end = now() + limit; !condition(); frame(kWaitingFrame)) {
        if (now() > end) fail("Waited in vain for " + what);
    }
}

void Sitting::awaitShown(const std::string& path, double limit) {
    await(
        path, [&] { return shows(path); }, limit);
}

void Sitting::awaitPhase(const std::string& phase) {
    await(
        "the phase " + phase, [&] { return truth().phase == phase; }, kPhaseLimit);
}

void Sitting::awaitTable() {
    const double end = now() + kPrompt;
    while (const auto difference = findDifference(scene(), truth())) {
        if (now() > end) fail(*difference);
        frame(kWaitingFrame);
    }
}

void Sitting::awaitNewLink(int signUpsBefore) {
    // The caller must read the count before the link is lost, or a quick return would go unnoticed
    // and the wait run out.
    await(
        "a new link", [&] { return truth().signUps > signUpsBefore && !shows("loader"); }, kReconnectLimit);
}

Sitting::Vec2 Sitting::reach(const std::string& path) {
    std::optional<Vec2> pixel;
    await("the pointer to reach " + path, [&] {
        const NodeRef target = findShown(scene(), path);
        // The assignment keeps the pixel from the very look that ends the wait. If none is found,
        // await throws, so the optional is filled on return.
        return target && (pixel = findLivePixel(scene(), *target));
    });
    return *pixel;
}

bool Sitting::shows(const std::string& path) {
    return bool(findShown(scene(), path));
}

std::vector<std::string> Sitting::textsIn(const std::string& path) {
    return textsOnShow(*node(path));
}

void Sitting::fail(const std::string& problem) const {
    // Starts at the first line if the log has fewer than 25. In the format below, the precision of
    // 300 cuts each line separately.
    const auto first = log.lines.end() - std::ptrdiff_t(std::min(log.lines.size(), kLogLinesShown));
    throw std::runtime_error(fmt::format(
        "{}\nSeed {}, at {:.2f} s, round {}, phase {}, {} turn, status {}. The log ends:\n{:.300}", problem,
        seed(), now(), truth().round, truth().phase, truth().isOwnTurn ? "own" : "not the own",
        truth().status, fmt::join(first, log.lines.end(), "\n")));
}

}  // namespace games
