/*
 * Applies the server's answers to the cards on the table: picks, discards, sorting, grouping,
 * finishing and the verdict on a declaration. A move begins with beginMove, which completes the
 * deal and locks the list of the open pile. The card then flies, and a callback given to
 * hand.afterFlight unlocks the list and cleans up. For the player's own moves the answer's groups
 * are first stored with hand.expect and laid out by that callback, so the hand changes after the
 * flight. Moves of other players use a card made at their seat or at a deck.
 */
#include "hand/card_answers.h"

#include "platform/log.h"
#include "table/texts.h"

namespace rummy {
namespace {

namespace tween = platform::tween;

constexpr float kPickSeconds = 0.3F;
constexpr float kFlightSeconds = 0.5F;
/// A flying card passes over the hand and its labels.
constexpr int kAboveHand = 2;
constexpr int kReturningFinishOrder = 10;

}  // namespace

// The flight callbacks hold this object, so it and the references it keeps must outlive any flight
// still pending.
CardAnswers::CardAnswers(Table& table, CardControler& hand, const AnswerRules& rules,
                         const HandCallbacks& callbacks)
    : table(table), state(table.state), hand(hand), rules(rules), callbacks(callbacks) {}

void CardAnswers::GetResponsePickCardFromclosedDesk(const PickCardFromClosedDeskEventRecievedData& answer) {
    beginMove();
    const auto card = table.cards.make(*table.view.closedDeskHolder, Tag::CloseCard);
    if (state.isMe(answer.userId)) {
        // Only the player's own pick gets a face. For another player the card flies without one
        // being set here.
        table.cards.SetCardSprite(*card, answer.pickUpCard);
        showScore(answer.totalPoints);
        takeIntoHand(card, answer.cards, true);
    } else {
        flyToSeat(card, answer.seatIndex, true);
    }
}

void CardAnswers::GetResponsePickCardFromOpenDesk(const PickCardFromOpenDeskEventRecievedData& answer) {
    // A message means that the pick was refused. This returns before beginMove, so the pile list
    // is not locked for a flight that never comes.
    if (!answer.msg.empty()) {
        if (state.isMe(answer.userId)) refusePick(answer.msg);
        return;
    }

    beginMove();
    auto& pile = table.view.pile;
    // The top card itself moves if the pile has one; otherwise a card is made in its place. It is
    // taken before the pile follows the server's list, so the object that flies is the one that
    // lay on top.
    const auto card = pile.top() ? pile.take() : table.cards.make(*pile.openCardHolder, Tag::OpenCard);
    pile.follow(answer.opendDeck);
    if (state.isMe(answer.userId)) {
        if (!answer.pickUpCard.empty()) table.cards.SetCardSprite(*card, answer.pickUpCard);
        showScore(answer.totalPoints);
        takeIntoHand(card, answer.cards, rules.picksAreAlike);
    } else {
        flyToSeat(card, answer.seatIndex, rules.picksAreAlike);
    }
}

void CardAnswers::GetResponseDiscardButtonclick(const DiscardButtonClickEventRecievedData& answer) {
    beginMove();
    if (rules.discardLocksTable) table.gates.closeTable();

    auto& pile = table.view.pile;
    const auto identifier = firstOf(rules.discardIsPileTop ? answer.opendDeck : answer.discardCard);
    // Remembered to tell below whether a card really reached the pile, since the answer may name
    // none.
    const auto topBefore = pile.top();
    if (state.isMe(answer.userId)) {
        discardOwn(answer, identifier);
    } else if (const auto card = takeFromSeat(answer.seatIndex, identifier)) {
        pile.put(card);
        flyHome(card, kFlightSeconds, 0);
    }

    // The card that was seen to move is the top one. The list is believed if it agrees, or if none moved.
    const bool noneMoved = pile.top() == topBefore;
    // Without a flight there is no landing callback, so the list that beginMove locked has to be
    // unlocked here.
    if (noneMoved) setListUsable(true);
    // The order of the test matters. If nothing moved, the pile may be empty and its top is not
    // read; if something moved, the top is that card. When the moved card is the first of the
    // server's list the pile follows the list, and when they differ the pile stays as seen.
    if (noneMoved || pile.top()->identifier() == firstOf(pile.topFirst(answer.opendDeck))) {
        pile.follow(answer.opendDeck);
    }
    table.actionBar.SetDiscardAndFinishButton();
}

void CardAnswers::GetResponseSortButtonClick(const SortButtonEventRecievedData& answer) {
    if (!state.isMe(answer.userId)) return;
    hand.SetCardsInGroup(answer.cards);
    showScore(answer.totalPoints);
}

void CardAnswers::GetResponseGroupButtonClick(const GroupbuttonClickEventRecievedData& answer) {
    // The notice is shown whoever sent the request; the regrouping below is for the player's own
    // hand alone.
    if (!answer.msg.empty()) callbacks.showServerNotice(answer.msg);
    if (!state.isMe(answer.userId)) return;

    // The marks and the selection go before the new groups are set, so no card keeps a mark from
    // the old grouping.
    for (const auto& card : hand.my13CardList()) card->selectedMark->hide();
    state.clearSelection();
    hand.SetCardsInGroup(answer.cards);
    showScore(answer.totalPoints);
}

void CardAnswers::GetResponseEndDragEvent(const EndDragEventRecievedData& answer) {
    GetResponseSortButtonClick(answer);
}

void CardAnswers::GetResponeShowOpenDeskCardEvent(const ShowOpenDeskCardEventRecievedData& answer) {
    if (rules.listsForOwnIdOnly && !state.isMe(answer.userId)) return;
    table.view.openPileList(answer.opendDeck, rules.listScrollSeconds);
}

void CardAnswers::GetResponseFinishbuttonClick(const FinishButtonClickEventRecievedData& answer) {
    beginMove();
    state.isFinishRequestSent = false;
    table.confirmations.finishGamePopUp->hide();
    table.confirmations.dropGamePopUp->hide();
    if (rules.finishHidesLeavePopup) table.confirmations.leaveGamePopUp->hide();
    table.actionBar.dropButton->hide();
    table.actionBar.allowSwitchTable(false);
    table.gates.closeTable();
    if (const auto seat = table.seats.find(answer.seatIndex)) seat->SetDeclairingMode(answer.turnTimer);

    // The slot is emptied first, so it holds no more than the new card and returnFinishCard can
    // take the front one.
    table.view.finishCardHolder->destroyChildren();
    if (state.isMe(answer.userId)) {
        finishOwn(answer);
    } else {
        // If the answer names no card, takeFromSeat gives an empty reference, and flyToFinishSlot
        // then just unlocks the list.
        flyToFinishSlot(takeFromSeat(answer.seatIndex, firstOf(answer.finishCard)), 0);
    }
    table.actionBar.SetDiscardAndFinishButton();
}

void CardAnswers::declarationJudged() {
    // A verdict can arrive while the finish card is still flying. Clearing this keeps the landing
    // callback in finishOwn from showing the declare button after the matter is settled.
    awaitsOwnDeclaration = false;
    hand.completeDeal();
    hand.layOutExpected();
    table.view.closePileList();
    setListUsable(true);
}

void CardAnswers::returnFinishCard() {
    const auto cards = cardsIn(*table.view.finishCardHolder);
    if (cards.empty()) return;

    // flyHome gives a layer only to a card that has none, so a leftover one is removed to let the
    // returning card get its own order.
    cards.front()->node->layer.reset();
    table.view.pile.put(cards.front());
    flyHome(cards.front(), kFlightSeconds, kReturningFinishOrder);
    setListUsable(true);
}

// The lock set here has to be released on each path that follows: by a landing callback, or
// directly where nothing flies.
void CardAnswers::beginMove() {
    hand.completeDeal();
    table.view.closePileList();
    setListUsable(false);
}

void CardAnswers::setListUsable(bool usable) {
    if (rules.flightsLockList) table.view.pileList.opendiscardedCardButton->setInteractable(usable);
}

void CardAnswers::showScore(int points) {
    if (rules.showsScore) table.view.SetPlayerScore(points);
}

void CardAnswers::takeIntoHand(const CardRef& card, const std::vector<Card>& groups, bool needsTap) {
    table.actionBar.dropButton->hide();
    state.isOpenDeskOrClosedDeskClickIsActive = false;

    const auto held = hand.my13CardList();
    // The new card goes one space to the right of the last one, measured before it joins the hand.
    // With the last card at 300 and a spacing of 40 it flies to 340; in an empty hand it flies to
    // 0.
    const float x = held.empty() ? 0 : held.back()->node->position.x + hand.spaceBetWeenTwoCards();
    auto& node = *card->node;
    card->Mytag = Tag::Player13Card;
    node.layer.reset();
    node.gateOpen = true;
    node.target = true;
    node.moveUnder(*hand.my13CardHolder);
    node.setScale(state.cardScale);
    tween::move(node, {x, 0}, kPickSeconds);
    // Only a layout lets a hand grow past one picked card: picks that none follows would fill it without end.
    if (std::ssize(held) > kHandSize) card.destroy();

    // A pick that the player never asked for means that client and server disagree about the turn.
    const bool isUnasked = needsTap && !state.clickCard;
    hand.expect(groups);
    // Decks and table open again only on landing, so no second pick can start during the flight.
    // An unasked pick is laid out first and then closes the connection.
    hand.afterFlight(kPickSeconds, [this, isUnasked] {
        table.gates.openTable();
        table.view.makeDecksTappable();
        setListUsable(true);
        hand.layOutExpected();
        if (isUnasked) callbacks.ForceSocketClose();
    });
}

void CardAnswers::flyToSeat(const CardRef& card, int seatIndex, bool goesWithAnyFlight) {
    card->Mytag = Tag::Untaged;
    card->node->target = false;
    // If the seat is not found the card stays where it is, and is still removed after the same
    // time.
    if (const auto seat = table.seats.find(seatIndex)) {
        tween::move(*card->node, card->node->positionAt(seat->node->worldPosition()), kPickSeconds);
    }

    if (goesWithAnyFlight) pickFromclosedDeckList.push_back(card);
    hand.afterFlight(kPickSeconds, [this, card, goesWithAnyFlight] {
        setListUsable(true);
        card.destroy();
        if (!goesWithAnyFlight) return;
        // The first card to land removes every card still listed. If A and B are both flying, B
        // goes when A lands. The list is emptied before its cards are destroyed, so B's own
        // callback finds nothing left in it.
        for (const auto& flying : std::exchange(pickFromclosedDeckList, {})) flying.destroy();
    });
}

// Gives the player the pick back: the click flag, the decks and the table become usable again for
// another try.
void CardAnswers::refusePick(const std::string& reason) {
    callbacks.showServerNotice(reason);
    state.isOpenDeskOrClosedDeskClickIsActive = true;
    table.view.makeDecksTappable();
    table.gates.openTable();
}

/// The card that the answer names or, if it names none, the selected one. A named card that the hand lacks
/// is made, so that it still arrives; the layout that follows removes whichever object is left over.
CardRef CardAnswers::takeFromHand(const std::string& identifier, bool mayUseSelection) {
    CardRef card;
    if (!identifier.empty()) {
        card = hand.findCard(identifier);
        if (!card) card = table.cards.make(*hand.my13CardHolder, Tag::Player13Card);
        table.cards.SetCardSprite(*card, identifier);
    } else if (mayUseSelection) {
        card = state.firstSelected();
    }

    // The selection is cleared only after firstSelected has been read above, and also when no card
    // was found.
    state.clearSelection();
    if (card) {
        card->selectedMark->hide();
        card->blurImage->hide();
        // The card may be in the middle of a drag, whose layer must not stay on it.
        if (card == state.selectCard) card->node->layer.reset();
    }
    return card;
}

// An empty name gives an empty reference, which callers take to mean that nothing flies. If the
// seat is unknown, the card starts at the open pile.
CardRef CardAnswers::takeFromSeat(int seatIndex, const std::string& identifier) {
    if (identifier.empty()) return {};
    const auto seat = table.seats.find(seatIndex);
    auto card = table.cards.make(seat ? *seat->node : *table.view.pile.openCardHolder, Tag::Untaged);
    table.cards.SetCardSprite(*card, identifier);
    return card;
}

void CardAnswers::discardOwn(const DiscardButtonClickEventRecievedData& answer,
                             const std::string& identifier) {
    // Reads the flag and clears it in one step. True means that the player pressed the button, and
    // then the selected card may stand in for a missing name. False means that the server
    // discarded, and the selection must not be thrown away by mistake.
    const bool wasAsked = std::exchange(state.discardButtonClick, false);
    state.isOpenDeskOrClosedDeskClickIsActive = false;
    if (rules.discardLocksTable) table.header.leaveTableButtonOff();
    showScore(answer.totalPoints);

    if (const auto card = takeFromHand(identifier, wasAsked)) {
        platform::log::info(" {} || GetResponseDiscardButtonclick || {} {}", rules.logName,
                            wasAsked ? "DiscradButtonClick" : "AutoDiscard", card->identifier());
        table.view.pile.put(card);
        flyHome(card, rules.ownDiscardSeconds, orderAboveHand());
    }
    hand.expect(answer.cards);
    // Scheduled even if no card was found, because the table must open again and the expected hand
    // must still be laid out.
    hand.afterFlight(rules.ownDiscardSeconds, [this] {
        if (rules.discardLocksTable) table.gates.openTable();
        hand.layOutExpected();
    });
}

void CardAnswers::finishOwn(const FinishButtonClickEventRecievedData& answer) {
    showScore(answer.totalScorePoint);
    flyToFinishSlot(takeFromHand(firstOf(answer.finishCard), true), orderAboveHand());

    // Set before the flight starts. The callback shows the declare button only if no verdict has
    // cleared it in between.
    awaitsOwnDeclaration = true;
    hand.expect(answer.cards);
    hand.afterFlight(kFlightSeconds, [this] {
        hand.layOutExpected();
        if (awaitsOwnDeclaration) table.actionBar.declairButton->show();
    });
}

void CardAnswers::flyToFinishSlot(const CardRef& card, int order) {
    if (!card) {
        setListUsable(true);
        return;
    }
    // The tag must be set before flyHome, which remembers it to recognise the card on landing.
    card->Mytag = Tag::FinishCard;
    card->node->moveUnder(*table.view.finishCardHolder);
    flyHome(card, kFlightSeconds, order);
}

// Moves a card to the origin of its parent, so the caller has to put it under the right holder
// first. Order 0 asks for no layer.
void CardAnswers::flyHome(const CardRef& card, float seconds, int order) {
    auto& node = *card->node;
    // A card that already has a layer keeps it, and it is not removed on landing either, since
    // this flight did not add it.
    const bool getsLayer = order != 0 && !node.layer;
    if (getsLayer) node.layer = platform::Layer{.order = order};
    // An earlier movement is stopped so that it can't pull the card away from its new goal.
    tween::stop(node);
    node.turn = 0;
    node.gateOpen = false;
    node.setScale(1);
    tween::move(node, {0, 0}, seconds);

    hand.afterFlight(seconds, [this, card, getsLayer, tag = card->Mytag] {
        setListUsable(true);
        // A card whose tag has changed since, for example to Player13Card in takeIntoHand, belongs
        // to a later move. This older callback must not touch its gate or layer.
        if (!card || card->Mytag != tag) return;
        card->node->gateOpen = true;
        if (getsLayer) card->node->layer.reset();
    });
}

// Counted from the hand's topmost order: if that is 13, the flying card gets 15.
int CardAnswers::orderAboveHand() const {
    return hand.topLayerOrder() + kAboveHand;
}

}  // namespace rummy
