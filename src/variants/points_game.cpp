/*
 * Joins the Points variant's own parts, its results, lobby and manager, to the table, hand and
 * link that it shares with other variants through VariantGame. The add methods tie server events
 * to those parts, and the callbacks carry presses and notices from the hand and the results back
 * to the popups and the manager. Most events go straight to one method, and the lambdas cover
 * those that need a check, an order or only a part of the message.
 */
#include "variants/points_game.h"

#include "platform/log.h"
#include "variants/result_rules.h"

namespace rummy::PointRummy {
namespace {

using enum PointsRummyEvents;

constexpr double kRefusedTapSeconds = 1;
constexpr double kNoticeSeconds = 2;

}  // namespace

// The base receives the hand's callbacks before results exists. That works because they hold only
// the pointer and look results up when called, so they must not run during construction. The
// manager is given results and lobby, which therefore have to be constructed before it.
PointsGame::PointsGame(const Launch& launch)
    : VariantGame(launch, PointRummy::rules(), handCallbacks(this)),
      results(launch.scene, launch.services, table, hand, link.requests, kPointsMenuRules, resultCallbacks()),
      lobby(launch.scene, link),
      manager(parts(), results, lobby, rules.flow) {}

void PointsGame::addRoutes() {
    disarmWatchdogOn({SCORE_BOARD});
    addSeatingRoutes();
    addRoundRoutes();
    addResultRoutes();
}

HandCallbacks PointsGame::handCallbacks(PointsGame* game) {
    // Used for toss results and server notices alike, which stay for two seconds in commonPopupUP.
    // Refused taps get one second in commonPopupDOWN, the popup that pressing Declare puts away.
    const auto showNotice = [game](const std::string& text) {
        auto& popups = game->results.popups;
        popups.commonPopupActiveWithTime(popups.commonPopupUP, text, 0, kNoticeSeconds, true);
    };
    const auto showRefusedTap = [game](const std::string& text) {
        auto& popups = game->results.popups;
        popups.commonPopupActiveWithTime(popups.commonPopupDOWN, text, 0, kRefusedTapSeconds, true);
    };
    return {.showRefusedTap = showRefusedTap,
            .showTossResult = showNotice,
            .showServerNotice = showNotice,
            .declarePressed = [game] { game->results.popups.CommonPopupDOWNOff(); }};
}

// These callbacks reach the manager, which is constructed from results and so after it. They may
// be called only once the whole game exists.
ResultCallbacks PointsGame::resultCallbacks() {
    return {.playAgain = [this] { manager.ClickOnPlayAgainButton(); },
            .commonPopup = [this](const std::string& message,
                                  bool isReset) { showFatalPopup(message, isReset); }};
}

void PointsGame::showFatalPopup(const std::string& message, bool isReset) {
    // Both flags are cleared before the reset, so ResetGame runs with neither a replay nor a new
    // game pending. Without isReset the message appears and the game stays as it is.
    if (isReset) {
        link.connection.isPlayAgain = false;
        link.connection.isNewGame = false;
        manager.ResetGame();
    }
    panels.socketErrorPupUpOn(message);
}

void PointsGame::addSeatingRoutes() {
    // SIGNUP and JOIN_TABLE are each routed twice, once for a side effect and once for their data.
    // This relies on a second route adding to the first, not replacing it.
    link.dispatcher.route(SIGNUP, [this] { table.audio.BackGroundAudio(); });
    route(SIGNUP, manager, &GameManager::SetTableDetails);
    link.dispatcher.route(JOIN_TABLE, [this] { panels.isRejoinPopUpOff(); });
    route(JOIN_TABLE, manager, &GameManager::SetJoinTableData);
    route(REJOIN_I_AM_BACK, manager, &GameManager::SetReJoinPlayer);
    route(LOCK_IN_PERIOD, manager, &GameManager::SetLockInPeriodData);
    route(LEAVE_TABLE, manager, &GameManager::GetResponseLeaveEvent);
    route(POPUP, results.popups, &Popups::OpenLastDealPopUp);

    route<GameStartCountdownDataRecieverData>(GAME_START_COUNT_DOWN, [this](const auto& countdown) {
        results.popups.GameStartCoutdown(countdown.time, "New Game Begins ", " seconds");
    });
    route<WaitTimeStartEventRecievedData>(WAITING_TIMER_START, [this](const auto& wait) {
        results.popups.GameStartCoutdown(wait.waitingTimer, "Waiting for other player while ", " seconds");
    });
    route<UpdatUserWallatRecievedData>(UPDATE_USER_WALLET,
                                       [this](const auto& wallet) { manager.SetUserWallet(wallet.chips); });
    route<NewGameStartEventRecievedData>(NEW_GAME_START, [this](const auto& newGame) {
        // A message with the flag unset is ignored. Otherwise the game takes the same path as the
        // Play Again button and then signs up.
        if (!newGame.isNewGameStart) return;
        manager.ClickOnPlayAgainButton();
        link.connection.SendSignUpData();
    });
}

void PointsGame::addRoundRoutes() {
    route(COLLECT_BOOT_VALUE, manager, &GameManager::SetCollectBootValueData);
    // Goes through this class and not straight to the manager, because the table's state may have
    // to be corrected before the turn starts.
    route(USER_TURN_STARTED, *this, &PointsGame::startServerTurn);
    route(DECLARE, manager, &GameManager::GetResponseDecliarButtonClick);
    route(DROP, manager, &GameManager::GetResponseDropButtonClick);

    link.dispatcher.route(FINISH_TIMER_STARTED, [this] {
        platform::log::info("FINISH_TIMER_STARTED || pointRummy_GameManager.playerState => {}",
                            nameOf(table.state.playerState));
    });
    route<SetDealerRecievedData>(SET_DEALER, [this](const auto& dealer) { manager.SetDealer(dealer.DLR); });
    route<TossCardEventRecievedData>(TOSS_CARD, [this](const auto& toss) {
        // Cards of an earlier toss are cleared even for a watching player, who is then not shown
        // the new one.
        hand.toss.TossCardDestroyImmediate();
        if (!table.state.isWatching()) hand.toss.SetTossCardAnimation(toss);
    });
}

void PointsGame::addResultRoutes() {
    // Capturing this by reference binds the lambdas to the score board itself, not to the local
    // name, so they can run long after this method has returned.
    auto& board = results.scoreBoard;
    route<WinnerEventRecievedData>(WINNER, [this, &board](const auto& winner) {
        table.header.leaveTableButtonOff();
        board.ClickOnScoreBoardClosedButton();
        results.winner.SetWinner(winner);
    });
    route<ScoreBoardEventRecievedData>(SCORE_BOARD, [&board](const auto& result) {
        // A score board closes the one before it only if the message says that it is to show,
        // while the last deal always does. The flag passed to SetScoreBoard tells the two apart.
        if (result.isScoreBoardShow) board.ClickOnScoreBoardClosedButton();
        board.SetScoreBoard(result, false);
    });
    route<LastDealEventRecievedData>(LAST_DEAL, [&board](const auto& result) {
        board.ClickOnScoreBoardClosedButton();
        board.SetScoreBoard(result, true);
    });
    route(SETTING_MENU_GAME_TABLE_INFO, results.settings,
          &SettingButtonController::GetResponseTableInformation);
}

void PointsGame::startServerTurn(const UserTurnStartedRecievedData& turn) {
    // Only a join or a rejoin names the table's state, but a turn proves that the round is on.
    auto& state = table.state;
    // A state that already takes card input and is not ending the round is left alone, so an
    // ordinary turn does not overwrite it.
    if (state.isRoundEnding() || !state.takesCardInput()) state.tableState = TableState::ROUND_STARTED;

    // Undoes the switching off that WINNER did, so the player can leave again once the next round
    // has a turn.
    table.header.leaveTableButtonOn();
    manager.startTurn(turn.currentTurnSI, turn.currentTurnUserId, turn.turnTimer, turn.isSecondaryTurn,
                      turn.isSeconderyTurnsRemain);
}

}  // namespace rummy::PointRummy
