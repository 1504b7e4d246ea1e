#pragma once

#include <functional>

#include "platform/services.h"
#include "results/points_popups.h"
#include "results/points_score_board.h"
#include "results/setting_button_controller.h"
#include "results/winner_display.h"

namespace rummy::PointRummy {

/// What the board and the popups ask of the game.
struct ResultCallbacks {
    /// The countdown to a new game has run out.
    std::function<void()> playAgain;
    Popups::CommonPopup commonPopup;
};

/// Everything that Points shows over the table, wired to a scene.
struct Results {
    Results(platform::Scene& scene, const platform::Services& services, Table& table, Hand& hand,
            Requests& requests, const MenuRules& rules, const ResultCallbacks& callbacks);

    /// Closes the menu, its panels and the board, as a turn that starts must.
    void uncoverTable();
    /// Closes the menu, all five popups and the board, and stops both countdowns.
    void ResetAllGame();

    SettingButtonController settings;
    Popups popups;
    WinnerDisplay winner;
    ScoreBoard scoreBoard;
};

}  // namespace rummy::PointRummy
