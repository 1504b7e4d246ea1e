/*
 * Runs a real Link against a scripted server, a fake device and a recording display, all on
 * virtual time. start() builds the link, and pass() then moves the clock, the network and the
 * timers frame by frame. The server side lives in two socket hooks that read server, signUpAnswer
 * and roundTrip whenever a socket opens or sends, so a test can change the server's behaviour at
 * any moment. What the link does is read back from the display, the sockets and the counters for
 * resets, tutorials and quits.
 */
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "protocol/link.h"
#include "support/fakes.h"
#include "variants/link_rules.h"

namespace rummy {

// GoogleTest builds the names of the tests from this, so a name may hold only letters, digits and
// underscores. The order must follow the values of Dialect.
inline void PrintTo(Dialect dialect, std::ostream* out) {
    *out << std::array{"Deals", "Pool", "Points"}[static_cast<int>(dialect)];
}

/// What a player would see.
struct RecordingDisplay : LinkDisplay {
    void loaderON() override { loader = true; }
    // Takes the notice of a slow network away with it, while ConnectingMsg removes the notice and
    // leaves the loader.
    void loaderOFF() override { loader = slowNotice = false; }
    void ConnectingMsg() override { slowNotice = false; }
    void slowIntPopupON() override { slowNotice = true; }
    void socketErrorPupUpOn(std::string_view msg) override { error = msg; }
    void socketErrorPupUpOff() override { error.reset(); }
    bool isErrorPopupOpen() const override { return error.has_value(); }
    void internetGonePanalON() override { offlinePanel = true; }
    void internetGonePanalOFF() override { offlinePanel = false; }
    void NetworkIconeImg(NetworkIcon shown) override { icon = shown; }
    // Opens with its buttons active; RejoinButtonActive can then switch them off without closing
    // the popup.
    void isRejoinPopUpOn() override { rejoinPopup = rejoinButtons = true; }
    void isRejoinPopUpOff() override { rejoinPopup = rejoinButtons = false; }
    void RejoinButtonActive(bool isTrue) override { rejoinButtons = isTrue; }
    void dashBordPanalON() override { lobby = true; }
    void dashBordPanalOFF() override { lobby = false; }
    bool isDashboardShown() const override { return lobby; }

    bool loader = false;
    bool slowNotice = false;
    std::optional<std::string> error;
    bool offlinePanel = false;
    // Empty until the link first sets an icon.
    std::optional<NetworkIcon> icon;
    bool rejoinPopup = false;
    bool rejoinButtons = false;
    bool lobby = false;
};

/// One variant's link on a virtual clock, and a server that behaves until a test says otherwise.
struct LinkRig : support::FakeServices {
    // Silent neither accepts nor refuses, so an attempt ends only when the link itself gives up
    // waiting.
    enum class Server { Accepts, Refuses, Silent };
    static constexpr double kFrame = 0.01;
    /// Its quote and slash are escaped once more in each layer of JSON.
    static constexpr const char* kToken = "s3cret\"to/ken";

    explicit LinkRig(Dialect dialect) : dialect(dialect) {
        device.identifier = "device-7654321";
        // The hooks hold a pointer to this rig, so it must stay where it was built.
        sockets.onOpen = [this](support::FakeLink& client) {
            if (server == Server::Accepts) client.accept();
            if (server == Server::Refuses) client.refuse();
        };
        sockets.onEmit = [this](support::FakeLink& client, const std::string& event, const std::string&) {
            if (event == signUpEvent() && signUpAnswer) client.acknowledge(event, *signUpAnswer);
            if (event != "HEART_BEAT" || !roundTrip) return;
            // Due a frame and a half early: half a frame guards against rounding, and a whole one
            // passes before the delivery is handled. For 0.15 s the timer is set to 0.135, fires
            // at 0.14, and the link sees the answer at 0.15. Real time keeps the answers coming
            // while a test has frozen the game's clock.
            serverTimers.after(
                "pong", *roundTrip - kFrame * 1.5,
                [&client, text = message(event)] { client.deliver("HEART_BEAT", text); },
                platform::Time::Real);
        };
    }

    void start() {
        const LinkCallbacks callbacks{
            .resetGame = [this] { resetGame(); },
            .startTutorial = [this] { ++tutorials; },
            .paused = [] {},
            .OnClickQuite =
                [this](bool isLowInternet) {
                    quits.push_back(isLowInternet);
                    // The result is recorded above even when it is refused. The exchange clears
                    // the flag, so the next result is taken.
                    return !std::exchange(hostRefusesOnce, false);
                },
        };
        link = std::make_unique<Link>(
            LinkContext{services, scheduler, config, linkRules(dialect), linkSettings, display, callbacks},
            identity);
        link->start();
    }

    /// Starts, signs up, and hides the loader as a join would.
    void sitDown() {
        start();
        pass(0.1);
        display.loaderOFF();
    }

