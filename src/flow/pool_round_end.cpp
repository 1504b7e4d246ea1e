// The ways in which a player of Deals or Pool is done with a round: declaring, dropping out and leaving.

#include "flow/pool_game_manager.h"
#include "table/texts.h"

namespace rummy::PoolRummy {

// The verdict is first passed to the hand, which completes the deal and lays out the expected
// cards. The branches rely on that, since they may put the hand out of play or send the finish
// card back.
void GameManager::GetResponseDecliarButtonClick(const DeclareResponseData& answer) {
    hand.answers.declarationJudged();
    if (const auto seat = table.seats.find(answer.declareSeatIndex)) seat->SetDeclairMassage(answer.massage);
    if (answer.isValidDeclared) {
        acceptDeclaration(answer);
    } else {
        rejectDeclaration(answer);
    }
}

void GameManager::GetResponseDropButtonClick(const DropEventRecievedData& drop) {
    if (!drop.isDrop) {
        // A refused drop leaves the player in the round, so the cards that lockForLastMove closed
        // on the press are opened again.
        table.gates.setEachHandCardOpen(true);
        return;
    }

    if (const auto seat = table.seats.find(drop.seatIndex)) {
        seat->SetPlayerTurnStop();
        seat->SetDeclairMassage("DROP");
        seat->SetPlayerResultScore(drop.totalPoints);
    }
    if (state.isMe(drop.userId)) {
        // The layout still waiting from an earlier move is settled first; the groups of this
        // answer then replace it and are the ones that remain.
        hand.cards.layOutExpected();
        hand.cards.SetCardsInGroup(drop.cards);
        state.userState = "DROP_TABLE_ROUND";
        showOwnDrop();
    }
}

void GameManager::GetResponseLeaveEvent(const LeaveTableResponse& leave) {
    waitingAnotherPlayerPanal->hide();
    showPot(leave.winPrize);
    // For the player's own seat the connection is told and the method ends. The seat changes below
    // are for somebody else's leaving.
    if (leave.seatIndex == state.playerUniqueNo) {
        link.leftTable();
        return;
    }

    if (leave.isLeaveBeforeLockIn) table.seats.ResetTableBeforeLockIn(leave.seatIndex);
    state.isFromScoreBord = false;
    // The second argument is true if a watcher left or if the table was still in one of the four
    // states before play.
    showSeatLeft(leave.seatIndex, leave.message == "WATCHING_LEAVE" ||
                                      isOneOf(leave.tableState, "ROUND_TIMER_STARTED", "LOCK_IN_PERIOD",
                                              "WAIT_FOR_PLAYER", "WAITING_FOR_PLAYERS"));
}

void GameManager::acceptDeclaration(const DeclareResponseData& answer) {
    if (answer.massage == "VALID") results.scoreBoard.CloseAndResetScoreBoard();
    results.settings.ClickOnTableInformationClosedButton();
    results.scoreCard.CloseAndResetScoreCard();
    table.confirmations.hideAll();
    table.actionBar.dropButton->hide();

    // The seats in this list are those that still have to declare. Each one found gets the
    // countdown, and a seat missing from the table is skipped.
    for (const auto& player : answer.startDeclarTimerUser) {
        const auto seat = table.seats.find(player.seatIndex);
        if (!seat) continue;
        seat->SetDeclairingMode(answer.timer);
        if (rules.declarationShowsPoints) seat->SetPlayerResultScore(answer.totalPoints);
    }

    const bool isOwn = state.isMe(answer.declareUserId);
    // The player who has just declared and a watcher get no declare button; the others at the
    // table do.
    table.actionBar.declairButton->active = !isOwn && !state.isWatching();
    if (isOwn) withdrawButtons();
}

void GameManager::rejectDeclaration(const DeclareResponseData& answer) {
    table.header.leaveTableButtonOn();
    const auto seat = table.seats.find(answer.declareSeatIndex);
    if (seat && rules.declarationShowsPoints) seat->SetPlayerResultScore(answer.totalPoints);

    // Only the declarer's own client marks the player as out with a wrong declaration and puts the
    // hand out of play. The other clients just show the message and, if the rules say so, the
    // points.
    if (state.isMe(answer.declareUserId)) {
        state.userState = "WRONG_DECLARED";
        state.isInvalidDeclare = true;
        table.actionBar.declairButton->hide();
        showOwnHandOutOfPlay();
    }
    // The finish card goes back to the open pile on every client, whoever declared.
    if (answer.massage == "INVALID") hand.answers.returnFinishCard();
}

}  // namespace rummy::PoolRummy
