/*
 * Measures the link with one of two loops, a heartbeat routine or a chain of HTTP probes, started
 * by CheckInternetWithPINGPONG. Both keep the same state: errorCounter for missed answers,
 * badDelayCounter for slow ones and timeDelay for the last round trip, from which the network icon
 * is chosen. Before each request mayGoOn checks that the loop is still wanted and the device
 * reachable; if it is not reachable, the socket is closed and the loop ends.
 */
#include "protocol/inter_net_handler.h"

#include <algorithm>
#include <cmath>

#include "protocol/records/request_records.h"

namespace rummy {
namespace {

namespace log = platform::log;
using platform::Time;
using platform::Wait;

// Both loops use this name, so one stop ends whichever is running.
constexpr std::string_view kLoop = "loop";

/// Seconds between heartbeats, and the time that each has for its answer.
constexpr double PING_INTERVAL = 1;
constexpr double firstRequestDelay = 2;
/// More missed answers, or more slow ones, than these end the link.
constexpr int totalErrorCounter = 6;
constexpr int totalbadDelayCounter = 6;
/// From this many missed answers on, an answer forgives only one of them.
constexpr int kPersistentErrors = 4;

}  // namespace

InterNetHandler::InterNetHandler(const LinkContext& context, ServerSocket& socket)
    : context(context), socket(socket), timers(context.scheduler) {}

void InterNetHandler::CheckInternetWithPINGPONG() {
    // A name may be pending several times, so without this stop a second loop would run beside the
    // first and share its counters.
    StopCheckInternet();
    badDelayCounter = 0;
    errorCounter = 0;
    needToCheckInternet = true;
    isInternetPopupOpened = false;

    // Where the scene has no choice, the heartbeat is used whatever the settings say.
    const bool sceneChooses = context.rules.health.sceneChoosesMethod;
    if (sceneChooses && context.settings.checkInternetWithAPI) {
        timers.after(
            kLoop, firstRequestDelay, [this] { GetRequestWithAPI(); }, Time::Real);
    } else if (!sceneChooses || context.settings.checkInternetWithHeartBeat) {
        timers.start(kLoop, GetRequestWithHeartBeat());
    } else {
        log::info(" Please Select Any METHOD for Internet Checking");
    }
}

void InterNetHandler::StopCheckInternet() {
    timers.stop(kLoop);
    probe.reset();
    // Without a ping time, OnReceiveHB ignores an answer that arrives after the stop.
    pingTime.reset();
}

bool InterNetHandler::IsInternetConnection() const {
    return context.services.device.isReachable();
}

platform::Routine InterNetHandler::GetRequestWithHeartBeat() {
    co_await Wait{firstRequestDelay, Time::Real};
    for (int PingCount = 1; mayGoOn(); ++PingCount) {
        SendPing(PingCount);
        co_await Wait{PING_INTERVAL, Time::Real};
        // A link that has closed meanwhile is not judged: its loader and its icon must stay.
        if (!needToCheckInternet) continue;
        // Tested before the current ping is judged. Starting from 0, the seventh miss in a row
        // brings the counter to 7, and the link closes one interval later, after an eighth ping
        // has gone out.
        if (isOverLimit()) {
            closeSlowLink();
            co_return;
        }
        evaluatePing();
    }
}

void InterNetHandler::SendPing(int PingCount) {
    // Set before sending, so that the answer finds the time and the cleared flag of this ping.
    pingTime = context.services.device.monotonicTime();
    isPongReceived = false;

    const Dialect dialect = context.rules.dialect;
    // The text comes from the rules at run time, so fmt can't check it while compiling; it has to
    // be a valid format for one integer.
    const HeartBeatSenderData data{fmt::format(fmt::runtime(context.rules.health.heartBeatText), PingCount)};
    socket.SendDataToServer(kHeartBeat, writeRequest(data, dialect, {"en", kHeartBeat.in(dialect)}));
}

// Notes the answer and shows its round trip at once. The error counter changes later, when
// evaluatePing runs at the end of the interval.
void InterNetHandler::OnReceiveHB() {
    // An answer to nothing has no round trip.
    if (!pingTime) return;
    isPongReceived = true;
    measureRoundTrip(*pingTime);
    InternetstatusShow();
}

void InterNetHandler::evaluatePing() {
    if (isPongReceived) {
        countAnswer();
        if (context.rules.health.answerHidesLoader) context.display.loaderOFF();
        return;
    }
    ++errorCounter;
    logLine(context.rules.log.pingMissed, errorCounter, nameOf(socket.socketState),
            log::flag(IsInternetConnection()));
    // From the second connection start on, that count picks the icon in place of the missed
    // answers.
    SetNetWorkIndiCatorOnError(socketConnectionCount > 1 ? socketConnectionCount : errorCounter);
}

void InterNetHandler::closeSlowLink() {
    log::info(" Auto Reconnect badDelayCounter || {}|| errorCounter  {}", badDelayCounter, errorCounter);
    StopCheckInternet();
    logLine(context.rules.log.loaderOnWhenSlow);
    context.display.loaderON();
    context.display.slowIntPopupON();
    socket.ForceSocketClose();
}

// Each answer schedules the next request, so probes don't overlap, and their spacing is the round
// trip plus the interval.
void InterNetHandler::GetRequestWithAPI() {
    if (!mayGoOn() || isOverLimit()) return;
    const double requestTime = context.services.device.monotonicTime();
    probe =
        context.services.http.get(context.settings.pingUrlForInternet, {.timeout = PING_INTERVAL},
                                  [this, requestTime](const platform::HttpResponse& response) {
                                      evaluateProbe(response, requestTime);
                                      timers.after(
                                          kLoop, PING_INTERVAL, [this] { GetRequestWithAPI(); }, Time::Real);
                                      InternetstatusShow();
                                      // Comes last, as nothing captured by this callback is needed
                                      // once the request is let go.
                                      probe.reset();
                                  });
}

// Only a success updates timeDelay; after a failure it still holds the round trip before. A data
// processing error leaves both counters alone.
void InterNetHandler::evaluateProbe(const platform::HttpResponse& response, double requestTime) {
    using Result = platform::HttpResponse::Result;
    switch (response.result) {
        case Result::Success:
            countAnswer();
            measureRoundTrip(requestTime);
            break;
        case Result::ConnectionError:
            log::info(": Connection Error Error : {}", response.error);
            SetNetWorkIndiCatorOnError(++errorCounter);
            log::info(" <color=RED> NO Internt Connection 1  </color> Time Delay  XXXX  ");
            break;
        case Result::ProtocolError:
            log::info(": HTTP Error: {}", response.error);
            ++errorCounter;
            break;
        case Result::DataProcessingError:
            log::info(": DataProcessingError: {}", response.error);
            log::info(" <color=RED> NO Internt Connection  2 </color> Time Delay  XXXX  ");
            break;
    }
}

// More than a question: when the device is unreachable, this also closes the socket and stops the
// loop.
bool InterNetHandler::mayGoOn() {
    if (!needToCheckInternet) {
        log::info(" NO Need to Check Connection || needToCheckInternet => {}",
                  log::flag(needToCheckInternet));
        return false;
    }
    if (IsInternetConnection()) return true;
    Show_Nointernetpopup();
    return false;
}

bool InterNetHandler::isOverLimit() const {
    return badDelayCounter > totalbadDelayCounter || errorCounter > totalErrorCounter;
}

void InterNetHandler::countAnswer() {
    // 3 becomes 0 but 4 becomes 3, so from 6 it takes four answers in a row to get back to 0: 5,
    // 4, 3, 0.
    errorCounter = errorCounter < kPersistentErrors ? 0 : errorCounter - 1;
}

void InterNetHandler::measureRoundTrip(double since) {
    timeDelay = static_cast<int>(std::lround((context.services.device.monotonicTime() - since) * 1000));
}

void InterNetHandler::InternetstatusShow() {
    // From 1 to 4 errors the error icon stays up. After a single miss, the next heartbeat answer
    // therefore leaves the icon as it is, and the one after that shows its round trip.
    const bool showsErrorIcon = errorCounter >= 1 && errorCounter <= kPersistentErrors;
    if (timeDelay && !showsErrorIcon) SetInternetStatus(*timeDelay);
}

void InterNetHandler::SetInternetStatus(int roundTrip) {
    const int fatal = context.rules.health.fatalRoundTrip;
    // A fatal value of 0 turns this off.
    if (fatal > 0 && roundTrip >= fatal) socket.ForceSocketClose();

    const auto& thresholds = context.settings.PongTimer;
    // A round trip below the first threshold would give the index -1 in the search that follows.
    if (roundTrip < thresholds.front() || roundTrip == thresholds.back()) return;
    // Takes the last threshold that is not above the round trip, so they must be in ascending
    // order. With 0, 100 and 200, a round trip of 150 gives index 1, and so does exactly 100. The
    // index is cast to an icon, which ties the thresholds to the order of NetworkIcon.
    const auto icon =
        static_cast<NetworkIcon>(std::ranges::upper_bound(thresholds, roundTrip) - thresholds.begin() - 1);
    context.display.NetworkIconeImg(icon);

    // From a counter of 3, Good gives 0, another icon before Low gives 2, and Low or a later one
    // gives 4.
    if (icon == NetworkIcon::Good) {
        badDelayCounter = 0;
    } else if (icon < NetworkIcon::Low) {
        badDelayCounter = std::max(badDelayCounter - 1, 0);
    } else {
        ++badDelayCounter;
    }
    if (icon == NetworkIcon::Normal2) log::info(" very Avarage Network ");
    if (icon == NetworkIcon::Low) log::info("  Low  Network ");
    if (icon == NetworkIcon::Bad) log::info("  very Low  Network ");
}

void InterNetHandler::SetNetWorkIndiCatorOnError(int count) {
    constexpr std::array kIcons{NetworkIcon::Normal1, NetworkIcon::Normal2, NetworkIcon::Bad,
                                NetworkIcon::Bad};
    // Counts 1 to 4 pick an icon, with 3 and 4 both Bad. Other counts are just logged and leave
    // the icon as it was.
    if (count >= 1 && count <= std::ssize(kIcons)) {
        context.display.NetworkIconeImg(kIcons.at(count - 1));
    } else {
        log::info(" Internet Error Counter {}", count);
    }
}

void InterNetHandler::Show_Nointernetpopup() {
    needToCheckInternet = false;
    // The flag lets this run once until the panel is closed or checking starts afresh, so the
    // socket isn't closed again for the same outage.
    if (isInternetPopupOpened) return;
    isInternetPopupOpened = true;

    log::info(" NO INTERNET ");
    badDelayCounter = 0;
    errorCounter = 0;
    context.display.NetworkIconeImg(NetworkIcon::NoInternet);
    StopCheckInternet();
    socket.ForceSocketClose();
    if (context.rules.health.showsOfflinePanel) context.display.internetGonePanalON();
}

// Permits checking again but starts no loop; CheckInternetWithPINGPONG does that.
void InterNetHandler::Close_Nointernetpopup() {
    log::info("Close No Internet Popup");
    needToCheckInternet = true;
    isInternetPopupOpened = false;
    context.display.internetGonePanalOFF();
}

}  // namespace rummy
