/*
 * Drives a table of Pool through signing up, joining, locking in and collecting the boot, and
 * shows the round, the pot and the scores. The sign-up stores the player's id, which the join uses
 * to find the own entry and take its status and score. Resets clear the results first and then the
 * table, and isFromScoreBord decides whether a new connection follows. The common seating and
 * clearing are left to the base class.
 */
#include "flow/pool_game_manager.h"

#include "platform/guarded.h"
#include "platform/log.h"
#include "table/texts.h"

namespace rummy::PoolRummy {
namespace {

std::vector<SeatEntry> seatEntries(const std::vector<PlayerDetails>& seats) {
    std::vector<SeatEntry> entries;
    for (const auto& seat : seats) {
        // The values are matched by position, so their order must follow SeatEntry's fields. The
        // id, picture and name are all text, and swapping them would still compile.
        entries.push_back({seat.userId, seat.profilePicture, seat.username, seat.seatIndex, seat.gameScore,
                           seat.userStatus});
    }
    return entries;
}

}  // namespace

GameManager::GameManager(const GameParts& parts, Results& results, const FlowRules& rules,
                         GameTypeText describeGame)
    : rummy::GameManager(parts, results.settings, rules),
      results(results),
      describeGame(describeGame),
      gameTypeText(parts.scene.node("gameTypeText")),
      currentRoundText(parts.scene.node("currentRoundText")),
      totalBootAmount(parts.scene.node("totalBootAmount")),
      waitingAnotherPlayerPanal(parts.scene.node("waitingAnotherPlayerPanal")) {
    parts.scene.bind("OpenLeavePopup", [this] { OpenLeavePopup(); });
}

void GameManager::SetSignupData(const SighUpDataRecieverData& signUp) {
    const auto& player = signUp.signupResponse;
    gameTypeText->setText(describeGame(player));
    state.pooltype = player.gamePoolType;

    const auto& tables = signUp.gameTableInfoData;
    // Without table information the largest seat count stands in for the number of players. With 6
    // seats and a first table of 4 players the call gets 6 and 4; with an empty list it gets 6 and
    // 6.
    table.seats.TableSetting(player.maximumSeat,
                             tables.empty() ? player.maximumSeat : tables.front().playersCount);

    table.header.wallatAmount->setText(rupees(formatAmount(player.chips)));
    state.playerUniqueId = player._id;
    state.tableUniqueId = player.tableId;
}

void GameManager::SetJoinTableData(const JoinTableDataRecieverData& join) {
    const auto& info = join.tableInfo;
    showRound(info.currentRound);
    table.header.leaveTableButtonOn();
    display.isRejoinPopUpOff();

    SetUserDetails(info.winPrice, info.seats, info.tableId, info.bootAmount);
    results.scoreBoard.CloseAndResetScoreBoard();
    results.scoreCard.CloseAndResetScoreCard();
    results.split.ResetAllGame();
    // The loader goes last, when the seats are filled and the old results are closed behind it.
    display.loaderOFF();
}

void GameManager::SetLockInPeriodData(const TableLockEventRecievedData& lock) {
    table.confirmations.leaveGamePopUp->hide();
    table.header.leaveTableButtonOff();
    results.popups.OpenBigTopMsgToast(lock.msg);
}

void GameManager::SetCollectBootValueData(const CollectBootValueEventRecieverData& boot) {
    showPot(boot.winPrice);
    CollectBootValueFromUser(boot.listOfSeatsIndex);
    SetWallatAmount(boot.balance);
    results.popups.CloseBigTopMsgToast();
}

void GameManager::SetWallatAmount(int chips) {
    table.header.wallatAmount->setText(rupees(std::to_string(chips)));
}

void GameManager::SetDealer(int seatIndex) {
    // Reads the round from the state, whereas showRound uses the number it is given and does not
    // store it. The state must therefore hold the current round before the dealer is set.
    currentRoundText->setText(fmt::format("Round-{}", state.currentRound));
    rummy::GameManager::SetDealer(seatIndex);
}

void GameManager::ResetGame() {
    platform::guardedAs(kResetFailed, [this] {
        // If clearing the results throws, the guard ends the reset here and the table is not
        // cleared.
        results.ResetAllGame();
        ResetAllGame();
        platform::log::info("RESET GAME FUNCTION COMPLETE");
    });
}

void GameManager::ResetAllGame() {
    platform::guardedAs(kResetFailed, [this] {
        resetRound();
        table.seats.ResetAllGame();
        display.socketErrorPupUpOff();
        // Playing on from the scoreboard keeps the present connection; every other reset starts
        // one. ClickOnPlayAgainButton and startAfresh set the flag before resetting, because it is
        // read only here.
        if (!state.isFromScoreBord) link.connection.SocketConnectionStart();
    });
}

void GameManager::ClickOnPlayAgainButton() {
    state.isFromScoreBord = true;
    ResetGame();
}

void GameManager::startAfresh() {
    state.isFromScoreBord = false;
    ResetGame();
}

void GameManager::uncoverTable() {
    // A turn that starts also marks the game as being played, besides closing the results that
    // cover the table.
    state.currentgameStatus = GameStaus::gamePlayStart;
    results.uncoverTable();
}

void GameManager::showRound(int round) {
    currentRoundText->setText(fmt::format("Round-{}", round));
    // There is no earlier round to look back on in round 1, so history is allowed from round 2.
    results.allowHistory(round != 1);
}

void GameManager::showPot(float amount) {
    totalBootAmount->setText(rupees(formatAmount(amount)));
}

void GameManager::SetUserDetails(float winPrice, const std::vector<PlayerDetails>& seats,
                                 const std::string& tableId, int entryFee) {
    display.dashBordPanalOFF();
    table.header.betAmount->setText(formatAmount(entryFee));
    // Only the label is shortened; the state below keeps the full id.
    table.header.tableId->setText(shortTableId(tableId));
    showPot(winPrice);
    state.tableUniqueId = tableId;

    const auto entries = seatEntries(seats);
    // When the list lacks the player, the status, score and seat number from before are kept.
    if (const auto* own = findOwnEntry(entries)) {
        state.userState = own->userStatus;
        table.view.SetPlayerScore(own->gameScore);
        table.seats.uniqueNoForResetTableProfile = own->seatIndex;
    }
    if (entries.size() > 1) waitingAnotherPlayerPanal->hide();

    SetPlayerIndex(entries);
    // Must follow SetPlayerIndex, which fills a view for nameless entries too; resetting them
    // earlier would be overwritten.
    for (const auto& entry : entries) {
        if (entry.username.empty()) table.seats.ResetTableBeforeLockIn(entry.seatIndex);
    }
}

void GameManager::OpenLeavePopup() {
    // The click does nothing while isLeave is false, unlike ClickOnLeaveButton, which opens the
    // same popup without asking.
    if (state.isLeave) table.confirmations.leaveGamePopUp->show();
}

}  // namespace rummy::PoolRummy
