#pragma once

#include "platform/scene/scene.h"
#include "platform/services.h"
#include "table/action_bar.h"
#include "table/audio_manager.h"
#include "table/card_maker.h"
#include "table/confirmations.h"
#include "table/game_state.h"
#include "table/input_gates.h"
#include "table/seat_layout.h"
#include "table/table_controller.h"
#include "table/table_header.h"
#include "table/table_rules.h"

namespace rummy {

/// The table and everything on it but the hand, wired to a scene and fitted to the screen.
struct Table {
    Table(platform::Scene& scene, const platform::Services& services, const TableRules& rules);

    GameState state;
    TableHeader header;
    Confirmations confirmations;
    InputGates gates;
    ActionBar actionBar;
    CardMaker cards;
    TableContoller view;
    SeatLayout seats;
    AudioManager audio;

private:
    /// A move begun in a turn's last second would reach the server too late.
    void lockLastSecond();
};

}  // namespace rummy
