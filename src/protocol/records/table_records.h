/*
 * Holds the table messages that one set of handlers can read for Deals, Pool and Points alike.
 * Where the servers disagree on a key, members passes both spellings or limits the key to some
 * variants, so code that uses a record sees one field name throughout. A field without a key in
 * the current variant keeps its default, which looks just like a value that was sent. Handlers
 * therefore need to know which fields their variant fills.
 */
#pragma once

#include "protocol/records/members.h"

/// The messages about the table that all variants handle alike. A member that a variant's server does not
/// send stays empty.
namespace rummy {

// Numbers here, while the sign-up of Deals and Pool carries latitude and longitude as text.
struct Location {
    double latitude = 0;
    double longitude = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, latitude, longitude); }
};

/// One player's card in the toss.
struct TossCardArr {
    std::string userId;
    int seatIndex = 0;
    std::string username;
    std::string card;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId);
        // The key has two spellings, chosen by the dialect; both end up in seatIndex.
        visit({"seatIndex", "si"}, seatIndex);
        // Stays empty in Points, so a name to show there has to come from elsewhere, for instance
        // by way of userId.
        visit(notInPoints("username"), username);
        RUMMY_MEMBERS(visit, card);
    }
};

// Like TossCardArr with a message added. The winner comes as a record of its own, so nobody has to
// compare the cards to find out who won.
struct TossWinnerData {
    std::string userId;
    int seatIndex = 0;
    std::string username;
    std::string card;
    std::string message;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId);
        visit({"seatIndex", "si"}, seatIndex);
        visit(notInPoints("username"), username);
        RUMMY_MEMBERS(visit, card);
        visit({"message", "msg"}, message);
    }
};

/// TOSS_CARD
struct TossCardEventRecievedData {
    std::string tableId;
    TossWinnerData tossWinnerPlayer;
    std::vector<TossCardArr> tossDetail;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId);
        visit({"tossWinnerPlayer", "tossWinnerData"}, tossWinnerPlayer);
        visit({"tossDetail", "tossCardArr"}, tossDetail);
    }
};

/// USER_TURN_STARTED
struct UserTurnStartedRecievedData {
    std::string currentTurnUserId;
    int currentTurnSI = 0;
    // Not sent in Points, where it reads 0 whatever seat played before. The same holds for
    // firstTurn, which stays false there.
    int previousTurnSI = 0;
    int turnTimer = 0;
    bool firstTurn = false;
    /// The turn runs on extra time.
    bool isSecondaryTurn = false;
    bool isSeconderyTurnsRemain = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, currentTurnUserId, currentTurnSI);
        visit(notInPoints("previousTurnSI"), previousTurnSI);
        RUMMY_MEMBERS(visit, turnTimer);
        visit(notInPoints("firstTurn"), firstTurn);
        // Both flags about extra time are spelled differently by the servers. This one is about
        // the present turn, the next about turns still left.
        visit({"isSecondaryTurn", "isSeconderyTimer"}, isSecondaryTurn);
        visit({"isSeconderyTurnsRemain", "isRemainSeconderyTurns"}, isSeconderyTurnsRemain);
    }
};

/// LOCK_IN_PERIOD
struct TableLockEventRecievedData {
    std::string tableId;
    int currentRound = 0;
    std::string msg;

    void members(auto& visit) {
        // In Deals and Pool msg is all that arrives, so tableId is empty and currentRound is 0
        // there. Do not match the table by them.
        visit(onlyInPoints("tableId"), tableId);
        visit(onlyInPoints("currentRound"), currentRound);
        RUMMY_MEMBERS(visit, msg);
    }
};

/// UPDATE_USER_WALLET
struct UpdatUserWallatRecievedData {
    // Text, so it has to be parsed before any sum is done with it.
    std::string chips;

    void members(auto& visit) { RUMMY_MEMBERS(visit, chips); }
};

// The player and table as the server remembers them. Here the key is id, without the underscore
// that the seat records of Deals and Pool use.
struct RejoinUserData {
    std::string id;
    std::string username;
    std::string userId;
    std::string profilePic;
    std::string tableId;
    std::string socketId;
    int chips = 0;
    int maximumSeat = 0;
    int gameId = 0;
    bool isRobot = false;
    std::string lobbyId;
    double entryFee = 0;
    std::string createdAt;
    std::string updatedAt;
    Location location;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, id, username, userId, profilePic, tableId, socketId, chips, maximumSeat, gameId,
                      isRobot, lobbyId, entryFee, createdAt, updatedAt, location);
    }
};

/// REJOIN_POPUP
struct RejoinPouupRecievedData {
    std::string message;
    RejoinUserData rejoinUserData;
    bool isRejoin = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, message, rejoinUserData);
        // Deals and Pool do not send it, so false there says nothing about the player.
        visit(onlyInPoints("isRejoin"), isRejoin);
    }
};

/// NEW_GAME_START
struct NewGameStartEventRecievedData {
    std::string oldTableId;
    // Comes with the old identifier, so a receiver can check that the message concerns its own
    // table before moving to the new one.
    std::string newTableId;
    bool isNewGameStart = false;

    void members(auto& visit) { RUMMY_MEMBERS(visit, oldTableId, newTableId, isNewGameStart); }
};

/// The points lost for dropping out.
struct Drop {
    // The three amounts are text and need parsing before they are used as points.
    std::string FRIST_DROP;
    std::string MIDDLE_DROP;
    std::string LAST_DROP;

    void members(auto& visit) { RUMMY_MEMBERS(visit, FRIST_DROP, MIDDLE_DROP, LAST_DROP); }
};

/// SETTING_MENU_GAME_TABLE_INFO
struct GetTableInfoRecievedData {
    std::string tableId;
    std::string gameType;
    std::string variant;
    int numberOfDeck = 0;
    std::string printedJoker;
    int printedValue = 0;
    Drop drop;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId, gameType, variant, numberOfDeck, printedJoker, printedValue, drop);
    }
};

}  // namespace rummy
