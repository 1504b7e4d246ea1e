// Rebuilds a table of Deals or Pool from the server's snapshot of it.

#include <algorithm>

#include "flow/pool_game_manager.h"
#include "platform/guarded.h"
#include "platform/log.h"
#include "table/texts.h"

namespace rummy::PoolRummy {
namespace {

using enum PoolRummyCustom_TableState;

/// With less of the countdown left than this, the lock-in notice would outlast it.
constexpr int kLockInNoticeSeconds = 3;

// A text that names no known state is logged and becomes None. None matches none of the states
// tested below, so such a snapshot still restores wallet, seats or scoreboard, but lays out no
// round on account of its state.
PoolRummyCustom_TableState readTableState(const std::string& text) {
    const auto tableState = parseEnum<PoolRummyCustom_TableState>(text);
    if (!tableState) {
        platform::log::error(
            "  GirlFriend missing in Table State || Table State = {}  ||   Ex = no such state", text);
    }
    return tableState.value_or(None);
}

}  // namespace

void GameManager::SetRejoinTableData(const RejoinEventRecivedData& rejoin) {
    // First, so that the loader goes whatever becomes of the rest.
    ClosedLoaderAfterRejoin();
    display.dashBordPanalOFF();
    display.isRejoinPopUpOff();
    showRound(rejoin.currentRound);
    platform::guardedAs("  SetRejoinData  Exception  ", [&] { SetRejoinData(rejoin); });
}

// The ids and the seat number go into state first, because later steps ask state who the player
// is. Waiting notices come next, then the seats or the scoreboard, then the cards, and last the
// finish or declaration that is laid over those cards.
void GameManager::SetRejoinData(const RejoinEventRecivedData& rejoin) {
    // This number is the delay that startOtherTurn gives its timer. Zero lets the drop button
    // follow at once on the first turn after a rejoin; OpenDropButton then puts the delay from the
    // rules back.
    isRejoin = 0;
    state.tableUniqueId = rejoin.tableId;
    state.playerUniqueNo = rejoin.selfPlayerDetails.seatIndex;
    state.currentRound = rejoin.currentRound;
    SetWallatAmount(rejoin.balance);

    const auto tableState = readTableState(rejoin.tableState);
    restoreWaiting(rejoin, tableState);
    // A snapshot with a scoreboard fills the board and leaves SetUserDetails out, so the two
    // branches never both run.
    if (rejoin.isScoreBoard) {
        restoreScoreBoard(rejoin);
    } else {
        SetUserDetails(rejoin.winPrice, rejoin.playersDetails, rejoin.tableId, rejoin.bootAmount);
    }

    // These are the states with cards on the table. ROUND_OVER counts only while no scoreboard is
    // up: with isScoreBoard set, the board is restored and the hand is not rebuilt.
    if (isOneOf(tableState, PROVIDED_CARDS, TURN_STARTED, FINISH_TIMER_START) ||
        (tableState == ROUND_OVER && !rejoin.isScoreBoard)) {
        restoreRound(rejoin, tableState);
    }
    // FINISH_TIMER_START has passed through restoreRound above, so decks and hand exist before the
    // finish card and its countdown are added.
    if (tableState == FINISH_TIMER_START) {
        restoreFinishSlot(rejoin);
        resumeFinish(rejoin.currentTurnSeatIndex, rejoin.timer,
                     state.isMe(rejoin.finishTimerStartPlayerDetail.userId));
    }
    // This depends on the flag and not on the table state, and it runs last because the
    // declaration answer it replays lays out the hand again.
    if (rejoin.isDeclareTimerStart) restoreDeclarations(rejoin);
}

void GameManager::restoreWaiting(const RejoinEventRecivedData& rejoin,
                                 PoolRummyCustom_TableState tableState) {
    auto& popups = results.popups;
    if (tableState == WAIT_FOR_PLAYER) popups.OpenServer_CenterToastPopup(rejoin.message, false);
    // A lock-in period with no time left starts no countdown. With a timer of 2 the countdown
    // starts but the notice below stays away; from 3 on, both appear.
    if (isOneOf(tableState, WAITING_FOR_PLAYERS, ROUND_TIMER_STARTED) ||
        (tableState == LOCK_IN_PERIOD && rejoin.timer != 0)) {
        popups.StartRTSTimer(rejoin.timer, rejoin.message);
    }
    if (tableState == LOCK_IN_PERIOD && rejoin.timer >= kLockInNoticeSeconds) {
        popups.OpenBigTopMsgToast(rejoin.popupData.msg);
    }
    if (rejoin.isShowPopup) popups.OpenServer_CenterToastPopup(rejoin.popupData.msg, false);

    // PROVIDED_CARDS is in neither branch, so the button keeps the state it had. The other states
    // switch it on here, and restoreFinishSlot may switch it off again later, which is why this
    // method runs before it.
    if (isOneOf(tableState, LOCK_IN_PERIOD, COLLECTING_BOOT_VALUE, TOSS_CARDS)) {
        table.header.leaveTableButtonOff();
    } else if (tableState != PROVIDED_CARDS) {
        table.header.leaveTableButtonOn();
    }
}

void GameManager::restoreScoreBoard(const RejoinEventRecivedData& rejoin) {
    state.isFromScoreBord = true;
    // The board is copied because its trump card and table id come from the outer snapshot and
    // have to be filled in before it is opened.
    auto board = rejoin.scoreBord;
    board.trumpCard = rejoin.trumpCard;
    board.tableId = rejoin.tableId;
    results.scoreBoard.OpenAndSetScoreBoard(board, true);

    if (board.isSplitAmount) results.split.SplitbuttonActivate();
    // The button above depends on the board's own isSplitAmount, while a popup needs isSplit. With
    // isSplit set, isResultSplit chooses between showing the result and showing the split popup
    // with its timer.
    if (!rejoin.isSplit) return;
    const auto& popup = rejoin.popupData;
    if (rejoin.isResultSplit) {
        results.split.OpenSplitResultPopup(popup.msg, rejoin.timer, rejoin.splitDetails, popup.title);
    } else {
        results.split.OpenAndSetSplitPopupData(popup.msg, rejoin.timer, rejoin.splitDetails);
    }
}

void GameManager::restoreRound(const RejoinEventRecivedData& rejoin, PoolRummyCustom_TableState tableState) {
    state.currentgameStatus = GameStaus::gamePlayStart;
    state.poolTableState = tableState;
    showDecks(rejoin.trumpCard, rejoin.opendDeck, /*closedDeck=*/{});
    SetDealer(rejoin.dealerIndex);
    // The hand must be rebuilt before SetRejoinPlayerCards, which shows a dropped or wrongly
    // declared hand as out of play.
    hand.cards.rebuild(rejoin.cards);
    SetRejoinPlayerCards(rejoin.selfPlayerDetails.userStatus);

    if (tableState == TURN_STARTED) {
        // A turn in progress goes through the same SetUserTurn as a new one, with the total time
        // and the snapshot's timer passed separately. It comes after the state and the hand are in
        // place, since it reads both.
        SetUserTurn({rejoin.currentTurnSeatIndex,
                     rejoin.currentTurnUserId,
                     {rejoin.userTotalTurnTimer, rejoin.timer, rejoin.isSecondaryTurn,
                      rejoin.isSeconderyTurnsRemain}});
    }
}

void GameManager::restoreDeclarations(const RejoinEventRecivedData& rejoin) {
    state.currentgameStatus = GameStaus::gamePlayStart;
    table.gates.closeTable();
    restoreFinishSlot(rejoin);

    // An answer that names no declarer only starts the countdowns.
    GetResponseDecliarButtonClick({.isValidDeclared = true,
                                   .declareSeatIndex = -1,
                                   .timer = rejoin.timer,
                                   .startDeclarTimerUser = rejoin.otherPlayerDeclares});

    const auto& waiting = rejoin.otherPlayerDeclares;
    // This must follow the replayed answer, because acceptDeclaration sets the declare button by
    // its own rule. If seats 2 and 4 still have to declare, a player in seat 4 gets the button and
    // an open hand, and a player in seat 1 has the buttons withdrawn.
    if (std::ranges::count(waiting, rejoin.selfPlayerDetails.seatIndex, &StartDeclarTimerUser::seatIndex) >
        0) {
        table.actionBar.declairButton->show();
        table.gates.openHand();
    } else {
        withdrawButtons();
    }
}

// Both the finish countdown and the declarations use this, and one snapshot can call it twice. A
// watcher keeps the leave button as it was.
void GameManager::restoreFinishSlot(const RejoinEventRecivedData& rejoin) {
    if (rejoin.selfPlayerDetails.userStatus != "WATCHING") table.header.leaveTableButtonOff();
    table.view.SetFinishCard(rejoin.finishDeck);
}

// The statuses are the ones that the live answers write to userState, plus DECLARED. Any other
// status leaves the rebuilt hand in play.
void GameManager::SetRejoinPlayerCards(const std::string& status) {
    if (status == "DROP_TABLE_ROUND") showOwnDrop();
    if (isOneOf(status, "WRONG_DECLARED", "DECLARED")) showOwnHandOutOfPlay();
}

}  // namespace rummy::PoolRummy
