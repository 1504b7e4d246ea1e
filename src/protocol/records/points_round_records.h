/*
 * Describes what the server reports from the wait before a game to its scoreboard, as structs
 * whose field names double as JSON keys. None of them varies a key by dialect. The larger ones
 * nest: a scoreboard holds rows, a row holds a hand of `Card`, and the winner's record holds the
 * players who pay. `Link` has its own route for the popup record, and counts its arrival as the
 * answer to a sign-up without looking at the fields.
 */
#pragma once

#include "protocol/records/card_records.h"

/// Points: the course of a game, its result and the popups. The abbreviations are those of
/// points_seating_records.h.
namespace rummy::PointRummy {

/// WAITING_TIMER_START
struct WaitTimeStartEventRecievedData {
    int waitingTimer = 0;
    std::string tableId;

    void members(auto& visit) { RUMMY_MEMBERS(visit, waitingTimer, tableId); }
};

/// GAME_START_COUNT_DOWN
struct GameStartCountdownDataRecieverData {
    int time = 0;
    // A missing seat reads as 0, the same as a 0 that was sent.
    int DLR = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, time, DLR); }
};

/// COLLECT_BOOT_VALUE
struct CollectBootValueEventRecieverData {
    // Kept as text; a number from the server is turned into text on reading.
    std::string updatedUserWallet;
    // A whole number, so a boot value of 2.5 arrives as 2; the rejoin record keeps the fraction in
    // a float.
    int bv = 0;
    int tbv = 0;
    std::vector<int> collectBootValueSIArray;

    void members(auto& visit) { RUMMY_MEMBERS(visit, updatedUserWallet, bv, tbv, collectBootValueSIArray); }
};

/// SET_DEALER
struct SetDealerRecievedData {
    int DLR = 0;
    int round = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, DLR, round); }
};

/// LEAVE_TABLE
struct LeaveEventRecievedData {
    std::string userId;
    std::string tableId;
    int currentRound = 0;
    std::string name;
    int si = 0;
    std::string message;
    std::string tableState;
    int updatedUserCount = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId, tableId, currentRound, name, si, message, tableState, updatedUserCount);
    }
};

/// DROP
struct DropEventRecievedData {
    std::string userName;
    std::string pp;
    int userSI = 0;
    std::string userId;
    std::string tableId;
    std::string message;
    std::vector<Card> cards;

    void members(auto& visit) { RUMMY_MEMBERS(visit, userName, pp, userSI, userId, tableId, message, cards); }
};

/// DECLARE
struct DeclairButtonClickEventRecievedData {
    std::string tableId;
    std::string declareUserId;
    int declareSI = 0;
    int declareTimer = 0;
    // Seat indexes, not times, in the order in which they were sent.
    std::vector<int> siArrayOfdeclaringTimeStart;
    std::string message;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId, declareUserId, declareSI, declareTimer, siArrayOfdeclaringTimeStart,
                      message);
    }
};

/// A player who pays the winner.
struct TotalUser {
    std::string userId;
    int si = 0;
    int bv = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, userId, si, bv); }
};

/// WINNER
struct WinnerEventRecievedData {
    std::string winnerUserId;
    int winnerSI = 0;
    std::string tableId;
    int currentRound = 0;
    // Takes the length of the list that was sent; an entry that is no object still has a place,
    // with empty fields.
    std::vector<TotalUser> totalUsers;
    // Read as sent and not added up from the `bv` of `totalUsers`, so nothing here makes the two
    // agree.
    int tbv = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, winnerUserId, winnerSI, tableId, currentRound, totalUsers, tbv);
    }
};

/// One player's row on the scoreboard.
struct ScoreBoardTable {
    std::string userId;
    int si = 0;
    std::string pp;
    std::string userName;
    std::string amount;
    // The deepest nesting in these records: board, rows, row, hand, group and identifiers make six
    // levels of brackets before any wrapping, against the 32 that the parser allows.
    std::vector<Card> cards;
    int score = 0;
    std::string result;
    // Only a JSON true or false sets this; 1 or "true" leaves it false.
    bool isDeclared = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId, si, pp, userName, amount, cards, score, result, isDeclared);
    }
};

/// SCORE_BOARD
struct ScoreBoardEventRecievedData {
    std::string tableId;
    std::vector<ScoreBoardTable> scoreBoardTable;
    CardIds trumpCard;
    int timer = 0;
    bool isScoreBoardShow = false;
    bool isNewGameStart = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId, scoreBoardTable, trumpCard, timer, isScoreBoardShow, isNewGameStart);
    }
};

/// LAST_DEAL
using LastDealEventRecievedData = ScoreBoardEventRecievedData;

/// POPUP
struct PouUpRecievedData {
    std::string message;
    bool isPopup = false;
    std::string popupType;
    std::string title;
    bool showTimer = false;
    // Comes from its own key, so it may hold a number while `showTimer` is false.
    int waitingTimer = 0;
    bool isReset = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, message, isPopup, popupType, title, showTimer, waitingTimer, isReset);
    }
};

}  // namespace rummy::PointRummy
