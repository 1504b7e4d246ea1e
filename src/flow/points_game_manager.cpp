/*
 * Drives a table of Points through signing up, joining, locking in, collecting the boot and each
 * turn, and clears it for the next game. SetTableDetails stores the player's id, by which later
 * messages pick the own entry out of the seats. SetJoinTableData records the table's state and
 * passes the seats to SetUserDetails, which also keeps the turn times that startTurn reads.
 * Clearing depends on two flags of the connection, which the callers set before they call
 * ResetGame.
 */
#include "flow/points_game_manager.h"

#include "platform/guarded.h"
#include "platform/log.h"
#include "table/texts.h"

namespace rummy::PointRummy {
namespace {

namespace log = platform::log;

constexpr double kFirstFrameRate = 0.1;
constexpr double kFrameRateInterval = 1;

// The picture of a player who has quit is left blank. The score is not filled in, so it keeps its
// default.
std::vector<SeatEntry> seatEntries(const std::vector<JointTable>& jointTable) {
    std::vector<SeatEntry> entries;
    for (const auto& seat : jointTable) {
        entries.push_back({.userId = seat.userId,
                           .profilePicture = seat.userState == "QUIT" ? "" : seat.pp,
                           .username = seat.name,
                           .seatIndex = seat.si,
                           .userStatus = seat.userState});
    }
    return entries;
}

}  // namespace

GameManager::GameManager(const GameParts& parts, Results& results, LoadingScreen& lobby,
                         const FlowRules& rules)
    : rummy::GameManager(parts, results.settings, rules),
      results(results),
      popups(results.popups),
      lobby(lobby),
      frameRateText(parts.scene.node("frameRateText")) {
    parts.scene.bind("clickOnSwithTableButton", [this] { clickOnSwithTableButton(); });
    timers.every("Fixed", kFirstFrameRate, kFrameRateInterval,
                 [this, &scheduler = parts.scene.scheduler()] { Fixed(scheduler); });
}

// Must come before the seats are filled: findOwnEntry compares each entry with the id stored here,
// and without it the own player would not be recognised.
void GameManager::SetTableDetails(const SighUpDataRecieverData& signUp) {
    const auto& player = signUp.signupResponse;
    table.header.leaveTableButtonOn();
    table.seats.TableSetting(player.maximumSeat, player.maximumSeat);

    state.playerUniqueId = player._id;
    state.tableUniqueId = player.tableId;
    table.header.tableId->setText(player.tableId);
    link.eventManager.tableChoice.maxSeat = player.maximumSeat;
    SetUserWallet(player.chips);
}

void GameManager::SetJoinTableData(const JoinTableDataRecieverData& join) {
    using enum TableState;
    display.loaderOFF();
    // An unknown name is logged and the earlier state stays, with the join going on from it. An
    // unknown player state is treated more strictly, as SetUserDetails then stops the join.
    if (const auto tableState = parseEnum<TableState>(join.tableState)) {
        state.tableState = *tableState;
    } else {
        log::error("GameManager || SetJoinTableData || No such table state: {}", join.tableState);
    }

    if (state.tableState == WAITING_FOR_PLAYERS) {
        popups.commonPopupActive(popups.commonPopupUP, "Waiting for another player");
    }
    if (!isOneOf(state.tableState, LOCK_IN_PERIOD, COLLECTING_BOOT_AMOUNT, DECLARED, DECLAREING)) {
        table.header.leaveTableButtonOn();
    }
    // On false the seats stay unfilled and both the countdown and the watcher's view are skipped,
    // though the table state, ids and turn times have already been stored.
    if (!SetUserDetails(join.jointTable, join.tableId, join.entryFee, join.totalUserTurnTimer,
                        join.totalUserSeconderyTimer)) {
        return;
    }

    // Zero still starts a countdown; only a negative time means that there is none.
    if (join.totalRoundTimer >= 0) {
        log::info("tableState => {}", nameOf(state.tableState));
        showStartCountdown(join.totalRoundTimer);
    }
    if (state.isWatching()) SetWatchingUserTableDetails(join);
}

void GameManager::SetLockInPeriodData(const TableLockEventRecievedData& lock) {
    table.header.leaveTableButtonOff();
    // Turning the button off does not close a confirmation that is already open, and its Yes
    // button would still send the request.
    table.confirmations.leaveGamePopUp->hide();
    popups.commonPopupActive(popups.commonPopupDOWN, lock.msg);
}

void GameManager::SetCollectBootValueData(const CollectBootValueEventRecieverData& boot) {
    popups.CommonPopupOff();
    popups.CommonPopupDOWNOff();
    popups.CommonPopupTimerOff();
    SetUserWallet(boot.updatedUserWallet);
    CollectBootValueFromUser(boot.collectBootValueSIArray);
}

void GameManager::SetUserWallet(const std::string& wallet) {
    table.header.wallatAmount->setText(rupees(wallet));
}

void GameManager::SetDealer(int seatIndex) {
    // The base class only marks the new dealer, so the old mark has to be taken off first. An
    // index that matches no seat leaves the table with no dealer shown.
    for (const auto& view : table.seats.playerList()) view->DealerOFF();
    if (table.seats.find(seatIndex)) popups.CommonPopupOff();
    rummy::GameManager::SetDealer(seatIndex);
}

void GameManager::startTurn(int seatIndex, const std::string& userId, int turnTimer, bool isSeconderyTimer,
                            bool isRemainSeconderyTurns) {
    // The total depends on which timer is running, while turnTimer is what remains of it. With 30
    // seconds for a turn and 15 for the secondary timer, a secondary turn with 8 left is passed on
    // as 8 of 15.
    const int total = isSeconderyTimer ? state.userSeconderyTurnTimer : state.totalUserTurnTime;
    SetUserTurn({seatIndex, userId, {total, turnTimer, isSeconderyTimer, isRemainSeconderyTurns}});
}

void GameManager::ResetGame() {
    platform::guardedAs(kResetFailed, [this] { clearTable(); });
}

// Runs under ResetGame's guard, so a step that throws ends the clearing there and the later steps,
// including a new connection, do not happen.
void GameManager::clearTable() {
    results.ResetAllGame();
    resetRound();
    // Lifts the ban that a declaration may have left, yet keeps the button hidden; showOwnDrop is
    // what brings it into view.
    table.actionBar.allowSwitchTable(true);
    table.actionBar.showSwitchTable(false);
    table.view.pileList.opendiscardedCardButton->setInteractable(true);
    table.view.SetPlayerScore(0);
    // Playing again keeps the seat views and the connection, so nothing below may run in that
    // case.
    if (link.connection.isPlayAgain) return;

    table.seats.removeViews();
    if (link.connection.isNewGame) link.connection.SocketConnectionStart();
}

void GameManager::ClickOnPlayAgainButton() {
    // Set before the reset because clearTable reads it. It stays set until a leave or a switch of
    // table clears it.
    link.connection.isPlayAgain = true;
    ResetGame();
}

void GameManager::uncoverTable() {
    table.view.closePileList();
    results.uncoverTable();
    popups.CommonPopupOff();
}

void GameManager::Fixed(const platform::Scheduler& scheduler) {
    const double frameTime = scheduler.frameTime();
    // The check avoids dividing by a zero frame time. The rate is cut to a whole number, so a
    // frame of 0.016 seconds shows 62.
    if (frameTime > 0) frameRateText->setText(std::to_string(static_cast<long long>(1 / frameTime)));
}

bool GameManager::SetUserDetails(const std::vector<JointTable>& jointTable, const std::string& tableId,
                                 float entryFee, int totalTurnTimer, int seconderyTurnTimer) {
    state.totalUserTurnTime = totalTurnTimer;
    state.userSeconderyTurnTimer = seconderyTurnTimer;
    state.tableUniqueId = tableId;
    display.dashBordPanalOFF();
    table.header.betAmount->setText(rupees(formatAmount(entryFee)));
    table.header.tableId->setText(tableId);

    const auto entries = seatEntries(jointTable);
    // With no own entry the player state stays as it was, which on a rejoin is the one sent beside
    // the seats.
    if (const auto* own = findOwnEntry(entries)) {
        const auto playerState = parseEnum<PlayerState>(own->userStatus);
        if (!playerState) {
            log::error("GameManager || SetUserDetails || No such player state: {}", own->userStatus);
            return false;
        }
        state.playerState = *playerState;
    }
    if (state.isWatching()) popups.CommonPopupOff();

    SetPlayerIndex(entries);
    return true;
}

void GameManager::SetWatchingUserTableDetails(const JoinTableDataRecieverData& join) {
    SetDealer(join.dealerPlayer);
    showDecksToWatcher(join.trumpCard, join.opendDeck, join.closedDeck);
    // A negative seat means that no turn is running.
    if (join.currentTurnSeatIndex >= 0) {
        startTurn(join.currentTurnSeatIndex, join.currentTurn, join.userTurnTimer, join.isSeconderyTimer,
                  join.isRemainSeconderyTurns);
    }
}

void GameManager::showDecksToWatcher(const CardIds& trumpCard, const CardIds& opendDeck,
                                     const CardIds& closedDeck) {
    // Before the deal there are no decks to show, and the deal will bring them.
    if (!trumpCard.empty()) showDecks(trumpCard, opendDeck, closedDeck);
    table.gates.closeTable();
}

// The wording follows the table state, so callers store the new state before they come here.
void GameManager::showStartCountdown(int seconds) {
    const bool waitsForOthers = state.tableState == TableState::WAIT_FOR_OTHER_PLAYERS;
    popups.GameStartCoutdown(seconds, waitsForOthers ? "Waiting for other player while " : "New game begins ",
                             " seconds");
}

}  // namespace rummy::PointRummy
