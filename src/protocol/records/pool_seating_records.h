/*
 * Holds what the server tells a player on the way to a seat: the answer to the sign-up, then the
 * joined table, and the full state of a running table for one who comes back. The rejoin record is
 * the widest, as it has to rebuild in one step what other messages deliver piece by piece. For
 * that it reuses the scoreboard, split and declaration types of the result records, which is why
 * that header is included. Keys equal the member names, and the few that differ between Deals and
 * Pool are visited by hand.
 */
#pragma once

#include "protocol/records/pool_result_records.h"

/// Deals and Pool: signing up, joining and rejoining.
namespace rummy::PoolRummy {

/// One seat of the table.
struct PlayerDetails {
    // A leading underscore before a small letter is allowed for a class member, and here it is
    // needed because the name is also the key.
    std::string _id;
    std::string userId;
    /// Empty for an empty seat.
    std::string username;
    std::string profilePicture;
    int seatIndex = 0;
    std::string userStatus;
    int gameScore = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, _id, userId, username, profilePicture, seatIndex, userStatus, gameScore);
    }
};

/// The player who signed up.
struct SignupResponse {
    std::string _id;
    /// The user name.
    std::string un;
    /// The address of the avatar.
    std::string pp;
    std::string socketid;
    std::string tableId;
    std::string gameId;
    std::string lobbyId;
    double chips = 0;
    bool isPlay = false;
    bool isRobot = false;
    int entryFee = 0;
    int maximumSeat = 0;
    int maxTableCreateLimit = 0;
    int gamePoolType = 0;
    int dealType = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, _id, un, pp, socketid, tableId, gameId, lobbyId);
        // WholeIn ties the handling of this number to the Pool dialect, so it is visited apart
        // from the plain lists on either side.
        visit("chips", WholeIn{Dialect::Pool, chips});
        RUMMY_MEMBERS(visit, isPlay, isRobot, entryFee, maximumSeat, maxTableCreateLimit);
        // Just one of these two keys exists in a given variant. In Deals gamePoolType stays 0, and
        // in Pool dealType stays 0, so read the one that belongs to the variant.
        visit(onlyInPool("gamePoolType"), gamePoolType);
        visit(onlyInDeals("dealType"), dealType);
    }
};

// Differs from PlayerDetails by a single letter in the name and by its last field: inGame here,
// gameScore there. The two are not interchangeable.
struct PlayersDetail {
    std::string _id;
    std::string userId;
    std::string username;
    std::string profilePicture;
    int seatIndex = 0;
    std::string userStatus;
    bool inGame = false;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, _id, userId, username, profilePicture, seatIndex, userStatus, inGame);
    }
};

/// One table of the lobby.
struct GameTableInfoDatum {
    std::string tableId;
    int seatIndex = 0;
    std::string gameType;
    int maximumSeat = 0;
    int minimumSeat = 0;
    int entryFee = 0;
    int activePlayers = 0;
    int gameStartTimer = 0;
    int turnTimer = 0;
    std::string tableState;
    int turnCount = 0;
    int dealerPlayer = 0;
    std::string declareingPlayer;
    std::string validDeclaredPlayer;
    // The default is 0 as well, so the index alone does not show that somebody has declared.
    int validDeclaredPlayerSI = 0;
    std::vector<PlayersDetail> playersDetail;
    int playersCount = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId, seatIndex, gameType, maximumSeat, minimumSeat, entryFee, activePlayers,
                      gameStartTimer, turnTimer, tableState, turnCount, dealerPlayer, declareingPlayer,
                      validDeclaredPlayer, validDeclaredPlayerSI, playersDetail, playersCount);
    }
};

/// SIGN_UP
struct SighUpDataRecieverData {
    SignupResponse signupResponse;
    /// The player's own table comes first.
    std::vector<GameTableInfoDatum> gameTableInfoData;
    // Comes beside the table list, not instead of it, so both have to be looked at when the answer
    // is handled.
    bool reconnect = false;

    void members(auto& visit) { RUMMY_MEMBERS(visit, signupResponse, gameTableInfoData, reconnect); }
};

