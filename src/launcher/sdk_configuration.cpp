/*
 * Turns the host's JSON text into an SDKConfig, and makes a copy of that text for the log with the
 * access token left out. Both start from parseObject, which refuses malformed, too deep or
 * non-object text without quoting it. Reading is driven by the record types: each readFields names
 * a record's members, Fields finds them regardless of case, and the read overload for the field's
 * type fills it, going down into nested records and lists. Members that are absent leave the
 * field's default in place.
 */
#include "launcher/sdk_configuration.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/json_scalar.h"

namespace OrvinSDK {
// Inline, so the launcher can call parseConfiguration from OrvinSDK without naming this namespace.
inline namespace SDKConfiguration {
namespace {

using Json = nlohmann::ordered_json;

// This also bounds the recursion of read and leaveOutTokens, which go one call deeper for each
// level.
constexpr int kMaxDepth = 64;
// The reader and the log filter share this name, so both look for the same member.
constexpr std::string_view kTokenKey = "accessToken";

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, so each byte is taken as an unsigned char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    return lowerCase(left) == lowerCase(right);
}

Json parseObject(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // An exception from this callback still reaches the caller, although the parser's own are
        // turned off.
        if (depth > kMaxDepth) throw ConfigurationError("The launch configuration is nested too deeply");
        return true;
    };
    // The parser's own messages quote the text, token and all, so it is not allowed to throw them.
    Json json = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
    // Malformed text comes back as a discarded value, which is not an object, so it is refused
    // here too.
    if (!json.is_object()) throw ConfigurationError("The launch configuration is not a JSON object");
    return json;
}

void read(const Json& json, std::string& text) {
    platform::readScalar(json, text);
}

// Takes a flag in several forms: "TRUE" and 0.5 give true, while "1", "yes" and 0 give false.
// Null, a list or an object leaves the flag as it was.
void read(const Json& json, bool& flag) {
    if (json.is_boolean()) flag = json.get<bool>();
    if (json.is_string()) flag = equalsIgnoringCase(json.get_ref<const std::string&>(), "true");
    if (json.is_number()) flag = json.get<double>() != 0;
}

// bool is arithmetic as well, but the plain overload above is preferred for it.
template <class Number>
requires std::is_arithmetic_v<Number>
void read(const Json& json, Number& field) {
    platform::readScalar(json, field);
}

/// Fills a record's fields from a JSON object, one call a field.
struct Fields {
    const Json& object;

    template <class Field>
    void operator()(std::string_view key, Field& field) const;
};

void readFields(Fields field, Location& location) {
    field("latitude", location.latitude);
    field("longitude", location.longitude);
}

void readFields(Fields field, LobbyData& lobby) {
    field("platformCommission", lobby.platformCommission);
    field("gameModeName", lobby.gameModeName);
    field("minPlayer", lobby.minPlayer);
    field("noOfPlayer", lobby.noOfPlayer);
    field("_id", lobby._id);
    field("entryFee", lobby.entryFee);
    field("moneyMode", lobby.moneyMode);
    field("isUseBot", lobby.isUseBot);
    field("noOfRounds", lobby.noOfRounds);
    field("IsFTUE", lobby.IsFTUE);
    field("winningAmount", lobby.winningAmount);
    field("isSplit", lobby.isSplit);
    field("gameModeId", lobby.gameModeId);
    field("subMode", lobby.subMode);
}

void readFields(Fields field, GameData& game) {
    field("assetsPath", game.assetsPath);
    field("game", game.game);
    field("gameId", game.gameId);
    field("isLandscapeGame", game.isLandscapeGame);
    field("isPlay", game.isPlay);
}

void readFields(Fields field, PlayerDetails& player) {
    field("name", player.name);
    field("userId", player.userId);
    field("profilPic", player.profilPic);
}

void readFields(Fields field, SelfUserDetails& user) {
    field("userID", user.userID);
    field("mobileNumber", user.mobileNumber);
    field("displayName", user.displayName);
    field("avatar", user.avatar);
}

void readFields(Fields field, SocketDetails& socket) {
    field("hostURL", socket.hostURL);
    field("portNumber", socket.portNumber);
    field("socketTimeOut", socket.socketTimeOut);
}

void readFields(Fields field, SDKConfigData& data) {
    field("location", data.location);
    field(kTokenKey, data.accessToken);
    field("lobbyData", data.lobbyData);
    field("gameData", data.gameData);
    field("playerData", data.playerData);
    field("selfUserDetails", data.selfUserDetails);
    field("socketDetails", data.socketDetails);
}

void readFields(Fields field, SDKConfig& config) {
    field("data", config.data);
}

template <class Record>
requires std::is_aggregate_v<Record>
void read(const Json& json, Record& record) {
    if (json.is_object()) readFields(Fields{json}, record);
}

template <class Item>
void read(const Json& json, std::vector<Item>& list) {
    if (!json.is_array()) return;
    // An item of the wrong kind still adds an element with its defaults, so the list grows by the
    // length of the array.
    for (const Json& item : json) read(item, list.emplace_back());
}

// Defined below the read overloads because its call to read finds only those declared before it.
template <class Field>
void Fields::operator()(std::string_view key, Field& field) const {
    // The search does not stop at a match: if both "gameId" and "GAMEID" are present, the later is
    // read over the earlier.
    for (const auto& member : object.items()) {
        if (equalsIgnoringCase(member.key(), key)) read(member.value(), field);
    }
}

/// As when the host has encoded a part of the configuration twice.
bool namesToken(std::string_view text) {
    return lowerCase(text).find(lowerCase(kTokenKey)) != std::string::npos;
}

void leaveOutTokens(Json& json) {
    // The whole string is emptied, as the token's place inside it is not worked out.
    if (json.is_string() && namesToken(json.get<std::string>())) json = "";
    if (!json.is_structured()) return;
    for (const auto& member : json.items()) {
        // The value is replaced whatever its type, so a token wrapped in an object or a list goes
        // too. For a list the key is the item's index, which cannot match.
        if (equalsIgnoringCase(member.key(), kTokenKey)) member.value() = "";
        leaveOutTokens(member.value());
    }
}

}  // namespace

SDKConfig parseConfiguration(std::string_view text) {
    SDKConfig config;
    // Fields only refers to the JSON, which is a temporary that lives until this statement ends;
    // the config keeps no link to it.
    read(parseObject(text), config);
    return config;
}

std::string configurationForLog(std::string_view text) {
    Json json = parseObject(text);
    // Done on the parsed tree before dump, so escaped spellings of the key are already resolved
    // when it is compared.
    leaveOutTokens(json);
    return json.dump();
}

}  // namespace SDKConfiguration
}  // namespace OrvinSDK
