#include "protocol/link.h"

#include <utility>

#include "protocol/records/points_round_records.h"

namespace rummy {

Link::Link(LinkContext linkContext, const TableIdentity& identity)
    : context(std::move(linkContext)),
      accessToken(context.config.accessToken),
      logSaver(context.services.device, context.settings),
      socket(context),
      dispatcher(context.rules),
      health(context, socket),
      eventManager(context),
      connection(context, socket, health, eventManager, dispatcher),
      watchdog(context, connection),
      requests(context, identity, socket, connection, eventManager, watchdog) {
    // A request lost with the old link must not bring down the new one.
    context.callbacks.resetGame = [this, resetGame = std::move(context.callbacks.resetGame)] {
        watchdog.cancel();
        resetGame();
    };
    addOwnRoutes();
}

void Link::addOwnRoutes() {
    using Pool = PoolRummy::PoolRummyCustomEvents;
    using Points = PointRummy::PointsRummyEvents;
    constexpr Event kRejoinPopup{Pool::REJOIN_POPUP, Points::REJOIN_POPUP};

    dispatcher.route(kHeartBeat, [this] { health.OnReceiveHB(); });
    dispatcher.route(kSignUp, [this] { connection.signUpAnswered(); });

    dispatcher.route(Pool::SHOW_POP, [this] { popupAnsweredSignUp(); });
    dispatcher.route<PoolRummy::ServerPopupDataResponseData>(Pool::SHOW_POP, [this](const auto& popup) {
        // A toast may come while the player is still reading the offer.
        if (!popup.signUpData.lobbyId.empty()) eventManager.popupTable = popup.signUpData;
    });
    dispatcher.route<PointRummy::PouUpRecievedData>(Points::POPUP,
                                                    [this](const auto&) { popupAnsweredSignUp(); });

    // Deals and Pool take the offer as the answer that the watchdog waits for, before anything else.
    dispatcher.route(Pool::REJOIN_POPUP, [this] { watchdog.IsGetResponse(); });
    dispatcher.route(kRejoinPopup, [this] { popupAnsweredSignUp(); });
    dispatcher.route<RejoinPouupRecievedData>(kRejoinPopup, [this](const auto& popup) {
        eventManager.rejoinUserData = popup.rejoinUserData;
        context.display.isRejoinPopUpOn();
    });
}

/// The server asks or tells the player something in place of seating them, so nothing may cover its popup.
void Link::popupAnsweredSignUp() {
    connection.signUpAnswered();
    context.display.loaderOFF();
    context.display.dashBordPanalOFF();
    // If it answers the rejoin popup, that is still open and the player has to choose again.
    context.display.RejoinButtonActive(true);
}

void Link::start() {
    connection.start();
}

void Link::OnApplicationPause(bool pause) {
    platform::log::info("SocketConnection || OnApplicationPause || {}", platform::log::flag(pause));
    if (std::exchange(isPaused, pause) == pause) return;
    if (pause) {
        watchdog.cancel();
        context.callbacks.paused();
        connection.pause();
    } else {
        connection.resume();
    }
}

void Link::leftTable() {
    if (context.rules.connection.showsLoaderOnLeave) context.display.showLoader();
    if (exit(/*isLowInternet=*/false)) return;

    // The link is gone and the host has not let the player go: the error popup is the way out that is left.
    context.display.loaderOFF();
    context.display.socketErrorPupUpOn(context.rules.connection.serverFailedText);
}

void Link::ClickOnSocketErrorExitButton() {
    // The popup stays, as the player's way out, until the host has taken the result.
    if (exit(/*isLowInternet=*/true)) context.display.socketErrorPupUpOff();
}

bool Link::exit(bool isLowInternet) {
    watchdog.cancel();
    connection.SocketDestroy();
    connection.clearFailures();
    if (!gameRunOnSDK() && context.rules.connection.standaloneReturnsToLobby) {
        connection.showLobby();
        return true;
    }
    return context.callbacks.OnClickQuite(isLowInternet);
}

}  // namespace rummy