    /// As the game's own: in Deals and Pool it closes the error popup and starts the connection.
    void resetGame() {
        ++resets;
        // In Points a reset is only counted.
        if (isPoints()) return;
        display.socketErrorPupUpOff();
        link->connection.SocketConnectionStart();
    }

    void pass(double seconds) {
        // Rounded, so that a quotient a hair below a whole number does not lose a frame; less than
        // half a frame passes no time at all.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            // The clock moves first, so that messages polled and timers run in this frame both see
            // its new time. Messages come before timers, so an answer arriving in the frame of its
            // deadline is still in time.
            device.now += kFrame;
            poll();
            scheduler.advance(kFrame);
        }
    }

    /// Gives up after a minute.
    double secondsUntil(const std::function<bool()>& condition) {
        const double from = device.now;
        while (!condition() && device.now - from < 60) pass(kFrame);
        // A condition that holds already gives 0. One that never holds gives about 60, so a caller
        // has to compare the result to notice.
        return device.now - from;
    }

    double secondsUntilErrorPopup() {
        return secondsUntil([this] { return display.isErrorPopupOpen(); });
    }

    void pauseAndResume() {
        // No frame passes in between, so both calls happen at the same virtual moment.
        link->OnApplicationPause(true);
        link->OnApplicationPause(false);
    }

    std::string message(const std::string& event, const std::string& data = "{}") const {
        // The data is inserted as it is and must already be JSON, unless a test wants a broken
        // message. The key of the event's name depends on the dialect.
        return fmt::format(R"({{"{}":"{}","data":{}}})", isPoints() ? "eventName" : "en", event, data);
    }

    void receive(const std::string& event, const std::string& data = "{}") {
        // Needs an open link; the frame afterwards lets it handle the message.
        sockets.last().deliver(event, message(event, data));
        pass(kFrame);
    }

    bool isPoints() const { return dialect == Dialect::Points; }
    std::string signUpEvent() const { return isPoints() ? "SIGNUP" : "SIGN_UP"; }
    bool isRunning() const { return link->connection.socketState() == SocketState::Running; }
    int connections() const { return static_cast<int>(sockets.links.size()); }
    // Something must have been sent on the last socket, as back() on an empty list is undefined.
    std::string lastSent() { return sockets.last().emitted.back().text; }

    int signUps() const {
        // Counts over every socket so far, closed ones included.
        std::size_t count = 0;
        for (const auto& client : sockets.links) count += client.sent(signUpEvent()).size();
        return static_cast<int>(count);
    }

    // Stays ahead of signUpAnswer, whose initial value is made by functions that read the dialect.
    const Dialect dialect;
    Server server = Server::Accepts;
    /// None for a server that does not answer.
    std::optional<std::string> signUpAnswer = message(signUpEvent());
    // In seconds; none leaves heartbeats unanswered.
    std::optional<double> roundTrip = 0.05;

    // Hosts under .invalid never resolve, so a test that slipped past the fakes could reach no
    // server.
    OrvinSDK::SDKConfigData config{
        .location = {21.25, 72},
        .accessToken = kToken,
        .lobbyData = {.platformCommission = 7.1F,
                      .gameModeName = "101 Pool",
                      .minPlayer = 2,
                      .noOfPlayer = 6,
                      ._id = "lobby",
                      .entryFee = 0.5,
                      .moneyMode = "Cash",
                      .isUseBot = true,
                      .noOfRounds = 3,
                      .isSplit = true,
                      .gameModeId = "mode",
                      .subMode = "2 Deals"},
        .gameData = {.gameId = "game"},
        .selfUserDetails = {.userID = "user", .displayName = "Asha", .avatar = "pic"},
        .socketDetails = {.hostURL = "ws://table.invalid", .portNumber = "3000"},
    };
    // The PongTimer thresholds are in milliseconds, while roundTrip is in seconds.
    LinkSettings linkSettings{
        .PongTimer = {20, 150, 300, 500, 800},
        .checkInternetWithHeartBeat = true,
        .pingUrlForInternet = "http://probe.invalid/ping.txt",
        .logFileName = "game",
        .defaultProfilePic = "default",
        .testMobileNumber = "000",
    };
    TableIdentity identity{"U", "T", 4, 101};

    // Declared before serverTimers, which is built on it.
    platform::Scheduler scheduler;
    platform::Timers serverTimers{scheduler};
    RecordingDisplay display;
    int resets = 0;
    int tutorials = 0;
    std::vector<bool> quits;
    /// The host fails to take the next result.
    bool hostRefusesOnce = false;
    // Declared last and so destroyed first, while the scheduler, the display and the settings it
    // was given still exist.
    std::unique_ptr<Link> link;
};

/// A test that holds for every variant.
struct EveryVariant : testing::TestWithParam<Dialect>, LinkRig {
    // Deriving from the rig lets a test use its members directly. GoogleTest sets the parameter
    // before it creates the test, so it can be read here.
    EveryVariant() : LinkRig(GetParam()) {}
};

inline const auto kVariants = testing::Values(Dialect::Deals, Dialect::Pool, Dialect::Points);

}  // namespace rummy
