/*
 * Drives the link with named timers. The connection check looks at the address, the network, the
 * tutorial and the socket state, in that order, and starts a connection if the link is down. A
 * start replaces that check with a time-out; a connect stops the time-out, brings the check back
 * and signs up, which has a check of its own. Failures close the link and lead back to the
 * connection check until a count reaches its limit and the error popup takes over. The socket
 * state is shared with `ServerSocket`, which changes it on closing.
 */
#include "protocol/socket_connection.h"

#include "platform/guarded.h"
#include "platform/number_text.h"

namespace rummy {
namespace {

namespace log = platform::log;

// These names are the keys by which timers are stopped. The repeating check and the single one
// after a socket error share the first, so `StopInvoke` ends either.
constexpr std::string_view kConnectionCheck = "CheckConnection";
constexpr std::string_view kTimeOutCheck = "IsSocketconnected";
constexpr std::string_view kSignUpCheck = "CheckForSignupRecived";

constexpr double kCheckInterval = 4;
/// Seconds to the first connection check after a connect or a socket error.
constexpr double kFirstCheckDelay = 1;
constexpr double kConnectTimeOut = 4;
// Five errors without a connect between them are retried, and the sixth brings up the error popup.
constexpr int kMaxSocketErrors = 6;
constexpr int kFrameRate = 60;

// Port "0" gives the host's URL alone and "3000" gives it with ":3000" added. Text that is no
// whole number gives none, which `CheckConnection` turns into the error popup.
std::optional<std::string> serverAddress(const OrvinSDK::SocketDetails& server) {
    const auto port = platform::parseNumber<int>(server.portNumber);
    if (!port) return std::nullopt;
    return port == 0 ? server.hostURL : server.hostURL + ':' + server.portNumber;
}

}  // namespace

SocketConnection::SocketConnection(const LinkContext& context, ServerSocket& socket, InterNetHandler& health,
                                   SocketEventManager& eventManager, const SocketEventReciever& dispatcher)
    : context(context),
      rules(context.rules.connection),
      display(context.display),
      socket(socket),
      health(health),
      eventManager(eventManager),
      dispatcher(dispatcher),
      timers(context.scheduler) {}

// Timers and socket handlers capture `this`, so they are ended here. The socket and the health
// checker are used in doing so and must outlive this object.
SocketConnection::~SocketConnection() {
    SocketDestroy();
}

void SocketConnection::start() {
    if (rules.turnsToLandscape) context.services.device.turnToLandscape();
    context.services.device.configureScreen({.neverSleeps = true, .targetFrameRate = kFrameRate});
    // A copy, which `tutorialEnded` clears without touching the configured flag that sign-ups
    // send.
    needToShowFTUE = context.config.lobbyData.IsFTUE;

    const auto& server = context.config.socketDetails;
    logLine(context.rules.log.port, server.portNumber);
    hostURL = serverAddress(server);
    if (hostURL) logLine(context.rules.log.address, *hostURL);

    if (context.settings.gameRunOnSDK) {
        CheckConnection();
    } else {
        showLobby();
    }
}

void SocketConnection::CheckConnection() {
    // The popup waits for the player, so a check that runs behind it must not reconnect.
    if (display.isErrorPopupOpen()) return;
    logLine(context.rules.log.reachability, log::flag(health.IsInternetConnection()));
    if (!hostURL) {
        log::error("SocketConnection || CheckConnection || the port is not a whole number: {}",
                   context.config.socketDetails.portNumber);
        giveUp(rules.serverFailedText);
    } else if (!health.IsInternetConnection()) {
        logLine(context.rules.log.checkFoundOffline);
        NoInternetConnection();
    } else if (needToShowFTUE) {
        showTutorial();
    } else {
        IsInternetConnection();
    }
}

void SocketConnection::repeatConnectionCheck(double first) {
    StopInvoke();
    timers.every(kConnectionCheck, first, kCheckInterval, [this] { CheckConnection(); });
}

void SocketConnection::StopInvoke() {
    timers.stop(kConnectionCheck);
}

void SocketConnection::NoInternetConnection() {
    logLine(context.rules.log.offline);
    SocketDestroy();
    clearFailures();
    logLine(context.rules.log.loaderOffWhenOffline);
    display.loaderOFF();
    display.internetGonePanalON();
    display.NetworkIconeImg(NetworkIcon::NoInternet);
    // Has to follow `SocketDestroy`, which stops this same timer. While the device is offline,
    // this is what notices that the network is back.
    repeatConnectionCheck(kCheckInterval);
}

/// A failure is not the server's while the device is offline, and then counts toward no popup.
bool SocketConnection::blameOffline() {
    // When this returns true the link is already closed and the check rescheduled, so the caller
    // must stop there and count nothing.
    if (health.IsInternetConnection()) return false;
    NoInternetConnection();
    return true;
}

void SocketConnection::showTutorial() {
    logLine(context.rules.log.tutorialWanted);
    display.loaderOFF();
    display.internetGonePanalOFF();
    // Otherwise the next check would come back here every 4 seconds while the tutorial runs.
    StopInvoke();
    if (isFTUEStart) return;
    isFTUEStart = true;
    context.callbacks.startTutorial();
}

void SocketConnection::tutorialEnded() {
    isFTUEStart = true;
    // Must be cleared before the check below, which would otherwise lead back to the tutorial.
    needToShowFTUE = false;
    display.showLoader();
    CheckConnection();
}

void SocketConnection::IsInternetConnection() {
    if (!rules.offlinePanelAwaitsConnect) display.internetGonePanalOFF();
    // On a healthy link the repeating check ends here and changes nothing.
    if (isUp()) return;

    logLine(context.rules.log.loaderOnToReconnect);
    display.showLoader();
    log::info("SocketConnection || IsInternetConnection || {}", nameOf(socket.socketState));
    // Stopped before the reset so that, if it is pending afterwards, the reset itself has started
    // a connection. Starting another would close the client just opened.
    timers.stop(kTimeOutCheck);
    platform::guarded("ResetGame", context.callbacks.resetGame);
    const bool resetStartedConnection = timers.isPending(kTimeOutCheck);
    if (!resetStartedConnection) SocketConnectionStart();
}

void SocketConnection::SocketConnectionStart() {
    if (!hostURL || display.isErrorPopupOpen()) return;
    // First, or the old socket's disconnect would end the new heartbeat.
    socket.ForceSocketClose();

    // The state does not count as up while connecting, so a check that ran now would tear down the
    // attempt. Until the connect, the time-out watches over it instead.
    StopInvoke();
    timers.stop(kTimeOutCheck);
    timers.every(kTimeOutCheck, kConnectTimeOut, kConnectTimeOut, [this] { IsSocketconnected(); });
    if (rules.countsEveryStart) ++health.socketConnectionCount;
    // Where the rules say `startsOnConnect`, the heartbeat waits for `OnConnectedToServer`.
    if (!context.rules.health.startsOnConnect) health.CheckInternetWithPINGPONG();
    display.loaderON();

    const ServerSocket::Handlers handlers{
        .connected = [this] { OnConnectedToServer(); },
        .disconnected = [this] { OnDisConnectedToServer(); },
        .failed = [this](const std::string& error) { OnScoketError(error); },
        .received = [this](const std::string& text) { onEvent(text); },
    };
    socket.open(*hostURL, handlers);
}

void SocketConnection::OnConnectedToServer() {
    health.socketConnectionCount = 0;
    soketConnectionRetry = 0;
    socketErrorCount = 0;
    // A connect reported while the link is up clears the counts above but must not sign up a
    // second time.
    if (isUp()) {
        log::info("====================================Socetstate======================================:->{}",
                  nameOf(socket.socketState));
        return;
    }
    logLine(context.rules.log.connected, nameOf(socket.socketState));
    timers.stop(kTimeOutCheck);
    socket.socketState = SocketState::Connect;
    display.internetGonePanalOFF();
    repeatConnectionCheck(kFirstCheckDelay);
    if (context.rules.health.startsOnConnect) health.CheckInternetWithPINGPONG();

    SendSignUpData();
    // `SendSignUpData` sets a single check itself, but leaves a repeating one to be started here.
    if (signUpCheckRepeats()) {
        const SignUpRules& signUp = context.rules.signUp;
        timers.every(kSignUpCheck, signUp.signUpRetryTime, signUp.checkInterval,
                     [this] { CheckForSignupRecived(); });
    }
}

// Starts no connection itself. The check running since the connect finds the link down and
// rebuilds it; during an attempt, the time-out does.
void SocketConnection::OnDisConnectedToServer() {
    socket.ForceSocketClose();
    health.needToCheckInternet = false;
    logLine(context.rules.log.disconnected, log::flag(socket.isOpen()));
}

void SocketConnection::OnScoketError(const std::string& error) {
    log::info("Error Message : {}", error);
    if (blameOffline()) return;
    socket.ForceSocketClose();
    // Set after the close, which would overwrite it with `Disconnect`.
    if (rules.keepsErrorState) socket.socketState = SocketState::Error;

    if (++socketErrorCount >= kMaxSocketErrors) {
        log::info("socket error");
        giveUp(rules.serverFailedText);
        return;
    }
    display.showLoader();
    timers.after(kConnectionCheck, kFirstCheckDelay, [this] { CheckConnection(); });
}

void SocketConnection::onEvent(const std::string& text) {
    const bool isHeartBeat = text.find(kHeartBeat.in(context.rules.dialect)) != std::string::npos;
    // Heartbeats and oversized texts are kept out of the log but are still dispatched below.
    if (!isHeartBeat && text.size() <= JsonDocument::kMaxBytes) logLine(context.rules.log.received, text);
    dispatcher.HandleEventResponse(text);
}

void SocketConnection::IsSocketconnected() {
    log::info("SocketConnection || IsSocketconnected || open {} || starts {}", log::flag(socket.isOpen()),
              health.socketConnectionCount);
    if (blameOffline()) return;
    socket.ForceSocketClose();

    // Either count gives up when it reaches the limit: with 3 attempts, two time-outs are retried
    // and the third ends in the popup. Where starts are counted, those that ended in a socket
    // error use up attempts too.
    const int attempts = rules.countsEveryStart ? health.socketConnectionCount : ++soketConnectionRetry;
    if (attempts < rules.connectAttempts) {
        CheckConnection();
        return;
    }
    soketConnectionRetry = 0;
    logLine(context.rules.log.connectTimedOut);
    giveUp(rules.connectFailedText);
}

void SocketConnection::giveUp(std::string_view message) {
    SocketDestroy();
    display.loaderOFF();
    display.socketErrorPupUpOn(message);
}

bool SocketConnection::isUp() const {
    return socket.socketState == SocketState::Connect || socket.socketState == SocketState::Running;
}

// Also zeroes the sign-up count, through `SendSignupCancel`. A failure that has to keep its count
// calls `ForceSocketClose` instead.
void SocketConnection::SocketDestroy() {
    StopInvoke();
    timers.stop(kTimeOutCheck);
    SendSignupCancel();
    health.StopCheckInternet();
    socket.ForceSocketClose();
}

void SocketConnection::clearFailures() {
    health.socketConnectionCount = 0;
    soketConnectionRetry = 0;
    socketErrorCount = 0;
}

void SocketConnection::pause() {
    // The player gets a fresh try on coming back, and nothing may connect behind the popup.
    display.socketErrorPupUpOff();
    isPlayAgain = false;
    // The link is closed below, so a later reset has none to keep and must open a new one.
    isNewGame = true;
    if (rules.pauseClearsFailures) clearFailures();
    SocketDestroy();
    display.isRejoinPopUpOff();
    display.loaderOFF();
}

void SocketConnection::resume() {
    if (display.isDashboardShown()) {
        showLobby();
        return;
    }
    display.showLoader();
    // Runs the check at once and then every 4 seconds, in place of the timer that `pause` stopped.
    repeatConnectionCheck(0);
}

void SocketConnection::showLobby() {
    display.loaderOFF();
    display.internetGonePanalOFF();
    display.isRejoinPopUpOff();
    display.dashBordPanalON();
}

void SocketConnection::SendSignUpData() {
    if (display.isErrorPopupOpen()) return;
    // Cleared before sending, so that an answer to an earlier sign-up does not pass for this
    // one's.
    isSignupRecived = false;
    emitSignUp(SignUpReason::Plain);
    if (signUpCheckRepeats()) return;
    // A single check counts sign-ups as they are sent, a repeating one counts failed checks. With
    // 3 attempts, both give up at the third sign-up check that finds no answer.
    ++SignUpRetryCount;
    timers.after(kSignUpCheck, context.rules.signUp.signUpRetryTime, [this] { CheckForSignupRecived(); });
}

void SocketConnection::emitSignUp(SignUpReason isFrom) {
    if (display.isErrorPopupOpen()) return;
    socket.SendAckEventData(kSignUp, eventManager.SendSignUpData(isFrom),
                            [this](const std::string& text) { SignupAck(text); });
}

void SocketConnection::SignupAck(const std::string& text) {
    // The acknowledgement makes the link `Running` but does not satisfy the sign-up check, which
    // waits for `signUpAnswered`.
    socket.socketState = SocketState::Running;
    if (text.size() <= JsonDocument::kMaxBytes)
        log::info(" SighUpACK || RecvierDataFromServer || :->{}", text);
    dispatcher.HandleEventResponse(text);
}

void SocketConnection::signUpAnswered() {
    isSignupRecived = true;
    // Here and not on the acknowledgement, or a server that only acknowledges would be tried for ever.
    SignUpRetryCount = 0;
    // A single check needs no stopping, since it sees the flag and returns.
    if (signUpCheckRepeats()) SendSignupCancel();
}

void SocketConnection::CheckForSignupRecived() {
    logLine(context.rules.log.signUpCheck, SignUpRetryCount);
    if (isSignupRecived) {
        log::info(" Signup Recived Succedd ||  is signup recived {}", log::flag(isSignupRecived));
        return;
    }
    if (blameOffline()) return;
    logLine(context.rules.log.signUpUnanswered, log::flag(isSignupRecived));
    socket.ForceSocketClose();
    if (signUpCheckRepeats()) ++SignUpRetryCount;
    logLine(context.rules.log.signUpRetry, SignUpRetryCount);

    if (SignUpRetryCount >= context.rules.signUp.attempts) {
        log::info("socket error");
        giveUp(rules.serverFailedText);
    } else if (!signUpCheckRepeats()) {
        // With a repeating sign-up check the rebuild is left to the connection check, which has
        // been running since the connect.
        CheckConnection();
    }
}

void SocketConnection::SendSignupCancel() {
    SignUpRetryCount = 0;
    timers.stop(kSignUpCheck);
}

}  // namespace rummy
