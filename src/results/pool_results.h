#pragma once

#include <functional>

#include "platform/services.h"
#include "results/all_pop_up_manager.h"
#include "results/pool_score_board.h"
#include "results/score_card_handler.h"
#include "results/setting_button_controller.h"
#include "results/split_pop_up_handler.h"

namespace rummy::PoolRummy {

/// What the boards and popups ask of the game.
struct ResultCallbacks {
    /// A result has come: reset the decks, the hand, its buttons, the seats and the round. The menu and the
    /// popups are seen to here.
    std::function<void()> clearTable;
    std::function<void()> PopupNewSignup;
    /// Back to the host.
    std::function<void()> PopupExitBtnClick;
};

/// Everything that Deals and Pool show over the table, wired to a scene.
struct Results {
    Results(platform::Scene& scene, const platform::Services& services, Table& table, Requests& requests,
            const ResultRules& rules, const ResultCallbacks& callbacks);

    /// The last deal and the score card have something to show only after the first round.
    void allowHistory(bool allowed);
    /// Closes the menu, its panels, both boards and the split, as a turn that starts must.
    void uncoverTable();
    /// The same, and the popups too.
    void ResetAllGame();

    SettingButtonController settings;
    AllPopUpManager popups;
    ScoreBoard scoreBoard;
    ScoreCardHandler scoreCard;
    SplitPopUpHandler split;
};

}  // namespace rummy::PoolRummy
