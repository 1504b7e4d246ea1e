/*
 * Carries what the server says when a player signs up, joins a table or returns to one. The
 * sign-up record wraps the player's own data and a list of tables, and each table lists its seats.
 * The join and rejoin records list seats with the same struct and add the piles and timers of the
 * game. Field names are the keys, so the odd spellings belong to the protocol and must stay as
 * they are.
 */
#pragma once

#include "protocol/records/card_records.h"
#include "protocol/records/table_records.h"

/// Points: signing up, joining and rejoining. Its server abbreviates: `si` and `SI` are a seat index,
/// `DLR` the dealer's seat, `pp` the address of an avatar, `un` a user name, `pts` points, `bv` a boot value
/// and `tbv` the total of them.
namespace rummy::PointRummy {

/// One seat of the table.
struct JointTable {
    // The seat is a member of the entry, so find a player by it and not by the place in the list.
    int si = 0;
    std::string userId;
    std::string name;
    std::string pp;
    std::string userState;

    void members(auto& visit) { RUMMY_MEMBERS(visit, si, userId, name, pp, userState); }
};

using GTIPlayersDetail = JointTable;

/// The player who signed up.
struct SignupResponse {
    std::string _id;
    std::string un;
    std::string pp;
    std::string socketid;
    std::string tableId;
    // A text of digits is accepted too, so "12" reads as 12.
    int gameId = 0;
    std::string lobbyId;
    // Held as text, so a large amount sent as text keeps digits that a float such as `entryFee`
    // would lose.
    std::string chips;
    bool isRobot = false;
    Location location;
    // A float holds every whole number only up to 16777216; 16777217 would become 16777216.
    float entryFee = 0;
    int maximumSeat = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, _id, un, pp, socketid, tableId, gameId, lobbyId, chips, isRobot, location,
                      entryFee, maximumSeat);
    }
};

/// One table of the lobby.
struct GameTableInfoData {
    std::string tableId;
    int seatIndex = 0;
    std::string gameType;
    int maximumSeat = 0;
    int minimumSeat = 0;
    int activePlayers = 0;
    int gameStartTimer = 0;
    int turnTimer = 0;
    std::string tableState;
    int turnCount = 0;
    int dealerPlayer = 0;
    std::string declareingPlayer;
    std::string validDeclaredPlayer;
    int validDeclaredPlayerSI = 0;
    // The element type is an alias of `JointTable`, so a change to that struct changes the join
    // and rejoin records and this list together.
    std::vector<GTIPlayersDetail> playersDetail;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId, seatIndex, gameType, maximumSeat, minimumSeat, activePlayers,
                      gameStartTimer, turnTimer, tableState, turnCount, dealerPlayer, declareingPlayer,
                      validDeclaredPlayer, validDeclaredPlayerSI, playersDetail);
    }
};

/// SIGNUP
struct SighUpDataRecieverData {
    SignupResponse signupResponse;
    // Empty when the key is missing or holds no list, so check the size before taking the first
    // table.
    std::vector<GameTableInfoData> gameTableInfoData;
    bool reconnect = false;

    void members(auto& visit) { RUMMY_MEMBERS(visit, signupResponse, gameTableInfoData, reconnect); }
};

/// JOIN_TABLE
struct JoinTableDataRecieverData {
    std::string tableId;
    float entryFee = 0;
    std::vector<JointTable> jointTable;
    int dealerPlayer = 0;
    // 0 also stands for a missing key, so this alone does not show that anyone has declared.
    int validDeclaredPlayerSI = 0;
    std::string validDeclaredPlayer;
    int currentTurnSeatIndex = 0;
    /// Seconds until the game starts, or negative when no countdown runs.
    int totalRoundTimer = 0;
    std::string currentTurn;
    int userTurnTimer = 0;
    CardIds trumpCard;
    CardIds opendDeck;
    CardIds finishDeck;
    CardIds closedDeck;
    int totalUserTurnTimer = 0;
    int totalUserSeconderyTimer = 0;
    std::string tableState;
    bool isSeconderyTimer = false;
    bool isRemainSeconderyTurns = false;

    // A missing `totalRoundTimer` stays 0, which is not negative and so does not say that no
    // countdown runs.
    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId, entryFee, jointTable, dealerPlayer, validDeclaredPlayerSI,
                      validDeclaredPlayer, currentTurnSeatIndex, totalRoundTimer, currentTurn, userTurnTimer,
                      trumpCard, opendDeck, finishDeck, closedDeck, totalUserTurnTimer,
                      totalUserSeconderyTimer, tableState, isSeconderyTimer, isRemainSeconderyTurns);
    }
};

/// REJOIN_I_AM_BACK
struct ReJoinEventRecievedData {
    std::string tableId;
    std::string userId;
    int seatIndex = 0;
    std::string name;
    std::string userState;
    std::string pp;
    int pts = 0;
    // Sent beside `cards` and not derived from it; nothing here compares the two.
    int cardCount = 0;
    std::vector<Card> cards;
    // A float, unlike the `bv` of the round records, so a fraction survives.
    float bv = 0;
    std::string chips;
    std::string tableState;
    int totalPlayers = 0;
    /// Seconds left of whichever countdown is running.
    int time = 0;
    std::string currentTurnUserId;
    int currentTurnSeatIndex = 0;
    int DLR = 0;
    std::vector<JointTable> playersDetail;
    bool reconnect = false;
    CardIds trumpCard;
    CardIds opendDeck;
    CardIds closedDeck;
    CardIds finishDeck;
    std::string declareStatus;
    std::string validDeclaredPlayer;
    int validDeclaredPlayerSI = 0;
    // Can name several seats at once, while `validDeclaredPlayerSI` names one.
    std::vector<int> declareingPlayersSI;
    int totalUserTurnTimer = 0;
    bool isSeconderyTimer = false;
    int totalUserSeconderyTimer = 0;
    bool isRemainSeconderyTurns = false;

    void members(auto& visit) {
        // The keys come from the names written in this run, so a field added to the struct but not
        // here still compiles, yet is neither read nor written.
        RUMMY_MEMBERS(visit, tableId, userId, seatIndex, name, userState, pp, pts, cardCount, cards, bv,
                      chips, tableState, totalPlayers, time, currentTurnUserId, currentTurnSeatIndex, DLR,
                      playersDetail, reconnect, trumpCard, opendDeck, closedDeck, finishDeck, declareStatus,
                      validDeclaredPlayer, validDeclaredPlayerSI, declareingPlayersSI, totalUserTurnTimer,
                      isSeconderyTimer, totalUserSeconderyTimer, isRemainSeconderyTurns);
    }
};

}  // namespace rummy::PointRummy
