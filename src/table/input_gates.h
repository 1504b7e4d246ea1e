#pragma once

#include "platform/scene/scene.h"
#include "table/game_state.h"

namespace rummy {

/// The two gates that keep the pointer from the hand and from the decks while a move is not the player's
/// to make, and the delayed steps that open them again.
class InputGates {
public:
    InputGates(platform::Scene& scene, const GameState& state);

    void openHand() { my13CardHolderCanvasGroup->gateOpen = true; }
    void closeHand() { my13CardHolderCanvasGroup->gateOpen = false; }
    void openTable() { tableCardsHolderCanvasGroup->gateOpen = true; }
    void closeTable() { tableCardsHolderCanvasGroup->gateOpen = false; }
    /// The gate that each card of the hand has of its own.
    void setEachHandCardOpen(bool open);

    /// These open the hand and the table after `delay`, if the player is still playing by then.
    void RaycastOn(double delay);
    void TableCardOn(double delay);

private:
    const GameState& state;
    /// The holders of the hand and of the decks, each of which is its own gate.
    platform::NodeRef my13CardHolderCanvasGroup;
    platform::NodeRef tableCardsHolderCanvasGroup;
    platform::Timers timers;
};

}  // namespace rummy
