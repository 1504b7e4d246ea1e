/*
 * Holds the constants that make one variant's server link and lobby differ from another's. Deals
 * and Pool are copies of a common base with a few fields changed, and Points is written out by
 * itself. linkRules hands out the finished set for a dialect, and the lobby rules at the end take
 * their type field from those sets, so that lobby and sign-up name the same member of LobbyData.
 */
#include "variants/link_rules.h"

namespace rummy {
namespace {

// Fields not named here keep the defaults of LinkLogLines. The placeholders must fit the values
// that the logging call passes: pingMissed takes {0} and {2} and so skips the second value, which
// the Points line prints as the socket state. Numbered and plain placeholders cannot be mixed
// within one line.
constexpr LinkLogLines kDealsAndPoolLog{
    .address = " Host Url From SDK {}",
    .checkFoundOffline = "SocketConnection || CheckConnection",
    .offline = "SocketConnection || CheckConnection || NoInternetConnection",
    .tutorialWanted = "<color=red> FTUE is Start </color>",
    .connectionStart = "<color=yellow> SocketConnectionStart </color> socketURL :-> {}",
    .connectionStartFailed = " Socket Connection Start Exception {}",
    .connected = "<color=green> Connection Succed </color> ||  OnConnectedToServer ",
    .disconnected = " SocketConnectionStart || Socket Disconnected || Disconnected!{}",
    .sending =
        "<color=cyan>On Request : </color><color><b>{}</b></color><color=red> || On request : </color> {}",
    .sendFailed = " Exception SendData Methods -> {}",
    .received = "<color=green> Data Recived {}</color>",
    .signUpUnanswered = "CheckForSignupRecived ===============>",
    .pingMissed = "<Color=red>Ping server call missing:: </Color>{0} IsInternet Available: {2}",
    .noResponse = "Is Not Get Response || timeCount :-> {}",
};

// The loader's lines are set only in this table. Where a line has fewer placeholders than its
// Deals and Pool counterpart, as noResponse does, the value is simply not printed.
constexpr LinkLogLines kPointsLog{
    .address = "Socket connection start baseURLForSocket => {}",
    .reachability = "pointRummy_SocketConnection || CheckConnection || reachable {}",
    .checkFoundOffline = "pointRummy_SocketConnection || CheckConnection",
    .offline = "pointRummy_SocketConnection || NoInternetConnection",
    .loaderOffWhenOffline = "LOADER OFF IN NoInternetConnection",
    .tutorialWanted = "<color=red> pointRummy_FTUE is Start </color>",
    .loaderOnToReconnect = "LOADER ON IN IsInternetConnection",
    .connectionStart = "pointRummy_SocketConnectionStart function socketURL :-> {}",
    .connectionStartFailed = "Socket Connection Start Exception - >{}",
    .eventRegistered = " Custom event Register  I => {} Event {}",
    .connected = "pointRummy_SocketConnection || OnConnectedToServer || {}",
    .connectTimedOut = "socket not connect",
    .forcedClose = "ForceSocketClose || Disconnect => {}",
    .disconnected = "pointRummy_SocketConnectionStart || Socket Disconnected || Disconnected!{}",
    .aboutToSend = "<color=red>Send Data To Server :- </color>",
    .sending = "<color><b>{}</b></color><color=red> || On request : </color> {}",
    .sent = "<color=cyan>On Request : </color>{}",
    .sendFailed = "Exception SendData Methods -> {}",
    .responseName = "{}<color=blue> || On Response : </color> ",
    .signUpUnanswered = "CheckForSignupRecived{}",
    .signUpRetry = "CheckForSignupRecived || SignUpRetryCount => {}",
    .pingMissed = "<Color=red>Ping server call missing:: </Color>{}SocketState:: {} IsInternet Available: {}",
    .loaderOnWhenSlow = "LOADER ON IN GetRequestWithHeartBeat",
    .noResponse = "Is Not Get Response",
    .loaderOff = "LOADER OFF",
};

// Only a base to copy from: it names no dialect, rummyType or gameTypeField, so linkRules never
// returns it. A change here reaches both Deals and Pool, but not Points.
constexpr LinkRules kDealsAndPool{
    .connection =
        {
            .connectAttempts = 3,
            .countsEveryStart = true,
            .connectFailedText = "Your internet connection is poor.\n exit and try again !",
            .serverFailedText = "There is some issue \n from server side \n try after some time!",
            .clientReconnects = true,
            .keepsErrorState = true,
            .pauseClearsFailures = true,
            .turnsToLandscape = true,
        },
    .signUp = {.signUpRetryTime = 3, .attempts = 3},
    .health = {.heartBeatText = "<<===== HEART_BEAT Count {}", .showsOfflinePanel = true},
    .watchdog = {.delay = 0, .tickInterval = 0.2},
    .dropNamesRound = true,
    .log = kDealsAndPoolLog,
};

// The lambda is called on the spot, at compile time, so the base can be copied and adjusted while
// the result stays a constant.
constexpr LinkRules kDeals = [] {
    LinkRules rules = kDealsAndPool;
    rules.dialect = Dialect::Deals;
    rules.signUp.rummyType = "Deal";
    // A pointer to a member, not a value: it says which field of a lobby holds the game type.
    // Deals uses subMode and Pool gameModeName.
    rules.signUp.gameTypeField = &OrvinSDK::LobbyData::subMode;
    rules.log.port = "port no{}";
    return rules;
}();

// Differs from Deals in its dialect, the two sign-up fields and one log line. The type is spelled
// "pool" in lower case beside "Deal", so neither string can be derived from the other's pattern.
constexpr LinkRules kPool = [] {
    LinkRules rules = kDealsAndPool;
    rules.dialect = Dialect::Pool;
    rules.signUp.rummyType = "pool";
    rules.signUp.gameTypeField = &OrvinSDK::LobbyData::gameModeName;
    rules.log.signUpCheck = "CheckForSignupRecived ===============>{}";
    return rules;
}();

// Points shows this one text both for a failed connection and for a server failure.
constexpr std::string_view kPointsFailedText = "There is some issue from sever side try after \r\nsome time.";

// Built without the common base, so what is not set here falls back to the defaults of LinkRules,
// not to the values of Deals and Pool. For example, clientReconnects and countsEveryStart are set
// there but not here.
constexpr LinkRules kPoints{
    .dialect = Dialect::Points,
    .connection =
        {
            .connectAttempts = 6,
            .connectFailedText = kPointsFailedText,
            .serverFailedText = kPointsFailedText,
            .appendsPath = true,
            .authOnlyUnderHost = true,
            .offlinePanelAwaitsConnect = true,
            .standaloneReturnsToLobby = true,
            .showsLoaderOnLeave = true,
        },
    .signUp = {.rummyType = "points", .signUpRetryTime = 2, .checkInterval = 2, .attempts = 5},
    .health =
        {
            .startsOnConnect = true,
            .sceneChoosesMethod = true,
            .heartBeatText = "<<===== HEART_BEAT CALL =====>>",
            .answerHidesLoader = true,
            .fatalRoundTrip = 1000,
        },
    .watchdog = {.delay = 0.5, .tickInterval = 0.5},
    .logsUnroutedMessages = true,
    .rejoinAnswerSignsUp = true,
    .animatesConnectingText = true,
    .log = kPointsLog,
};

}  // namespace

// The references point to constants that live as long as the program, so callers may keep them.
// Whatever is neither Points nor Deals gets Pool's rules, so a new dialect needs a branch of its
// own.
const LinkRules& linkRules(Dialect dialect) {
    if (dialect == Dialect::Points) return kPoints;
    return dialect == Dialect::Deals ? kDeals : kPool;
}

// The extern declaration in the header gives this constant external linkage, which game.cpp needs;
// a constexpr at namespace scope is otherwise local to its file. kDeals has to be defined above,
// since its field is read here at compile time.
constexpr PoolRummy::LobbyRules PoolRummy::kDealsLobbyRules{
    .types = {{
        {61, {"10000000011", "10000000011", "10000000011"}},
        {2, {"10000000012", "10000000013", "10000000013"}},
        {3, {"10000000014", "10000000015", "10000000015"}},
    }},
    .firstType = 2,
    .typeField = kDeals.signUp.gameTypeField,
    .typeSuffix = " Deals",
};

// firstType is the number of a row, not its index: 101 is the middle one of three rows.
constexpr PoolRummy::LobbyRules PoolRummy::kPoolLobbyRules{
    .types = {{
        {61, {"10000000011", "10000000012", "10000000013"}},
        {101, {"10000000014", "10000000015", "10000000016"}},
        {201, {"10000000017", "10000000018", "10000000019"}},
    }},
    .firstType = 101,
    .typeField = kPool.signUp.gameTypeField,
    .typeSuffix = " Pool",
};

}  // namespace rummy
