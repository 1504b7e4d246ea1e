/*
 * Plays both Deals and Pool, whose differences are passed in as a variant. Server messages arrive
 * through the link and go to the manager, the popups, the score boards or the split popups, some
 * by way of a lambda that changes table state as well. Callbacks run the other way, from the hand
 * and the boards back into this object. They hold a plain pointer to it, so it must stay at one
 * address while they can be called. The score board messages set `isFromScoreBord` and a pause
 * clears it.
 */
#include "variants/pool_game.h"

#include "platform/number_text.h"

namespace rummy::PoolRummy {
namespace {

using enum PoolRummyCustomEvents;

constexpr double kClientToastSeconds = 1.5;

}  // namespace

// `handCallbacks(this)` runs before `results` exists, and `resultCallbacks()` before `manager`
// does. That works because the lambdas only store the pointer; a component that called one from
// its own constructor would reach an unbuilt member. `rules` is the copy held by the base class,
// not the caller's `variant.rules`.
PoolGame::PoolGame(const Launch& launch, const Variant& variant)
    : VariantGame(launch, variant.rules, handCallbacks(this)),
      results(launch.scene, launch.services, table, link.requests, variant.results, resultCallbacks()),
      lobby(launch.scene, variant.lobby, launch.launcher.sdkConfig.data.lobbyData, link),
      manager(parts(), results, rules.flow, variant.describeGame) {
    table.audio.BackGroundAudio();
}

void PoolGame::paused() {
    manager.cancelClosedLoaderAfterRejoin();
    table.state.isFromScoreBord = false;
}

void PoolGame::addRoutes() {
    // Each of these messages is routed a second time, below or in the base class, to the handler
    // that does the real work. Adding this list first tells the watchdog of the answer before that
    // work starts.
    disarmWatchdogOn({SIGN_UP, SHOW_POP, LOCK_IN_PERIOD, COLLECT_BOOT_VALUE, SET_DEALER, TOSS_CARD,
                      PROVIDED_CARDS, ROUND_TIMER_STARTED, WAITING_FOR_PLAYER, SCORE_BORAD});
    addSeatingRoutes();
    addRoundRoutes();
    addResultRoutes();
}

// Leaves `ForceSocketClose` unset, since the base class fills it in with its own link.
HandCallbacks PoolGame::handCallbacks(PoolGame* game) {
    const auto showToast = [game](const std::string& text) {
        game->results.popups.OpenOffline_MiddleToastPopup(text, true, kClientToastSeconds);
    };
    return {.showRefusedTap = showToast, .showTossResult = showToast, .isUnderScoreBoard = [game] {
                return game->results.scoreBoard.isShown();
            }};
}

ResultCallbacks PoolGame::resultCallbacks() {
    return {.clearTable = [this] { manager.ResetAllGame(); },
            .PopupNewSignup = [this] { manager.startAfresh(); },
            .PopupExitBtnClick = [this] { launch.launcher.OnClickQuite(false); }};
}

void PoolGame::addSeatingRoutes() {
    route(SIGN_UP, manager, &GameManager::SetSignupData);
    route(JOIN_TABLE, manager, &GameManager::SetJoinTableData);
    route(REJOIN_TABLE, manager, &GameManager::SetRejoinTableData);
    route(LOCK_IN_PERIOD, manager, &GameManager::SetLockInPeriodData);
    route(LEAVE_TABLE, manager, &GameManager::GetResponseLeaveEvent);
    route(SHOW_POP, results.popups, &AllPopUpManager::ShowServerPopup);

    // Generic because the two messages have different record types that share `timer` and `msg`.
    // The type must be spelled out at each `route`, as a generic lambda gives nothing to deduce it
    // from.
    const auto startCountdown = [this](const auto& wait) {
        results.popups.StartRTSTimer(wait.timer, wait.msg);
    };
    route<RoundTimerStartData>(ROUND_TIMER_STARTED, startCountdown);
    route<WaitingForPlayerData>(WAITING_FOR_PLAYER, startCountdown);
    route<ArrangeSitingEventRecievedData>(ARRANGE_SEATING, [this](const auto& seating) {
        table.seats.ResetTableProfile(seating.playersCount);
    });
    route<UpdatUserWallatRecievedData>(UPDATE_USER_WALLET, [this](const auto& wallet) {
        // The chips arrive as text. If they do not parse as an int, the wallet keeps its old
        // amount.
        if (const auto chips = platform::parseNumber<int>(wallet.chips)) manager.SetWallatAmount(*chips);
    });
    route(NEW_GAME_START, *this, &PoolGame::startNewGame);
}

void PoolGame::addRoundRoutes() {
    route(COLLECT_BOOT_VALUE, manager, &GameManager::SetCollectBootValueData);
    route(DECLARE, manager, &GameManager::GetResponseDecliarButtonClick);
    route(DROP_ROUND, manager, &GameManager::GetResponseDropButtonClick);

    route<SetDealerRecievedData>(SET_DEALER, [this](const auto& dealer) {
        table.state.currentRound = dealer.currentRound;
        manager.SetDealer(dealer.seatIndex);
    });
    route<TossCardEventRecievedData>(TOSS_CARD, [this](const auto& toss) {
        results.popups.CloseBigTopMsgToast();
        hand.toss.SetTossCardAnimation(toss);
    });
    // Tells the watchdog itself instead of joining the list in `addRoutes`, so the table state is
    // already ROUND_STARTED by then. It also turns on the leave button that the finish message
    // turns off.
    route<UserTurnStartedRecievedData>(USER_TURN_STARTED, [this](const auto& turn) {
        table.state.poolTableState = PoolRummyCustom_TableState::ROUND_STARTED;
        link.watchdog.IsGetResponse();
        table.header.leaveTableButtonOn();
        // The message has one time for the turn, and it fills both of the first two timer fields.
        manager.SetUserTurn(
            {turn.currentTurnSI,
             turn.currentTurnUserId,
             {turn.turnTimer, turn.turnTimer, turn.isSecondaryTurn, turn.isSeconderyTurnsRemain}});
    });
}

void PoolGame::addResultRoutes() {
    route<ScoreBoardEventRecievedData>(SCORE_BORAD, [this](const auto& board) {
        table.state.isFromScoreBord = true;
        results.scoreCard.CloseAndResetScoreCard();
        results.scoreBoard.OpenAndSetScoreBoard(board, false);
    });
    route<DeclareInScoreBoardResponseData>(DECLARE_IN_SCORE_BOARD, [this](const auto& rows) {
        table.actionBar.hideButtons();
        results.scoreBoard.SetUserDataDeclareInScoreBoard(rows);
    });
    route<ScoreBoardSplitTimerData>(SCOREBOARD_TIMER_AND_SPLIT, [this](const auto& footer) {
        table.state.isFromScoreBord = true;
        results.split.OpenSplitButtonOnScoreBoard(footer);
    });
    route<SplitPopupResponseHandlerData>(MANUAL_SPLIT_AMOUNT, [this](const auto& offer) {
        results.split.OpenAndSetSplitPopupData(offer.message, offer.timer, offer.playersSplitAmountDetails);
    });
    // Offer and outcome share a record type, but only the outcome passes on `title`.
    route<SplitPopupResponseHandlerData>(SPLIT_AMOUNT, [this](const auto& split) {
        results.split.OpenSplitResultPopup(split.message, split.timer, split.playersSplitAmountDetails,
                                           split.title);
    });
    route(SCORE_CARD, results.scoreCard, &ScoreCardHandler::GetResponseScoreCard);
    route(SETTING_MENU_GAME_TABLE_INFO, results.settings,
          &SettingButtonController::GetResponseTableInformation);
}

// Resets the seats and closes both boards in every case, but signs up again only when
// `isNewGameStart` is set.
void PoolGame::startNewGame(const NewGameStartEventRecievedData& newGame) {
    for (const auto& view : table.seats.playerList()) view->SetUserView();
    results.scoreBoard.CloseAndResetScoreBoard();
    results.scoreCard.CloseAndResetScoreCard();
    if (newGame.isNewGameStart) link.connection.SendSignUpData();
}

}  // namespace rummy::PoolRummy
