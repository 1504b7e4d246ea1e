#pragma once

#include <string>
#include <string_view>

#include "launcher/sdk_configuration.h"
#include "protocol/dialect.h"

namespace rummy {

/// The log lines in which the variants differ, as formats. A variant does not write one that it leaves empty.
struct LinkLogLines {
    std::string_view port;
    std::string_view address;
    std::string_view reachability;
    std::string_view checkFoundOffline;
    std::string_view offline;
    std::string_view loaderOffWhenOffline;
    std::string_view tutorialWanted;
    std::string_view loaderOnToReconnect;
    std::string_view connectionStart;
    std::string_view connectionStartFailed;
    std::string_view eventRegistered;
    std::string_view connected;
    std::string_view connectTimedOut;
    std::string_view forcedClose;
    std::string_view disconnected;
    std::string_view aboutToSend;
    std::string_view sending;
    std::string_view sent;
    std::string_view sendFailed;
    std::string_view received;
    std::string_view responseName;
    std::string_view signUpCheck;
    std::string_view signUpUnanswered;
    std::string_view signUpRetry;
    std::string_view pingMissed;
    std::string_view loaderOnWhenSlow;
    std::string_view noResponse;
    std::string_view loaderOff;
};

struct ConnectionRules {
    /// Failed tries in a row that end in the error popup.
    int connectAttempts = 0;
    /// Whether every connection start counts as a try, or only one that timed out.
    bool countsEveryStart = false;
    std::string_view connectFailedText;
    std::string_view serverFailedText;

    /// Whether the client is given the Socket.IO path, or left to assume it.
    bool appendsPath = false;
    bool clientReconnects = false;
    bool authOnlyUnderHost = false;
    /// Whether a socket error leaves the state at `Error` rather than at `Disconnect`.
    bool keepsErrorState = false;
    /// Whether the offline panel stays until the server is reached, and not just the network.
    bool offlinePanelAwaitsConnect = false;
    bool pauseClearsFailures = false;
    bool turnsToLandscape = false;
    /// Whether a standalone run goes back to its lobby where a hosted one would quit.
    bool standaloneReturnsToLobby = false;
    bool showsLoaderOnLeave = false;
};

struct SignUpRules {
    std::string_view rummyType;
    /// The member of the lobby record that holds the deal type or the pool size.
    std::string OrvinSDK::LobbyData::*gameTypeField = nullptr;
    /// Seconds from a sign-up to its check.
    double signUpRetryTime = 0;
    /// With an interval, each connect starts a repeating check and failed checks are counted. Without one,
    /// each sign-up is checked once and sign-ups are counted.
    double checkInterval = 0;
    /// The count that ends in the error popup.
    int attempts = 0;
};

struct HealthRules {
    /// Whether the heartbeat starts with the connect, or already with the attempt.
    bool startsOnConnect = false;
    /// Whether the scene chooses between the heartbeat and the HTTP probe.
    bool sceneChoosesMethod = false;
    /// A format, given the heartbeat's number.
    std::string_view heartBeatText;
    bool answerHidesLoader = false;
    /// A round trip of this many milliseconds closes the link at once. 0 sets no limit.
    int fatalRoundTrip = 0;
    bool showsOfflinePanel = false;
};

struct WatchdogRules {
    /// Seconds from a request to the first tick, and between ticks.
    double delay = 0;
    double tickInterval = 0;
};

/// How one variant's link differs from the others'.
struct LinkRules {
    Dialect dialect = Dialect::Deals;
    ConnectionRules connection;
    SignUpRules signUp;
    HealthRules health;
    WatchdogRules watchdog;
    /// Whether a message is logged even if no route takes it.
    bool logsUnroutedMessages = false;
    /// Whether the answer to the rejoin popup is a sign-up of its own, sent once and acknowledged.
    bool rejoinAnswerSignsUp = false;
    /// Whether a drop names the round in play. Other requests of the hand always say 1.
    bool dropNamesRound = false;
    /// Whether the dots of the loader's "Connecting..." appear one by one.
    bool animatesConnectingText = false;
    LinkLogLines log;
};

}  // namespace rummy
