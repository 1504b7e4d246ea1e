/*
 * Builds the JSON body of a sign-up in the form the dialect expects. Points has one record for
 * hosted runs and another for standalone ones, while the other dialects share a single record. A
 * rejoin or a popup first writes its table into the stored configuration or table choice, and the
 * body is then filled from there, so that order matters. What is written stays in place for later
 * sign-ups.
 */
#include "protocol/socket_event_manager.h"

#include <algorithm>

#include "platform/number_text.h"
#include "protocol/events.h"
#include "protocol/records/request_records.h"
#include "protocol/records/signup_records.h"

namespace rummy {
namespace {

using platform::decimalText;

// The servers expect these in a sign-up, though the host has no say in them.
constexpr int kStartingChips = 5000;
constexpr int kBootAmount = 250;
constexpr int kStandaloneGameId = 10000121;
constexpr int kStandaloneMinimumPlayers = 2;
constexpr Location kStandaloneLocation{78.5714, 72.5714};

constexpr std::size_t kStandaloneNameLength = 7;

/// Without a host there is no user, and the end of the device's identifier serves as a name.
std::string standaloneName(const std::string& deviceId) {
    // Of a ten-character "a1b2c3d4e5" the last seven, "2c3d4e5", are kept. An identifier shorter
    // than seven is used whole, and an empty one gives an empty name.
    return deviceId.substr(deviceId.size() - std::min(deviceId.size(), kStandaloneNameLength));
}

/// Fills what every sign-up takes from the launch configuration under the same key.
template <class Data>
Data configuredSignUp(const LinkContext& context) {
    const auto& lobby = context.config.lobbyData;
    const auto& user = context.config.selfUserDetails;
    // The return type is the caller's record, so both records need these members, declared in this
    // order. The fee goes out as text, not as a number.
    return {
        .minPlayer = lobby.minPlayer,
        .noOfPlayer = lobby.noOfPlayer,
        .lobbyId = lobby._id,
        .isUseBot = lobby.isUseBot,
        .entryFee = decimalText(lobby.entryFee),
        .moneyMode = lobby.moneyMode,
        .totalRound = lobby.noOfRounds,
        .userName = user.displayName,
        .userId = user.userID,
        .profilePic = user.avatar,
        .gameId = context.config.gameData.gameId,
        .isFTUE = lobby.IsFTUE,
        .gameModeId = lobby.gameModeId,
        .deviceId = context.services.device.uniqueIdentifier(),
    };
}

}  // namespace

// The reference is to a member that the next call overwrites, so a caller that needs the text for
// longer must copy it.
const std::string& SocketEventManager::SendSignUpData(SignUpReason isFrom) {
    signUpJson = context.rules.dialect == Dialect::Points ? pointsBody(isFrom) : poolBody(isFrom);
    return signUpJson;
}

std::string SocketEventManager::poolBody(SignUpReason isFrom) {
    platform::log::info("isFrom{}", isFrom == SignUpReason::Plain ? "" : nameOf(isFrom));
    auto& config = context.config;
    // Written into the configuration itself, before `configuredSignUp` reads the user from it.
    // Other readers of the user details then see the device's identity too.
    if (!context.settings.gameRunOnSDK) {
        config.selfUserDetails.userID = context.services.device.uniqueIdentifier();
        config.selfUserDetails.displayName = standaloneName(config.selfUserDetails.userID);
    }
    // Must come before the record is filled, or the sign-up would name the previous table.
    if (isFrom == SignUpReason::PopupReJoinGame) adoptPopupTable();

    auto data = configuredSignUp<PoolRummy::SignupRequestData>(context);
    data.accessToken = config.accessToken;
    data.rummyType = context.rules.signUp.rummyType;
    data.latitude = decimalText(config.location.latitude);
    data.longitude = decimalText(config.location.longitude);
    data.fromBack = isFrom == SignUpReason::PopupNewLobbySignup;
    data.dealType = config.lobbyData.subMode;
    data.gamePoolType = config.lobbyData.gameModeName;
    data.platformCommission = config.lobbyData.platformCommission;
    data.isSplit = config.lobbyData.isSplit;
    // The same number that `configuredSignUp` sends as `noOfPlayer`; after a popup rejoin both are
    // the popup table's `maximumSeat`.
    data.maximumSeat = config.lobbyData.noOfPlayer;
    data.balance = kStartingChips;
    data.bootAmount = kBootAmount;
    return writeRequest(data, context.rules.dialect,
                        {"en", nameOf(PoolRummy::PoolRummyCustomEvents::SIGN_UP)});
}

void SocketEventManager::adoptPopupTable() {
    auto& lobby = context.config.lobbyData;
    lobby._id = popupTable.lobbyId;
    // The rules hold a pointer to the lobby member that takes the type. `poolBody` sends `subMode`
    // as the deal type and `gameModeName` as the pool type, so the choice decides which key
    // changes.
    lobby.*context.rules.signUp.gameTypeField = popupTable.gamePoolType;
    lobby.noOfPlayer = popupTable.maximumSeat;
}

std::string SocketEventManager::pointsBody(SignUpReason isFrom) {
    // A rejoin replaces the stored table first, since both bodies below read it. Other reasons
    // sign up for the table already stored.
    if (isFrom == SignUpReason::Rejoin) PrepareSignUpdata();
    std::string body = context.settings.gameRunOnSDK ? hostedPointsBody() : standalonePointsBody();
    platform::log::info("SendSignUpData || sign json => {}", body);
    return body;
}

std::string SocketEventManager::hostedPointsBody() const {
    auto data = configuredSignUp<PointRummy::HostedSignupRequestData>(context);
    data.acessToken = context.config.accessToken;
    data.rummyType = context.rules.signUp.rummyType;
    return writeRequest(data, context.rules.dialect);
}

std::string SocketEventManager::standalonePointsBody() const {
    // The device's identifier serves as user id and, shortened, as name. Unlike `poolBody`, this
    // leaves the configuration alone.
    const std::string deviceId = context.services.device.uniqueIdentifier();
    const PointRummy::SignupRequestData data{
        .userId = deviceId,
        .username = standaloneName(deviceId),
        .profilePic = context.settings.defaultProfilePic,
        .gameId = kStandaloneGameId,
        .lobbyId = tableChoice.lobbyId,
        .entryFee = tableChoice.entryfee,
        .moneyMode = "Practice",
        .maximumSeat = tableChoice.maxSeat,
        .minimumPlayer = kStandaloneMinimumPlayers,
        .mobileNumber = context.settings.testMobileNumber,
        .chips = kStartingChips,
        .location = kStandaloneLocation,
        .rummyType = std::string(context.rules.signUp.rummyType),
    };
    return writeRequest(data, context.rules.dialect);
}

void SocketEventManager::PrepareSignUpdata() {
    platform::log::info("  Send Signup data || PrepareSignUpdata || isGameRunOnSDK  = {}",
                        platform::log::flag(context.settings.gameRunOnSDK));
    if (!context.settings.gameRunOnSDK) {
        // The standalone body takes its table from `tableChoice` and the hosted one from the lobby
        // configuration, so the rejoined table goes to whichever will be read.
        tableChoice = {rejoinUserData.maximumSeat, rejoinUserData.lobbyId,
                       static_cast<float>(rejoinUserData.entryFee)};
        return;
    }
    auto& lobby = context.config.lobbyData;
    lobby.entryFee = rejoinUserData.entryFee;
    lobby.noOfPlayer = rejoinUserData.maximumSeat;
    lobby._id = rejoinUserData.lobbyId;
}

}  // namespace rummy
