/*
 * Builds the parts of the hand over one table and one shared set of callbacks, then hooks card
 * dragging up to those same parts.
 */
#include "hand/hand.h"

#include "hand/card_drag_and_drop.h"

namespace rummy {

// callbacks is declared ahead of the parts, so it is filled before they are given it.
Hand::Hand(platform::Scene& scene, Table& table, Requests& requests, const HandRules& rules,
           HandCallbacks handCallbacks)
    : callbacks(std::move(handCallbacks)),
      cards(scene, table, rules, callbacks),
      toss(scene, table, rules.toss, callbacks),
      buttons(scene, table, cards, requests, rules, callbacks),
      answers(table, cards, rules.answers, callbacks) {
    table.cards.setPointerHandler(
        std::make_shared<CardDragAndDrop>(scene, table, cards, buttons, requests, rules.input, callbacks));
}

void Hand::ResetAllGame() {
    cards.ResetAllGame();
    toss.TossCardDestroyImmediate();
}

}  // namespace rummy
