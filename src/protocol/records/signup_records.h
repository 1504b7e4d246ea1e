/*
 * Holds what the client sends to sign up: one body shared by Deals and Pool, and two for Points,
 * depending on whether it runs under the host or alone. The order of the visits in members is the
 * order of the keys in the written text. Two of the structs have the same name in different
 * namespaces, so the namespace has to be given where both are in sight. The bodies look alike but
 * differ in spelling and types, so fields cannot be copied across blindly.
 */
#pragma once

#include "protocol/records/table_records.h"

/// The three bodies of a sign-up.
namespace rummy {

namespace PoolRummy {

// Serves two variants. After fromBack, Deals writes dealType, platformCommission, gameModeId; Pool
// writes gamePoolType, platformCommission, isSplit, gameModeId.
struct SignupRequestData {
    std::string accessToken;
    int minPlayer = 0;
    int noOfPlayer = 0;
    std::string lobbyId;
    bool isUseBot = false;
    std::string entryFee;
    std::string moneyMode;
    int totalRound = 0;
    std::string userName;
    std::string rummyType;
    std::string userId;
    std::string profilePic;
    std::string gameId;
    bool isFTUE = false;
    std::string latitude;
    std::string longitude;
    bool fromBack = false;
    std::string dealType;
    std::string gamePoolType;
    float platformCommission = 0;
    bool isSplit = false;
    std::string gameModeId;
    bool inPlay = false;
    int maximumSeat = 0;
    std::string deviceId;
    int balance = 0;
    int bootAmount = 0;
    bool isBot = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, accessToken, minPlayer, noOfPlayer, lobbyId, isUseBot, entryFee, moneyMode,
                      totalRound, userName, rummyType, userId, profilePic, gameId, isFTUE, latitude,
                      longitude, fromBack);
        visit(onlyInDeals("dealType"), dealType);
        visit(onlyInPool("gamePoolType"), gamePoolType);
        RUMMY_MEMBERS(visit, platformCommission);
        // Visited by itself, between platformCommission and gameModeId, to keep its place in the
        // Pool text while Deals leaves it out.
        visit(onlyInPool("isSplit"), isSplit);
        RUMMY_MEMBERS(visit, gameModeId, inPlay, maximumSeat, deviceId, balance, bootAmount, isBot);
    }
};

}  // namespace PoolRummy

namespace PointRummy {

/// Under the host.
struct HostedSignupRequestData {
    // Spelled differently from accessToken in the Deals and Pool body. The name is the key, so the
    // two must not be aligned.
    std::string acessToken;
    int minPlayer = 0;
    int noOfPlayer = 0;
    std::string lobbyId;
    bool isUseBot = false;
    std::string entryFee;
    std::string moneyMode;
    int totalRound = 0;
    std::string userName;
    std::string userId;
    std::string profilePic;
    std::string gameId;
    bool isFTUE = false;
    std::string gameModeId;
    std::string rummyType;
    bool fromBack = false;
    std::string deviceId;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, acessToken, minPlayer, noOfPlayer, lobbyId, isUseBot, entryFee, moneyMode,
                      totalRound, userName, userId, profilePic, gameId, isFTUE, gameModeId, rummyType,
                      fromBack, deviceId);
    }
};

/// In a standalone run.
struct SignupRequestData {
    std::string userId;
    std::string username;
    std::string profilePic;
    // A number here, but text in the other two bodies. entryFee differs in the same way.
    int gameId = 0;
    std::string lobbyId;
    float entryFee = 0;
    std::string moneyMode;
    int maximumSeat = 0;
    int minimumPlayer = 0;
    std::string mobileNumber;
    int chips = 0;
    Location location;
    std::string rummyType;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId, username, profilePic, gameId, lobbyId, entryFee, moneyMode, maximumSeat,
                      minimumPlayer, mobileNumber, chips, location, rummyType);
    }
};

}  // namespace PointRummy

}  // namespace rummy
