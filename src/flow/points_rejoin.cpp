// Rebuilds a table of Points from the server's snapshot of it.

#include <algorithm>
#include <limits>

#include "flow/points_game_manager.h"
#include "platform/log.h"
#include "table/texts.h"

namespace rummy::PointRummy {
namespace {

/// The server counts the second that is running as gone.
int withRunningSecond(int seconds) {
    // Lowering the limit by one before adding keeps the largest int from overflowing: 7 becomes 8,
    // and the largest value stays as it is.
    return std::min(seconds, std::numeric_limits<int>::max() - 1) + 1;
}

}  // namespace

void GameManager::SetReJoinPlayer(const ReJoinEventRecievedData& rejoin) {
    // First, so that the loader goes whatever becomes of the rest.
    ClosedLoaderAfterRejoin();
    display.isRejoinPopUpOff();

    const auto tableState = parseEnum<TableState>(rejoin.tableState);
    const auto playerState = parseEnum<PlayerState>(rejoin.userState);
    // Both names are checked before either is stored, so an unknown one leaves the earlier pair of
    // states untouched. The loader's timer is already running by then.
    if (!tableState || !playerState) {
        platform::log::error("GameManager || SetReJoinPlayer || No such state: {}, {}", rejoin.tableState,
                             rejoin.userState);
        return;
    }
    state.tableState = *tableState;
    state.playerState = *playerState;
    SetUserWallet(rejoin.chips);
    // If the seats include the own player, the state in that entry replaces the userState stored
    // above, and the restoring below works from it.
    if (!SetUserDetails(rejoin.playersDetail, rejoin.tableId, rejoin.bv, rejoin.totalUserTurnTimer,
                        rejoin.totalUserSeconderyTimer)) {
        return;
    }
    SetDealer(rejoin.DLR);

    using enum TableState;
    if (isOneOf(state.tableState, ROUND_STARTED, CARD_DEALING, DECLAREING, DECLARED)) {
        restoreRound(rejoin);
    } else {
        restoreWaiting(rejoin);
    }
}

// Handles each table state outside the four that SetReJoinPlayer counts as a round. In
// LOCK_IN_PERIOD with 5 seconds left, a player gets a countdown of 5 and no leave button, while a
// watcher gets the leave button and the decks but no countdown.
void GameManager::restoreWaiting(const ReJoinEventRecievedData& rejoin) {
    using enum TableState;
    if (state.tableState == WAITING_FOR_PLAYERS) {
        popups.commonPopupActive(popups.commonPopupUP, "Waiting For Another Player");
    }
    if (isOneOf(state.tableState, ROUND_TIMER_STARTED, WAIT_FOR_OTHER_PLAYERS) ||
        (state.tableState == LOCK_IN_PERIOD && !state.isWatching())) {
        showStartCountdown(rejoin.time);
    }

    if (state.isWatching()) {
        table.header.leaveTableButtonOn();
        showDecksToWatcher(rejoin.trumpCard, rejoin.opendDeck, rejoin.closedDeck);
    } else if (isOneOf(state.tableState, LOCK_IN_PERIOD, COLLECTING_BOOT_AMOUNT)) {
        table.header.leaveTableButtonOff();
    }
}

void GameManager::restoreRound(const ReJoinEventRecievedData& rejoin) {
    if (state.isRoundEnding() && !state.isWatching()) {
        // A player loses the leave button while the round is ending. Otherwise it is turned on,
        // except during the deal, which leaves it as it stands.
        table.header.leaveTableButtonOff();
    } else if (state.tableState != TableState::CARD_DEALING) {
        table.header.leaveTableButtonOn();
    }
    table.view.SetPlayerScore(rejoin.pts);

    if (state.isWatching()) {
        // A watcher holds no cards, so any left from before the rejoin are removed.
        hand.cards.clear();
        showDecksToWatcher(rejoin.trumpCard, rejoin.opendDeck, rejoin.closedDeck);
    } else {
        showDecks(rejoin.trumpCard, rejoin.opendDeck, rejoin.closedDeck);
        hand.cards.rebuild(rejoin.cards);
        // Has to follow the rebuild, since it turns down or greys the hand that was just laid out.
        SetRejoinPlayerCards();
    }
    restorePlay(rejoin);
}

void GameManager::restorePlay(const ReJoinEventRecievedData& rejoin) {
    const bool isFinishing = rejoin.declareStatus == "DECLAREING";
    const bool isDeclared = rejoin.declareStatus == "DECLARED";
    if (isFinishing || isDeclared) table.view.SetFinishCard(rejoin.finishDeck);

    if (isDeclared) {
        // Replays the declaration as though its answer had just arrived. The status doubles as the
        // message, and as it is DECLARED here the accepting branch runs and restarts the countdown
        // on the seats still declaring.
        GetResponseDecliarButtonClick({.declareUserId = rejoin.validDeclaredPlayer,
                                       .declareSI = rejoin.validDeclaredPlayerSI,
                                       .declareTimer = rejoin.time,
                                       .siArrayOfdeclaringTimeStart = rejoin.declareingPlayersSI,
                                       .message = rejoin.declareStatus});
        // Comes after the replay, which closes the table's gate and, for the declarer, the
        // separate cards as well.
        table.gates.openHand();
    } else if (isFinishing && !state.isWatching()) {
        table.actionBar.allowSwitchTable(false);
        resumeFinish(rejoin.currentTurnSeatIndex, rejoin.time, state.isMe(rejoin.currentTurnUserId));
    } else if (rejoin.time > 1 || state.isWatching()) {
        startTurn(rejoin.currentTurnSeatIndex, rejoin.currentTurnUserId, withRunningSecond(rejoin.time),
                  rejoin.isSeconderyTimer, rejoin.isRemainSeconderyTurns);
    }
}

// A dropped hand goes face down and brings up the switch button, whereas a wrong show or a loss
// only greys the cards. Other states leave the hand in play.
void GameManager::SetRejoinPlayerCards() {
    if (state.playerState == PlayerState::DROP) showOwnDrop();
    if (isOneOf(state.playerState, PlayerState::WRONG_SHOW, PlayerState::LOSS)) showOwnHandOutOfPlay();
}

}  // namespace rummy::PointRummy
