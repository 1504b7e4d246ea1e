/*
 * Holds the bodies of the messages that close a deal, as plain structs whose members template
 * hands a visitor the fields together with their keys. The visitor decides what happens to a
 * field, so one listing serves whatever passes over the record. RUMMY_MEMBERS is given nothing but
 * the member names, which makes their spelling the spelling of the keys: renaming a field changes
 * the message. Fields whose key depends on the variant are visited by hand. The scoreboard, the
 * split rows and the declaring players are also part of the rejoin record, so a change to them
 * reaches that message too.
 */
#pragma once

#include "protocol/records/card_records.h"

/// Deals and Pool: the declaration, the boards, the pot split and the popups.
namespace rummy::PoolRummy {

/// A player whose time to declare is running.
struct StartDeclarTimerUser {
    std::string userId;
    int seatIndex = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, userId, seatIndex); }
};

/// DECLARE
struct DeclareResponseData {
    bool isValidDeclared = false;
    std::string declareUserId;
    int declareSeatIndex = 0;
    int timer = 0;
    std::string tableId;
    // The member name is also the key, so it has to stay as the server spells it.
    std::string massage;
    // A list, since more than one player can be on the clock at once. It may be empty.
    std::vector<StartDeclarTimerUser> startDeclarTimerUser;
    int totalPoints = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, isValidDeclared, declareUserId, declareSeatIndex, timer, tableId, massage,
                      startDeclarTimerUser, totalPoints);
    }
};

/// One player's row on the scoreboard.
struct ScoreBoradTable {
    std::string userName;
    std::string userId;
    int seatIndex = 0;
    std::string profilePicture;
    int DealScore = 0;
    int gameScore = 0;
    std::string Status;
    int poolType = 0;
    std::vector<Card> cards;
    std::string message;
    std::string socketId;
    std::string tableId;
    bool isDeclared = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userName, userId, seatIndex, profilePicture, DealScore, gameScore, Status,
                      poolType, cards, message, socketId, tableId, isDeclared);
    }
};

/// SCORE_BORAD, which also answers LAST_DEAL.
struct ScoreBoardEventRecievedData {
    std::string tableId;
    /// Negative when no countdown runs.
    int timer = 0;
    // A list of identifiers and not a single card, so check that it is not empty before reading
    // the first entry.
    CardIds trumpCard;
    std::vector<ScoreBoradTable> scoreBoradTable;
    bool isSplitAmount = false;
    std::string message;
    bool isLastDeal = false;
    bool isLeaveBtn = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId, timer, trumpCard, scoreBoradTable, isSplitAmount, message, isLastDeal);
        // Pool has no such key, so there the flag keeps its default of false.
        visit(onlyInDeals("isLeaveBtn"), isLeaveBtn);
    }
};

/// The board that a rejoining player finds open.
using RejoinScoreBoard = ScoreBoardEventRecievedData;

/// DECLARE_IN_SCORE_BOARD, whose data is a list.
using DeclareInScoreBoardResponseData = std::vector<ScoreBoradTable>;

// Has the same fields as StartDeclarTimerUser but is a type of its own, so the two lists cannot be
// assigned to each other.
struct SplitUserData {
    std::string userId;
    int seatIndex = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, userId, seatIndex); }
};

/// SCOREBOARD_TIMER_AND_SPLIT
struct ScoreBoardSplitTimerData {
    int timer = 0;
    std::string message;
    bool isSplit = false;
    std::vector<SplitUserData> splitUsers;
    bool isLeaveBtn = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, timer, message, isSplit, splitUsers);
        visit(onlyInDeals("isLeaveBtn"), isLeaveBtn);
    }
};

struct PlayersSplitAmountDetail {
    std::string userId;
    double amount = 0;
    /// "Waiting", "Yes" or "No".
    std::string splitStatus;
    int remainDrops = 0;
    std::string socketId;
    std::string userName;
    int gameScore = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId);
        // WholeIn ties the handling of this number to the Deals dialect, so the field cannot join
        // a RUMMY_MEMBERS list. Splitting the listing around it keeps the fields in the order of
        // their declaration.
        visit("amount", WholeIn{Dialect::Deals, amount});
        RUMMY_MEMBERS(visit, splitStatus, remainDrops, socketId, userName, gameScore);
    }
};

/// MANUAL_SPLIT_AMOUNT, SPLIT_AMOUNT
struct SplitPopupResponseHandlerData {
    std::string tableId;
    std::string message;
    std::string title;
    int timer = 0;
    std::vector<PlayersSplitAmountDetail> playersSplitAmountDetails;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId, message, title, timer, playersSplitAmountDetails);
    }
};

/// SCORE_CARD
struct ScoreCardDataRecievedData {
    std::vector<std::string> title;
    std::vector<std::vector<std::string>> roundScore;
    std::vector<std::string> totalScore;
    // Arrives as a value of its own. Nothing here matches it against the length of roundScore, so
    // index the lists by their own sizes.
    int rows = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, title, roundScore, totalScore, rows); }
};

/// The table that a popup offers to rejoin.
struct SignUpData {
    std::string lobbyId;
    /// The pool size, or the deal type.
    std::string gamePoolType;
    std::string tableId;
    int maximumSeat = 0;
    int bootAmount = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, lobbyId, gamePoolType, tableId, maximumSeat, bootAmount);
    }
};

/// SHOW_POP
struct ServerPopupDataResponseData {
    bool isPopup = false;
    std::string popupType;
    std::string title;
    std::string message;
    // Independent of the three button lists below. Their lengths are not compared here, so code
    // that walks one list has to check the others before using the same index.
    int buttonCounts = 0;
    std::vector<std::string> button_text;
    std::vector<std::string> button_color;
    std::vector<std::string> button_methods;
    // Held by value, so it exists in every popup; with no table to offer, its texts are empty and
    // its numbers 0.
    SignUpData signUpData;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, isPopup, popupType, title, message, buttonCounts, button_text, button_color,
                      button_methods, signUpData);
    }
};

}  // namespace rummy::PoolRummy
