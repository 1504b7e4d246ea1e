#pragma once

#include "protocol/custom_log_saver.h"
#include "protocol/requests.h"

namespace rummy {

/// One variant's whole link to its server: it owns the parts and wires them together. The variant adds its
/// routes to `dispatcher`, and calls `start` once its scene is complete.
///
/// The link's own routes come first. They take HEART_BEAT, open the rejoin popup, count SIGN_UP, SIGNUP,
/// SHOW_POP and POPUP as the sign-up's answer, and hide the loader for the popups.
class Link {
    LinkContext context;
    platform::log::Secret accessToken;
    CustomLogSaver logSaver;
    ServerSocket socket;

public:
    Link(LinkContext linkContext, const TableIdentity& identity);

    void start();
    void OnApplicationPause(bool pause);
    /// The server confirmed the own leave: back to the host or, where a standalone run does so, to the lobby.
    void leftTable();
    /// The exit button of the connection-error popup.
    void ClickOnSocketErrorExitButton();

    bool gameRunOnSDK() const { return context.settings.gameRunOnSDK; }

    SocketEventReciever dispatcher;
    InterNetHandler health;
    SocketEventManager eventManager;
    SocketConnection connection;
    ResponseWatchdog watchdog;
    Requests requests;

private:
    void addOwnRoutes();
    void popupAnsweredSignUp();
    /// False if the host did not take the result, and the player is still at the table.
    bool exit(bool isLowInternet);

    bool isPaused = false;
};

}  // namespace rummy
