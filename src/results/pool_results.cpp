/*
 * Wires the menu, popups, result board, score card and split to one scene and closes them in
 * groups: a new result resets the menu and popups before the game's own `clearTable`, while
 * `uncoverTable` closes all but the popups.
 */
#include "results/pool_results.h"

namespace rummy::PoolRummy {

// `split` receives `scoreBoard`, so `scoreBoard` must stay declared before it in the struct. The
// board's callback keeps `this`, so the object must stay where it was built.
Results::Results(platform::Scene& scene, const platform::Services& services, Table& table, Requests& requests,
                 const ResultRules& rules, const ResultCallbacks& callbacks)
    : settings(scene, services.settings, table, requests, rules.menu),
      popups(scene,
             {{"PopupNewSignup", callbacks.PopupNewSignup},
              {"PopupExitBtnClick", callbacks.PopupExitBtnClick},
              {"PopupReJoinGame", [&requests] { requests.PopupReJoinGame(); }},
              {"PopupNewLobbySignup", [&requests] { requests.PopupNewLobbySignup(); }}},
             rules.resetClosesClientToast),
      scoreBoard(scene, table, rules.board,
                 [this, clearTable = callbacks.clearTable] {
                     settings.ResetAllGame();
                     popups.ResetAllGame();
                     clearTable();
                 }),
      scoreCard(scene, requests),
      split(scene, table.state, scoreBoard, requests, rules.split) {}

void Results::allowHistory(bool allowed) {
    settings.allowLastDeal(allowed);
    scoreCard.scoreCardButton->setInteractable(allowed);
}

void Results::uncoverTable() {
    settings.ResetAllGame();
    scoreBoard.ResetAllGame();
    scoreCard.ResetAllGame();
    split.ResetAllGame();
}

void Results::ResetAllGame() {
    uncoverTable();
    popups.ResetAllGame();
}

}  // namespace rummy::PoolRummy
