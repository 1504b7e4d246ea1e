/*
 * Answers questions about play for all three variants from the shared state, and keeps the
 * selection and the round's flags in step. A question with two sources is true as soon as either
 * one says so, because a variant keeps up only its own fields.
 */
#include "table/game_state.h"

#include "table/texts.h"

namespace rummy {

bool GameState::isPlaying() const {
    return userState == "PLAYING" || playerState == PlayerState::PLAYING;
}

bool GameState::isWatching() const {
    return userState == "WATCHING" || playerState == PlayerState::WATCHING;
}

bool GameState::isOutOfRound() const {
    using enum PlayerState;
    return isOneOf(userState, "WIN_ROUND", "DROP_TABLE_ROUND", "WRONG_DECLARED", "DECLARED") ||
           isOneOf(playerState, WRONG_SHOW, LOSS, DROP, WATCHING);
}

bool GameState::isRoundEnding() const {
    return isOneOf(poolTableState, PoolRummyCustom_TableState::FINISH_TIMER_START,
                   PoolRummyCustom_TableState::ROUND_OVER) ||
           isOneOf(tableState, TableState::DECLARED, TableState::DECLAREING);
}

bool GameState::takesCardInput() const {
    // Points counts as started once `tableState` leaves GAMESTART; the other variants go by
    // `currentgameStatus`.
    return currentgameStatus == GameStaus::gamePlayStart || tableState != TableState::GAMESTART;
}

// The list and its count change together here and in `clearSelection`; changing one alone would
// make them disagree.
void GameState::select(const CardRef& card) {
    clickCardList.push_back(card);
    ++selectCardCount;
}

void GameState::clearSelection() {
    clickCardList.clear();
    selectCardCount = 0;
}

CardRef GameState::firstSelected() const {
    return clickCardList.empty() ? CardRef() : clickCardList.front();
}

// The table's and player's states, the seats, the card scale and `isFromScoreBord` outlive the
// round and stay untouched.
void GameState::resetRound() {
    userTurnId.clear();
    isMyturn = false;
    isOpenDeskOrClosedDeskClickIsActive = false;
    userTurnResponseCount = 0;
    isLeave = false;
    isInvalidDeclare = false;
    isFinishRequestSent = false;
    win = false;

    clearSelection();
    clickCard = {};
    selectCard = {};
    isCardOnDrag = false;
    discardButtonClick = false;
}

}  // namespace rummy
