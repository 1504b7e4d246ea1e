/*
 * Builds the menu, popups, winner display and score board of Points and connects them, so that a
 * fresh board can clear the notices and the play beneath it. Members are built in the order of
 * their declaration, and later ones take references to earlier ones.
 */
#include "results/points_results.h"

namespace rummy::PointRummy {

Results::Results(platform::Scene& scene, const platform::Services& services, Table& table, Hand& hand,
                 Requests& requests, const MenuRules& rules, const ResultCallbacks& callbacks)
    : settings(scene, services.settings, table, requests, rules),
      popups(scene, callbacks.commonPopup),
      winner(scene, table, hand, popups, settings),
      scoreBoard(
          scene, table, settings,
          [this] {
              popups.closeNotices();
              winner.putPlayAway();
          },
          callbacks.playAgain) {}

void Results::uncoverTable() {
    settings.ResetAllGame();
    scoreBoard.ClickOnScoreBoardClosedButton();
}

void Results::ResetAllGame() {
    uncoverTable();
    // Closing the board leaves its count running, which could still call playAgain after the
    // reset.
    scoreBoard.StopWaitAfterScoreBord();
    popups.closeNotices();
    popups.CommonPopupTimerOff();
}

}  // namespace rummy::PointRummy
