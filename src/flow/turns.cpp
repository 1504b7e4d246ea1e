// The part of GameManager that starts a turn.

#include "flow/game_manager.h"
#include "table/player_settings.h"

namespace rummy {
namespace {

constexpr float kOwnTurnScale = 1.1F;
constexpr float kOwnTurnGrowSeconds = 0.5F;
/// Long enough for the last move's card to land.
constexpr double kInputDelay = 0.7;

}  // namespace

// Leftovers of the previous turn are cleared before the new one is set up. The turn flags are
// written before startOwnTurn or startOtherTurn, because the buttons set there depend on them.
void GameManager::SetUserTurn(const Turn& turn) {
    tidyForTurn(turn);
    state.isLeave = true;
    state.userTurnId = turn.currentTurnUserId;
    // A discard that was refused has had no answer to clear this.
    state.discardButtonClick = false;

    // All seats are stopped before one is started, so at most one seat shows a running turn, even
    // if the seat of this turn is not found.
    for (const auto& view : table.seats.playerList()) view->SetPlayerTurnStop();
    if (const auto seat = table.seats.find(turn.currentTurnSI)) seat->setPLayerTurn(turn.time);

    table.actionBar.allButtonHolder->active = !state.isOutOfRound();
    table.actionBar.SetSortButton();
    table.actionBar.SetGroupButton();

    // The rules decide whether a turn is recognised by seat number or by user id.
    state.isMyturn =
        rules.ownTurnBySeat ? turn.currentTurnSI == state.playerUniqueNo : state.isMe(turn.currentTurnUserId);
    state.isOpenDeskOrClosedDeskClickIsActive = state.isMyturn;
    if (state.isMyturn) {
        startOwnTurn();
    } else {
        startOtherTurn();
    }
    table.gates.TableCardOn(kInputDelay);
    // Counted last, because tidyForTurn opens the hand when the count is still zero, which is the
    // first turn.
    ++state.userTurnResponseCount;
}

void GameManager::tidyForTurn(const Turn& turn) {
    auto& confirmations = table.confirmations;
    // When the secondary timer begins with the finish question still open, it is answered with No,
    // which puts the card back. A finish already sent is left alone. The check has to come before
    // the popup is hidden, since it asks whether the popup is active.
    if (confirmations.finishGamePopUp->active && turn.time.isSecondaryTimer && !state.isFinishRequestSent) {
        hand.buttons.clickOnNoButton();
    }
    confirmations.finishGamePopUp->hide();
    confirmations.dropGamePopUp->hide();
    if (rules.turnHidesLeavePopup) confirmations.leaveGamePopUp->hide();

    if (rules.turnClosesTable) table.gates.closeTable();
    if (state.userTurnResponseCount == 0) table.gates.openHand();
    uncoverTable();
}

void GameManager::startOwnTurn() {
    table.seats.scaleOwnSeat(kOwnTurnScale, kOwnTurnGrowSeconds);
    if (isOn(services.settings, kVibrationSetting)) services.device.vibrate();
    table.audio.UserTurnReminder();

    table.view.makeDecksTappable();
    if (rules.ownTurnReopensHand) table.gates.RaycastOn(kInputDelay);
    OpenDropButton();
    table.actionBar.SetDiscardAndFinishButton();
}

// The own seat returns to scale 1, and the drop button follows after the delay held in isRejoin.
void GameManager::startOtherTurn() {
    table.seats.scaleOwnSeat(1, rules.seatShrinkSeconds);
    timers.after("OpenDropButton", isRejoin, [this] { OpenDropButton(); });
    table.gates.RaycastOn(kInputDelay);
}

// Whose turn it is gets read when this runs and not when the timer was set, so a delayed call
// still fits a turn that has changed since.
void GameManager::OpenDropButton() {
    isRejoin = rules.dropRuleDelay;
    table.actionBar.SetDropButton(state.isMyturn);
}

}  // namespace rummy
