/*
 * Turns presses on the hand's buttons into requests to the server. The constructor binds the
 * buttons to handlers; most of these take the selected card from the shared GameState, describe it
 * with heldCard and pass it to Requests. What must not be used before the answer is locked by
 * closing gates or setting flags in that state. CardAnswers and GameManager clear those flags when
 * an answer or a new turn arrives, so a flag set here needs its counterpart there. Finishing and
 * dropping take two steps: the first press only opens a question, and Yes sends the request.
 */
#include "hand/all_button_controller.h"

#include "platform/guarded.h"
#include "table/card_identifier.h"

namespace rummy {
namespace {

namespace tween = platform::tween;

constexpr float kPutBackSeconds = 0.1F;

}  // namespace

// The name is worked out with the table's current wild card, so it has to be built at the time of
// the request and not kept.
HeldCard heldCard(const CardDetailHolder& card, const TableContoller& view) {
    return {SetCardOrignalName(card.identifier(), view.wildCardName()), card.groupNo};
}

// The handlers capture this object, the table and the requests by reference, so all of them must
// live as long as the scene can call the handlers.
AllButtonController::AllButtonController(platform::Scene& scene, Table& table, CardControler& hand,
                                         Requests& requests, const HandRules& rules,
                                         const HandCallbacks& callbacks)
    : table(table), state(table.state), hand(hand), requests(requests), rules(rules), callbacks(callbacks) {
    scene.bind("ClickOnDesCardButton", [this] { ClickOnDesCardButton(); });
    scene.bind("ClickOnSortButton", [this] { ClickOnSortButton(); });
    scene.bind("ClickOnGroupButton", [this] { ClickOnGroupButton(); });
    scene.bind("ClickOnOpenDeskCardListOpen", [&requests] { requests.showOpenDeck(); });
    scene.bind("ClickOnOpenDeskCardListClose", [&table] { table.view.closePileList(); });
    scene.bind("ClickOnFinishButton", [this] { ClickOnFinishButton(); });
    scene.bind("ClickOnYesButton", [this] { ClickOnYesButton(); });
    scene.bind("clickOnNoButton", [this] { clickOnNoButton(); });
    scene.bind("ClickOnDeclairButton", [this] { ClickOnDeclairButton(); });
    scene.bind("ClickOnDropButton", [&table] { table.confirmations.dropGamePopUp->show(); });
    scene.bind("ClickOnDropYesButton", [this] { ClickOnDropYesButton(); });
    scene.bind("ClickOnDropNoButton", [&table] { table.confirmations.dropGamePopUp->hide(); });
}

void AllButtonController::ClickOnDesCardButton() {
    const auto card = state.firstSelected();
    // The flag makes a second quick press do nothing: the first sends the discard and sets it, the
    // second returns here. The own discard answer clears it, and so does the next turn.
    if (!card || state.discardButtonClick) return;

    requests.discard(heldCard(*card, table.view));
    state.discardButtonClick = true;
    table.gates.closeHand();
}

void AllButtonController::ClickOnFinishButton() {
    if (!state.firstSelected()) return;
    table.confirmations.SetFinishPopUpButton(true);
    table.confirmations.finishGamePopUp->show();
}

// Also called by GameManager when the secondary timer starts. The question closes even if no card
// is selected; only the putting back needs one.
void AllButtonController::clickOnNoButton() {
    table.confirmations.SetFinishPopUpButton(false);
    table.confirmations.finishGamePopUp->hide();
    const auto card = state.firstSelected();
    if (!card) return;

    sendEndDrag(*card);
    state.clearSelection();
    card->selectedMark->hide();
    // Height 0 is the row of the hand, so a card raised by selection sinks back to the x it had.
    tween::move(*card->node, {card->selectCardPose.x, 0}, kPutBackSeconds);
    table.actionBar.followSelectionSoon();
}

void AllButtonController::sendEndDrag(const CardDetailHolder& card) {
    auto moved = heldCard(card, table.view);
    // The request needs both ends of the move. For a card dragged from group 1 to group 3,
    // groupIndex becomes 1 here, while the 3 goes along as the separate group number.
    moved.groupIndex = card.endDragEventPointerDownGroupNo;
    requests.endDrag(moved, card.groupNo, card.cardIndexNo);
    state.isCardOnDrag = true;
}

void AllButtonController::ClickOnSortButton() {
    table.actionBar.sortButton->hide();
    requests.sort();
}

void AllButtonController::ClickOnGroupButton() {
    platform::guardedAs(fmt::format(" {} || ClickOnGroupButton ", rules.answers.logName), [this] {
        std::vector<HeldCard> cards;
        for (const auto& card : state.clickCardList) {
            // Empty entries in the list are skipped, and nothing is sent if no card remains. The
            // selection stays until the group answer clears it.
            if (card) cards.push_back(heldCard(*card, table.view));
        }
        if (!cards.empty()) requests.group(cards);
    });
}

void AllButtonController::ClickOnYesButton() {
    const auto card = state.firstSelected();
    // The selection can be gone by the time Yes is pressed. The question then just closes and no
    // finish is sent.
    if (!card) {
        table.confirmations.finishGamePopUp->hide();
        return;
    }

    table.confirmations.SetFinishPopUpButton(false);
    if (rules.answers.flightsLockList) {
        table.view.pileList.opendiscardedCardButton->setInteractable(false);
        table.view.closePileList();
    }
    table.gates.closeTable();
    table.gates.closeHand();
    // Keeps tidyForTurn from taking the finish back while the server decides. The finish answer
    // clears it.
    state.isFinishRequestSent = true;
    state.isCardOnDrag = true;
    requests.finish(heldCard(*card, table.view));
}

void AllButtonController::ClickOnDeclairButton() {
    lockForLastMove();
    for (const auto& card : hand.my13CardList()) {
        auto& node = *card->node;
        if (rules.buttons.lowersEveryCard) {
            // Also a card that is still on its way up: it comes to rest in the row at once.
            tween::move(node, {card->selectCardPose.x, 0}, 0);
        } else if (node.position.y > rules.input.liftedAbove) {
            tween::move(node, {node.position.x, 0}, rules.buttons.lowerSeconds);
        }
    }
    callbacks.declarePressed();
    table.seats.scaleOwnSeat(1, rules.buttons.seatShrinkSeconds);
    requests.declare();
}

void AllButtonController::ClickOnDropYesButton() {
    lockForLastMove();
    table.confirmations.dropGamePopUp->hide();
    requests.drop();
}

// Declaring and dropping both end the player's part in the round. The single cards are closed in
// any case, the whole hand and table only if the rules ask for it. A refused drop opens the single
// cards again.
void AllButtonController::lockForLastMove() {
    table.gates.setEachHandCardOpen(false);
    if (rules.buttons.lastMovesCloseGates) {
        table.gates.closeHand();
        table.gates.closeTable();
    }
}

}  // namespace rummy
