#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The launch configuration. Members bear the names of the host's JSON keys. The launcher owns the one
/// `SDKConfig` of a run; the games read it, and write to it what the next sign-up must send.
namespace OrvinSDK {
inline namespace SDKConfiguration {

struct Location {
    double latitude = 0;
    double longitude = 0;
};

struct LobbyData {
    float platformCommission = 0;
    /// Pool: the pool type.
    std::string gameModeName;
    int minPlayer = 0;
    int noOfPlayer = 0;
    /// The lobby's id.
    std::string _id;
    double entryFee = 0;
    std::string moneyMode;
    bool isUseBot = false;
    int noOfRounds = 0;
    /// A first-time player, who plays the tutorial first.
    bool IsFTUE = false;
    double winningAmount = 0;
    bool isSplit = false;
    std::string gameModeId;
    /// Deals: the deal type.
    std::string subMode;
};

struct GameData {
    /// The file of the scene bundle.
    std::string assetsPath;
    /// The scene to open.
    std::string game;
    std::string gameId;
    bool isLandscapeGame = false;
    bool isPlay = false;
};

struct PlayerDetails {
    std::string name;
    std::string userId;
    std::string profilPic;
};

struct SelfUserDetails {
    std::string userID;
    std::string mobileNumber;
    std::string displayName;
    std::string avatar;
};

struct SocketDetails {
    std::string hostURL;
    /// "0" means that the address has no port.
    std::string portNumber;
    int socketTimeOut = 0;
};

struct SDKConfigData {
    Location location;
    /// Secret: it never goes to the log.
    std::string accessToken;
    LobbyData lobbyData;
    GameData gameData;
    std::vector<PlayerDetails> playerData;
    SelfUserDetails selfUserDetails;
    SocketDetails socketDetails;
};

struct SDKConfig {
    SDKConfigData data;
};

/// Its message never quotes the configuration, so it is safe to log and to show.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keys match in any letter case, and numbers and texts stand for each other. Whatever is missing or does
/// not fit keeps its default. Throws `ConfigurationError` unless the text is a JSON object.
SDKConfig parseConfiguration(std::string_view text);

/// The configuration with the token's value left out. Throws as `parseConfiguration` does.
std::string configurationForLog(std::string_view text);

}  // namespace SDKConfiguration
}  // namespace OrvinSDK
