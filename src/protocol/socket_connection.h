#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/inter_net_handler.h"
#include "protocol/server_socket.h"
#include "protocol/socket_event_manager.h"
#include "protocol/socket_event_reciever.h"

namespace rummy {

/// Keeps the player connected and signed up.
///
///     None, Error, Disconnect --connect--> Connect --sign-up acknowledged--> Running
///     any --socket error--> Error or Disconnect          any --close, pause--> Disconnect
///
/// Whenever the link is down a timer is pending that will run the connection check, which builds a new one.
/// The exceptions all wait for the player: the error popup, the lobby, the tutorial and the background.
class SocketConnection {
public:
    SocketConnection(const LinkContext& context, ServerSocket& socket, InterNetHandler& health,
                     SocketEventManager& eventManager, const SocketEventReciever& dispatcher);
    ~SocketConnection();
    SocketConnection(const SocketConnection&) = delete;
    SocketConnection& operator=(const SocketConnection&) = delete;

    /// Reads the server's address, then connects or, in a standalone run, opens the lobby.
    void start();
    /// Shows the offline panel, starts the tutorial or rebuilds a link that is down, whichever is called for.
    void CheckConnection();
    /// Closes the link, if there is one, and opens a new one.
    void SocketConnectionStart();
    /// Closes the link. The next connection check builds a new one.
    void ForceSocketClose() { socket.ForceSocketClose(); }
    /// Closes the link and ends every check, so that it stays closed.
    void SocketDestroy();
    /// Forgets the failures counted toward the error popup.
    void clearFailures();
    void pause();
    void resume();
    /// Opens the lobby of a standalone run, with nothing left over it.
    void showLobby();
    /// The tutorial was finished or skipped: the player goes on to a real table.
    void tutorialEnded();

    /// Signs up on the open link.
    void SendSignUpData();
    /// Signs up with no check to follow, as a server popup's button does.
    void emitSignUp(SignUpReason isFrom);
    /// Takes the acknowledgement of a sign-up.
    void SignupAck(const std::string& text);
    /// A message came that answers the sign-up.
    void signUpAnswered();

    SocketState socketState() const { return socket.socketState; }

    bool needToShowFTUE = false;
    bool isFTUEStart = false;
    /// Points: a reset keeps the seats and the link.
    bool isPlayAgain = false;
    /// Points: a reset that does not keep them opens a new link.
    bool isNewGame = false;

private:
    void IsInternetConnection();
    void NoInternetConnection();
    void showTutorial();
    void repeatConnectionCheck(double first);
    void StopInvoke();

    void OnConnectedToServer();
    void OnDisConnectedToServer();
    void OnScoketError(const std::string& error);
    void onEvent(const std::string& text);
    void IsSocketconnected();
    bool blameOffline();
    void giveUp(std::string_view message);
    bool isUp() const;

    void CheckForSignupRecived();
    void SendSignupCancel();
    bool signUpCheckRepeats() const { return context.rules.signUp.checkInterval > 0; }

    const LinkContext& context;
    const ConnectionRules& rules;
    LinkDisplay& display;
    ServerSocket& socket;
    InterNetHandler& health;
    SocketEventManager& eventManager;
    const SocketEventReciever& dispatcher;
    platform::Timers timers;

    /// None if the configuration's port is not a number.
    std::optional<std::string> hostURL;
    int socketErrorCount = 0;
    /// Connect time-outs since the last connect.
    int soketConnectionRetry = 0;
    /// Sign-ups sent or checks failed, as `SignUpRules` says.
    int SignUpRetryCount = 0;
    bool isSignupRecived = false;
};

}  // namespace rummy