// The table as a joining player finds it. Its seats use PlayerDetails, where an empty username
// marks a free seat, so the length of seats is not the number of players.
struct TableInfo {
    bool isRejoin = false;
    int totalRounds = 0;
    bool isFTUE = false;
    int bootAmount = 0;
    int potValue = 0;
    float winPrice = 0;
    int userTurnTimer = 0;
    std::vector<int> winningScores;
    std::string roundTableId;
    std::string tableId;
    int totalPlayers = 0;
    int maxPlayers = 0;
    int currentRound = 0;
    std::vector<PlayerDetails> seats;
    int totalUserSeconderyTimer = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, isRejoin, totalRounds, isFTUE, bootAmount, potValue, winPrice, userTurnTimer,
                      winningScores, roundTableId, tableId, totalPlayers, maxPlayers, currentRound, seats,
                      totalUserSeconderyTimer);
    }
};

/// JOIN_TABLE
struct JoinTableDataRecieverData {
    // Separate from the seats inside tableInfo. Nothing here keeps the two in step.
    PlayerDetails selfPlayerData;
    TableInfo tableInfo;

    void members(auto& visit) { RUMMY_MEMBERS(visit, selfPlayerData, tableInfo); }
};

// The text of a popup that was open when the player came back. It has no buttons, unlike the
// record of SHOW_POP.
struct PopupData {
    std::string msg;
    std::string title;

    void members(auto& visit) { RUMMY_MEMBERS(visit, msg, title); }
};

// A single player, where otherPlayerDeclares in the rejoin record is a list. With nobody
// finishing, userId is empty while seatIndex still reads 0.
struct FinishTimerStartPlayerDetail {
    std::string userId;
    int seatIndex = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, userId, seatIndex); }
};

/// REJOIN_TABLE
struct RejoinEventRecivedData {
    std::string tableId;
    std::string tableState;
    std::string message;
    // The flags from here to isShowPopup tell which state the table is in. The nested records
    // below are plain values that exist in any case, so their presence proves nothing: a default
    // scoreBord has timer 0 and no rows, and a default popupData has two empty texts.
    bool isSecondaryTurn = false;
    bool isSeconderyTurnsRemain = false;
    bool isDeclareTimerStart = false;
    bool isScoreBoard = false;
    bool isSplit = false;
    bool isResultSplit = false;
    bool isShowPopup = false;
    int timer = 0;
    int bootAmount = 0;
    int currentRound = 0;
    float winPrice = 0;
    int totalPoints = 0;
    int currentTurnSeatIndex = 0;
    std::string currentTurnUserId;
    int dealerIndex = 0;
    int balance = 0;
    // An int here, a double in SignupResponse and text in the wallet message, so the three need
    // converting before they are compared.
    int chips = 0;
    int userTotalTurnTimer = 0;
    int cardCounts = 0;
    PopupData popupData;
    PlayerDetails selfPlayerDetails;
    std::vector<PlayerDetails> playersDetails;
    FinishTimerStartPlayerDetail finishTimerStartPlayerDetail;
    std::vector<StartDeclarTimerUser> otherPlayerDeclares;
    RejoinScoreBoard scoreBord;
    std::vector<PlayersSplitAmountDetail> splitDetails;
    // The three piles hold card identifiers alone, while cards below holds full Card records. Any
    // of them may be empty.
    CardIds trumpCard;
    CardIds finishDeck;
    CardIds opendDeck;
    std::vector<Card> cards;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, tableId, tableState, message, isSecondaryTurn, isSeconderyTurnsRemain,
                      isDeclareTimerStart, isScoreBoard, isSplit, isResultSplit, isShowPopup, timer,
                      bootAmount, currentRound, winPrice, totalPoints, currentTurnSeatIndex,
                      currentTurnUserId, dealerIndex, balance, chips, userTotalTurnTimer, cardCounts,
                      popupData, selfPlayerDetails, playersDetails, finishTimerStartPlayerDetail,
                      otherPlayerDeclares, scoreBord, splitDetails, trumpCard, finishDeck, opendDeck, cards);
    }
};

/// ARRANGE_SEATING
struct ArrangeSitingEventRecievedData {
    int playersCount = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, playersCount); }
};

}  // namespace rummy::PoolRummy
