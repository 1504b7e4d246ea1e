// The ways in which a player of Points is done with a game: declaring, dropping out, switching and leaving.

#include "flow/points_game_manager.h"
#include "platform/log.h"
#include "table/texts.h"

namespace rummy::PointRummy {
namespace {

constexpr double kLeaveNoticeSeconds = 0.75;

}  // namespace

// Serves both the server's live answer and restorePlay, which calls it to rebuild a declaration.
// Whatever message is not DECLARED counts as a rejection.
void GameManager::GetResponseDecliarButtonClick(const DeclairButtonClickEventRecievedData& answer) {
    hand.answers.declarationJudged();
    if (const auto seat = table.seats.find(answer.declareSI)) seat->SetDeclairMassage(answer.message);
    if (answer.message == "DECLARED") {
        acceptDeclaration(answer);
    } else {
        rejectDeclaration(answer);
    }
}

void GameManager::GetResponseDropButtonClick(const DropEventRecievedData& drop) {
    if (const auto seat = table.seats.find(drop.userSI)) {
        seat->SetUserInformation(
            {.profilePicture = drop.pp, .username = drop.userName, .seatIndex = drop.userSI});
        seat->SetDropView(drop.message);
    }
    if (state.isMe(drop.userId)) {
        // The hand is laid out and grouped from the server's cards before showOwnDrop turns it
        // face down.
        hand.cards.layOutExpected();
        hand.cards.SetCardsInGroup(drop.cards);
        state.playerState = PlayerState::DROP;
        showOwnDrop();
    }
    popups.commonPopupActive(popups.commonPopupUP, drop.userName + " is " + drop.message);
}

void GameManager::GetResponseLeaveEvent(const LeaveEventRecievedData& leave) {
    popups.CommonPopupOff();
    // Applies whoever has left: the next reset will then remove the seat views instead of keeping
    // them for another game.
    link.connection.isPlayAgain = false;
    if (leave.updatedUserCount <= 1) popups.CommonPopupTimerOff();
    popups.commonPopupActiveWithTime(popups.commonPopupMIDDLE, leave.name + " is  Left ", 0,
                                     kLeaveNoticeSeconds, true);

    if (!state.isMe(leave.userId)) {
        // The state is compared as raw text, so a name not listed here is taken as a running
        // round, and the seat keeps saying that its player left.
        showSeatLeft(leave.si, leave.message == "WATCHING_LEAVE" ||
                                   isOneOf(leave.tableState, "ROUND_TIMER_STARTED", "LOCK_IN_PERIOD",
                                           "WAIT_FOR_OTHER_PLAYERS", "SCORE_BOARD", "WAITING_FOR_PLAYERS"));
        return;
    }
    // Only a standalone run has a lobby to go back to. In both cases the link is told last.
    if (!link.gameRunOnSDK()) {
        lobby.ButtonClickTwo();
        results.scoreBoard.ClickOnScoreBoardClosedButton();
        results.scoreBoard.StopWaitAfterScoreBord();
    }
    link.leftTable();
}

void GameManager::leave(bool isLeaveFromScoreBoard) {
    rummy::GameManager::leave(isLeaveFromScoreBoard);
    results.scoreBoard.ClickOnScoreBoardClosedButton();
}

void GameManager::acceptDeclaration(const DeclairButtonClickEventRecievedData& answer) {
    table.actionBar.allowSwitchTable(false);
    table.actionBar.dropButton->hide();
    table.gates.closeTable();
    // These seats get the declaring countdown; an index without a seat is passed over.
    for (const int seatIndex : answer.siArrayOfdeclaringTimeStart) {
        if (const auto seat = table.seats.find(seatIndex)) seat->SetDeclairingMode(answer.declareTimer);
    }

    if (state.isMe(answer.declareUserId)) {
        table.actionBar.declairButton->hide();
        withdrawButtons();
    } else if (!state.isOutOfRound()) {
        table.actionBar.declairButton->show();
    }
}

void GameManager::rejectDeclaration(const DeclairButtonClickEventRecievedData& answer) {
    table.header.leaveTableButtonOn();
    table.actionBar.dropButton->show();

    const bool isOwn = state.isMe(answer.declareUserId);
    // Lifts the ban on switching for the other players and places it on the one whose declaration
    // failed.
    table.actionBar.allowSwitchTable(!isOwn);
    if (isOwn) {
        state.playerState = PlayerState::WRONG_SHOW;
        state.isInvalidDeclare = true;
        table.actionBar.declairButton->hide();
        // Also hides the button holder, so the drop button shown above is of use only to players
        // still in the round.
        showOwnHandOutOfPlay();
    }
    // Other rejections leave the finish card where it lies.
    if (answer.message == "WRONG_SHOW") hand.answers.returnFinishCard();
}

void GameManager::clickOnSwithTableButton() {
    display.showLoader();
    // Input is shut until the server answers, so no card can be played at a table that is being
    // left.
    table.gates.setEachHandCardOpen(false);
    table.gates.closeHand();
    table.gates.closeTable();
    table.confirmations.dropGamePopUp->hide();
    table.actionBar.showSwitchTable(false);
    link.requests.switchTable([this](const std::string& text) { SwitchTableAck(text); });
}

void GameManager::SwitchTableAck(const std::string& text) {
    platform::log::info("ACK OF SWITCH TABLE {}", text);
    // With both flags off, the reset removes the seats but opens no connection, and the new
    // sign-up goes out over the present one. Setting them after ResetGame would be too late, as
    // clearTable reads them.
    link.connection.isPlayAgain = false;
    link.connection.isNewGame = false;
    ResetGame();
    link.connection.SendSignUpData();
}

}  // namespace rummy::PointRummy
