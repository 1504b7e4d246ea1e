#include "hand/card_drag_and_drop.h"

#include <algorithm>

#include "table/card_identifier.h"

namespace rummy {
namespace {

namespace tween = platform::tween;
using platform::PointerEvent;

/// A card dragged this far above the row is on its way out of it, and changes place with nobody.
constexpr float kSwapReach = 80;
constexpr float kSwapSeconds = 0.03F;
/// A card lower than this is at rest in the row.
constexpr float kRestingBelow = 1;
constexpr double kDropRuleDelay = 0.1;

}  // namespace

CardDragAndDrop::CardDragAndDrop(platform::Scene& scene, Table& table, CardControler& hand,
                                 AllButtonController& buttons, Requests& requests, const InputRules& rules,
                                 const HandCallbacks& callbacks)
    : table(table),
      state(table.state),
      hand(hand),
      buttons(buttons),
      requests(requests),
      rules(rules),
      callbacks(callbacks),
      timers(scene.scheduler()) {}

void CardDragAndDrop::OnPointerDown(const PointerEvent& event) {
    dragged.reset();
    const auto card = state.selectCard = cardUnder(event);
    if (!card) return;
    card->selectCardPose = card->node->position;
    card->endDragEventPointerDownGroupNo = card->groupNo;
}

void CardDragAndDrop::OnBeginDrag(const PointerEvent& /*event*/) {
    const auto card = state.selectCard;
    if (card && card->Mytag == Tag::Player13Card) dragged = card->identifier();
}

void CardDragAndDrop::OnDrag(const PointerEvent& event) {
    const auto card = stillDragged();
    if (!card) return;

    auto& node = *card->node;
    // The layer has no input taker, so the pointer finds what lies under the card.
    node.layer = platform::Layer{.order = hand.topLayerOrder() + rules.dragOrder};
    tween::stop(node);
    node.turn = 0;
    node.position = node.positionAt(event.position);
    OnDragPlayCard(*card);
    state.clickCardList.clear();
}

void CardDragAndDrop::OnEndDrag(const PointerEvent& event) {
    const auto card = stillDragged();
    dragged.reset();
    if (!card) return;

    card->node->layer.reset();
    drop(card, event);
}

void CardDragAndDrop::OnPointerClick(const PointerEvent& event) {
    const auto card = cardUnder(event);
    if (!card) return;

    state.clickCard = card;
    if (card->Mytag == Tag::Player13Card) {
        liftOrLower(card);
    } else if (card->Mytag == Tag::CloseCard || card->Mytag == Tag::OpenCard) {
        tapDeck(*card);
    }
}

/// A card of the hand counts only once the deal has turned it over.
CardRef CardDragAndDrop::cardUnder(const PointerEvent& event) const {
    if (!state.takesCardInput() || !event.under) return {};
    auto card = event.under->as<CardDetailHolder>();
    return card && (card->hasIdentifier || card->Mytag == Tag::CloseCard) ? card : CardRef();
}

/// An answer that comes during a drag may take the card away or give its object another face. The drag
/// then ends, for the player must never send a card other than the one picked up.
CardRef CardDragAndDrop::stillDragged() {
    const auto card = state.selectCard;
    const bool isSame = card && card->Mytag == Tag::Player13Card && card->identifier() == dragged;
    if (isSame && !state.isOutOfRound()) return card;

    if (isSame) {
        card->node->layer.reset();
        tween::move(*card->node, {card->selectCardPose.x, 0}, rules.liftSeconds);
    }
    dragged.reset();
    return {};
}

CardDragAndDrop::Neighbours CardDragAndDrop::DefineNextAndPreviousCard(CardDetailHolder& card) const {
    const auto cards = hand.my13CardList();
    const auto place = std::ranges::find(cards, CardRef(&card));
    if (place == cards.end()) return {};
    return {.nextCard = place + 1 == cards.end() ? CardRef() : *(place + 1),
            .previousCard = place == cards.begin() ? CardRef() : *(place - 1)};
}

void CardDragAndDrop::OnDragPlayCard(CardDetailHolder& card) const {
    const auto [nextCard, previousCard] = DefineNextAndPreviousCard(card);
    const auto hasPassed = [&](const CardRef& neighbour, float direction) {
        if (!neighbour) return false;
        const auto offset = card.node->position - neighbour->node->position;
        return offset.x * direction > 0 && offset.y < kSwapReach;
    };
    if (hasPassed(nextCard, 1)) {
        swapWith(card, *nextCard, 1);
        card.cardIndexNo = nextCard->cardIndexNo + 1;
    } else if (hasPassed(previousCard, -1)) {
        swapWith(card, *previousCard, -1);
        card.cardIndexNo = previousCard->cardIndexNo;
    }
}

void CardDragAndDrop::swapWith(CardDetailHolder& card, CardDetailHolder& neighbour, float direction) const {
    card.node->setSiblingIndex(neighbour.node->siblingIndex());
    card.selectCardPose = neighbour.node->position;
    card.groupNo = neighbour.groupNo;
    const platform::Vec2 step{direction * hand.spaceBetWeenTwoCards(), 0};
    tween::move(*neighbour.node, neighbour.node->position - step, kSwapSeconds);
}

void CardDragAndDrop::drop(const CardRef& card, const PointerEvent& event) {
    const auto below = cardUnder(event);
    const bool isOnPile =
        event.under == table.view.pile.openCardHolder || (below && below->Mytag == Tag::OpenCard);
    const bool isOnFinishSlot = event.under == table.view.finishTarget;
    const bool mayLeaveHand = state.isMyturn && hasPicked() && !state.discardButtonClick;
    if (mayLeaveHand && isOnPile) {
        AutoDisCard(card);
    } else if (mayLeaveHand && isOnFinishSlot) {
        selectDropped(card);
        buttons.ClickOnFinishButton();
    } else {
        MyCard(*card);
    }
}

void CardDragAndDrop::AutoDisCard(const CardRef& card) {
    selectDropped(card);
    if (rules.dropLocksInput) table.gates.closeTable();
    buttons.ClickOnDesCardButton();
}

void CardDragAndDrop::MyCard(const CardDetailHolder& card) {
    table.gates.closeHand();
    buttons.sendEndDrag(card);
}

void CardDragAndDrop::selectDropped(const CardRef& card) {
    state.select(card);
    if (!rules.dropLocksInput) return;
    state.isCardOnDrag = true;
    table.gates.closeHand();
}

/// A card goes up or down by its height, and a card that is still on its way is left alone. A drag empties
/// the selection but leaves its cards up, so a raised card need not be in it; only one that is counts down.
void CardDragAndDrop::liftOrLower(const CardRef& card) {
    auto& node = *card->node;
    const bool isSelected = std::ranges::count(state.clickCardList, card) > 0;
    if (node.position.y > rules.liftedAbove) {
        card->selectedMark->hide();
        tween::move(node, {node.position.x, 0}, rules.liftSeconds);
        if (isSelected) {
            std::erase(state.clickCardList, card);
            --state.selectCardCount;
        }
    } else if (node.position.y < kRestingBelow) {
        card->selectedMark->active = rules.marksSelection;
        tween::move(node, {node.position.x, rules.liftHeight}, rules.liftSeconds);
        if (!isSelected) state.select(card);
    }
    table.actionBar.followSelectionSoon();
}

void CardDragAndDrop::tapDeck(CardDetailHolder& card) {
    if (!state.isMyturn || hasPicked()) {
        callbacks.showRefusedTap(std::string(state.isMyturn ? rules.alreadyPicked : rules.notYourTurn));
        return;
    }
    if (!state.isOpenDeskOrClosedDeskClickIsActive) return;

    const bool isOpenCard = card.Mytag == Tag::OpenCard;
    const bool expectsRefusal = rules.picksMayGoUnanswered && isOpenCard && isJoker(card.identifier());
    card.node->target = expectsRefusal;
    if (!expectsRefusal || state.userTurnResponseCount == 1) table.gates.closeTable();
    table.gates.closeHand();

    if (isOpenCard) {
        requests.pickFromOpenDeck();
    } else {
        requests.pickFromClosedDeck();
    }

    timers.after("SetDropButton", kDropRuleDelay, [this] {
        if (state.isMyturn) table.actionBar.SetDropButton(true);
    });
    table.actionBar.followSelectionSoon();
    table.gates.RaycastOn(rules.pickReopenDelay);
    if (rules.picksMayGoUnanswered) table.gates.TableCardOn(rules.pickReopenDelay);
}

bool CardDragAndDrop::hasPicked() const {
    return std::ssize(hand.my13CardList()) > kHandSize;
}

}  // namespace rummy
