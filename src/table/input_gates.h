#pragma once

#include "platform/scene/scene.h"
#include "table/game_state.h"

namespace rummy {

/// The two gates that keep the pointer from the hand and from the decks while a move is not the player's
/// to make, and the delayed steps that open them again.
class InputGates {
public:
    InputGates(platform::Scene& scene, const GameState& state);

    void openHand() { my13CardHolder->gateOpen = true; }
    void closeHand() { my13CardHolder->gateOpen = false; }
    void openTable() { tableCard->gateOpen = true; }
    void closeTable() { tableCard->gateOpen = false; }
    /// The gate that each card of the hand has of its own.
    void setEachHandCardOpen(bool open);

    /// These open the hand and the table after `delay`, if the player is still playing by then.
    void RaycastOn(double delay);
    void TableCardOn(double delay);

private:
    const GameState& state;
    platform::NodeRef my13CardHolder;
    platform::NodeRef tableCard;
    platform::Timers timers;
};

}  // namespace rummy
