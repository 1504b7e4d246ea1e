/*
 * Opens the hand and the decks after a delay, and sets the separate gates of the cards now in the
 * hand.
 */
#include "table/input_gates.h"

namespace rummy {

InputGates::InputGates(platform::Scene& scene, const GameState& state)
    : state(state),
      my13CardHolderCanvasGroup(scene.node("MyCards")),
      tableCardsHolderCanvasGroup(scene.node("tableCard")),
      timers(scene.scheduler()) {}

void InputGates::setEachHandCardOpen(bool open) {
    for (const auto& card : cardsIn(*my13CardHolderCanvasGroup)) card->node->gateOpen = open;
}

void InputGates::RaycastOn(double delay) {
    // The state is read when the delay ends, so a player who drops out meanwhile finds the gate
    // still closed.
    timers.after("RaycastOn", delay, [this] {
        if (state.isPlaying()) openHand();
    });
}

void InputGates::TableCardOn(double delay) {
    timers.after("TableCardOn", delay, [this] {
        if (state.isPlaying()) openTable();
    });
}

}  // namespace rummy
