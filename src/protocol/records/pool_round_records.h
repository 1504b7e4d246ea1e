/*
 * Holds the bodies of the messages that carry a table from waiting to the start of a round, and of
 * those that take a player out of it. Each record lists its fields once, in members, under keys
 * equal to the member names. None of the keys here depends on the variant, so Deals and Pool share
 * them all.
 */
#pragma once

#include "protocol/records/card_records.h"

/// Deals and Pool: the countdowns, the boot, the dealer, and players who leave or drop out.
namespace rummy::PoolRummy {

/// WAITING_FOR_PLAYER
struct WaitingForPlayerData {
    std::string tableId;
    int currentRound = 0;
    int timer = 0;
    std::string msg;

    void members(auto& visit) { RUMMY_MEMBERS(visit, tableId, currentRound, timer, msg); }
};

/// ROUND_TIMER_STARTED
struct RoundTimerStartData {
    std::string tableId;
    // The countdown is kept apart from its text: msg carries a placeholder, so the two have to be
    // joined for display.
    int timer = 0;
    /// Holds a "0" where the seconds go.
    std::string msg;

    void members(auto& visit) { RUMMY_MEMBERS(visit, tableId, timer, msg); }
};

/// COLLECT_BOOT_VALUE
struct CollectBootValueEventRecieverData {
    // A float is exact for whole numbers up to 16777216; 16777217 would be stored as 16777216.
    float winPrice = 0;
    int balance = 0;
    std::vector<int> listOfSeatsIndex;

    void members(auto& visit) { RUMMY_MEMBERS(visit, winPrice, balance, listOfSeatsIndex); }
};

/// SET_DEALER
struct SetDealerRecievedData {
    std::string tableId;
    std::string userId;
    std::string username;
    int seatIndex = 0;
    int currentRound = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, tableId, userId, username, seatIndex, currentRound); }
};

/// LEAVE_TABLE
struct LeaveTableResponse {
    std::string tableId;
    std::string userId;
    int seatIndex = 0;
    int currentRound = 0;
    std::string tableState;
    int updatedUserCount = 0;
    std::string message;
    // Spelled winPrize here but winPrice in the boot message. Each name has to match the key of
    // its own message.
    float winPrize = 0;
    bool isLeaveBeforeLockIn = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId, userId, seatIndex, currentRound, tableState, updatedUserCount, message,
                      winPrize, isLeaveBeforeLockIn);
    }
};

/// DROP_ROUND
struct DropEventRecievedData {
    std::string userId;
    std::string tableId;
    int seatIndex = 0;
    int totalPoints = 0;
    std::vector<Card> cards;
    bool isDrop = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId, tableId, seatIndex, totalPoints, cards, isDrop);
    }
};

}  // namespace rummy::PoolRummy
