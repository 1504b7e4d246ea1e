#pragma once

#include "hand/card_controller.h"
#include "protocol/requests.h"

namespace rummy {

/// A card as a request names it.
HeldCard heldCard(const CardDetailHolder& card, const TableContoller& view);

/// The buttons with which a hand is played, and their confirmations. Each press sends at most one request
/// and locks whatever must not be used before the answer.
class AllButtonController {
public:
    AllButtonController(platform::Scene& scene, Table& table, CardControler& hand, Requests& requests,
                        const HandRules& rules, const HandCallbacks& callbacks);

    void ClickOnDesCardButton();
    void ClickOnFinishButton();
    /// Takes the finish back: the card returns to its place.
    void clickOnNoButton();
    /// Tells the server where a card of the hand now lies.
    void sendEndDrag(const CardDetailHolder& card);

private:
    void ClickOnSortButton();
    void ClickOnGroupButton();
    void ClickOnYesButton();
    void ClickOnDeclairButton();
    void ClickOnDropYesButton();
    void lockForLastMove();

    Table& table;
    GameState& state;
    CardControler& hand;
    Requests& requests;
    const HandRules& rules;
    const HandCallbacks& callbacks;
};

}  // namespace rummy
