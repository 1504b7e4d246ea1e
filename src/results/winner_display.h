#pragma once

#include "platform/scene/scene.h"
#include "protocol/records/points_round_records.h"
#include "results/points_popups.h"
#include "results/setting_button_controller.h"
#include "table/table.h"

namespace rummy {
class Hand;
}

namespace rummy::PointRummy {

/// The end of a Points game as the table shows it: the cards go, the winner's seat lights up and the losers'
/// chips fly to it.
class WinnerDisplay {
public:
    WinnerDisplay(const platform::Scene& scene, Table& table, Hand& hand, Popups& popups,
                  SettingButtonController& settings);

    void SetWinner(const WinnerEventRecievedData& winner);
    /// Takes the menu, the decks, the hand, its buttons and the turn rings off the table.
    void putPlayAway();

private:
    void highlight(UserData& seat);

    Table& table;
    Hand& hand;
    Popups& popups;
    SettingButtonController& settings;
    platform::Values look;
};

}  // namespace rummy::PointRummy
