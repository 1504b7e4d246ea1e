#pragma once

#include <string>
#include <vector>

#include "protocol/enum_names.h"
#include "protocol/table_identity.h"
#include "table/card_detail_holder.h"

namespace rummy {

/// Whether play has started since the scene was loaded.
enum class GameStaus { gamePlayAwake, gamePlayStart };

/// The table's state in Deals and Pool. Only Pool's server knows TOSS_CARDS.
RUMMY_NAMED_ENUM(PoolRummyCustom_TableState, None, WAIT_FOR_PLAYER, WAITING_FOR_PLAYERS, ROUND_TIMER_STARTED,
                 LOCK_IN_PERIOD, COLLECTING_BOOT_VALUE, PROVIDED_CARDS, TURN_STARTED, ROUND_STARTED,
                 FINISH_TIMER_START, ROUND_OVER, DISPLAY_SCOREBOARD, AUTO_SPLIT_AMOUNT_START, CARD_DEALING,
                 TOSS_CARDS);

/// The table's state in Points. GAMESTART is the client's own: no table has been joined yet.
RUMMY_NAMED_ENUM(TableState, NONE, GAMESTART, WAITING_FOR_PLAYERS, WAIT_FOR_OTHER_PLAYERS,
                 ROUND_TIMER_STARTED, LOCK_IN_PERIOD, COLLECTING_BOOT_AMOUNT, CARD_DEALING, ROUND_STARTED,
                 WINNER_DECLARED, PLAY_MORE, IDEAL, DECLARED, DECLAREING, SCORE_BOARD);

/// A player's state in Points.
RUMMY_NAMED_ENUM(PlayerState, NONE, PLAYING, DECLAREING, LEAVE, DECLARED, WRONG_SHOW, LOSS, WON, DROP,
                 ELIMINATED, DISCONNECTED, INACTIVE, QUIT, TURN, TIMEOUT, PLAY_MORE, BOT, WATCHING,
                 WATCHING_LEAVE);

/// What the table's components share. Deals and Pool follow the server through `currentgameStatus`,
/// `poolTableState` and `userState`, Points through `tableState` and `playerState`; the questions at the
/// end are answered for all three.
struct GameState : TableIdentity {
    GameStaus currentgameStatus = GameStaus::gamePlayAwake;
    PoolRummyCustom_TableState poolTableState = PoolRummyCustom_TableState::None;
    std::string userState;
    TableState tableState = TableState::GAMESTART;
    PlayerState playerState = PlayerState::NONE;

    /// The own seat, as the server numbers it.
    int playerUniqueNo = 0;
    /// The own place in the last list of seats.
    int userSeatIndex = 0;
    /// Seats in play, and seats at the table.
    int playerCount = 0;
    int maxPlayerCount = 0;
    /// Seconds of a turn, and of its extra time.
    int totalUserTurnTime = 30;
    int userSeconderyTurnTimer = 15;

    std::string userTurnId;
    bool isMyturn = false;
    /// The own turn runs and no card has been picked yet.
    bool isOpenDeskOrClosedDeskClickIsActive = false;
    /// Turns started since the last reset.
    int userTurnResponseCount = 0;
    /// A turn has started, so the table's leave button may open its confirmation.
    bool isLeave = false;
    bool isInvalidDeclare = false;
    bool isFinishRequestSent = false;
    /// A scoreboard is or was up, so the next reset keeps the seats and the connection.
    bool isFromScoreBord = false;
    /// A winner is on show, and boot chips fly on to that seat.
    bool win = false;
    platform::Vec2 winningPlayerPosition;

    float cardScale = 1;
    /// Groups in the hand as last laid out.
    int groupCount = 1;
    /// The selected cards, in the order of selection.
    std::vector<CardRef> clickCardList;
    int selectCardCount = 0;
    /// The card tapped last, and the card pressed last.
    CardRef clickCard;
    CardRef selectCard;
    /// The hand's gate is waiting for the answer to a drag or a finish.
    bool isCardOnDrag = false;
    /// The answer to the own discard is awaited.
    bool discardButtonClick = false;

    bool isMe(const std::string& userId) const { return userId == playerUniqueId; }
    bool isPlaying() const;
    bool isWatching() const;
    /// The player has no more moves in this round.
    bool isOutOfRound() const;
    /// Someone has finished, and the round is down to declarations.
    bool isRoundEnding() const;
    bool takesCardInput() const;

    void select(const CardRef& card);
    void clearSelection();
    /// The card selected first, if it is still there.
    CardRef firstSelected() const;
    /// Forgets everything that belongs to one round.
    void resetRound();
};

}  // namespace rummy
