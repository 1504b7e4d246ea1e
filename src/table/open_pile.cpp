/*
 * Keeps the open pile as two lists, both from the bottom up: the identifiers of the known pile,
 * and the card objects drawn for its top. The drawn cards match the end of the identifiers, so
 * whatever changes one list must keep the other in line. Drawn cards can be fewer than
 * identifiers, and a new one is made when the last is picked.
 */
#include "table/open_pile.h"

#include <algorithm>

#include "platform/log.h"

namespace rummy {
namespace {

/// The top card, and the one that shows when it is picked.
constexpr std::size_t kCardsKept = 2;

}  // namespace

OpenPile::OpenPile(const platform::Scene& scene, const CardMaker& cards, const DeckRules& rules)
    : openCardHolder(scene.node("OpenCardBg")), cards(cards), rules(rules) {
    // A card can be dropped on the pile even when the last one has just been picked from it.
    openCardHolder->target = true;
}

void OpenPile::SetOpenCard(const CardIds& opendDeck) {
    platform::log::info("{} || SetOpenCard", rules.log.name);
    clear();
    remember(opendDeck);
    showTopCards(rules.buildsWholePile ? identifiers.size() : kCardsKept);
}

CardIds OpenPile::topFirst(CardIds opendDeck) const {
    if (!rules.topCardFirst) std::ranges::reverse(opendDeck);
    // Cut after the top card has come first, so that the cards lost from an overlong list are the
    // deepest.
    if (opendDeck.size() > kCardsInGame) opendDeck.resize(kCardsInGame);
    return opendDeck;
}

CardRef OpenPile::top() const {
    return openCardDeskList.empty() ? CardRef() : openCardDeskList.back();
}

// The card leaves both lists, but its node stays under the holder until the caller moves it. An
// empty pile gives an empty reference.
CardRef OpenPile::take() {
    auto card = top();
    if (!card) return card;

    openCardDeskList.pop_back();
    identifiers.pop_back();
    // The next card is drawn only when no other is showing. If no identifiers are left, nothing is
    // made.
    if (openCardDeskList.empty()) showTopCards(1);
    return card;
}

void OpenPile::put(const CardRef& card) {
    card->node->moveUnder(*openCardHolder);
    card->Mytag = Tag::OpenCard;
    openCardDeskList.push_back(card);
    identifiers.push_back(card->identifier());
    // Only card objects are destroyed here. The identifiers stay, so a deeper card can be drawn
    // again later.
    keepTopCards(kCardsKept);
}

void OpenPile::follow(const CardIds& opendDeck) {
    if (opendDeck.empty()) return;

    remember(opendDeck);
    // Drops drawn cards that a shorter list no longer covers, which also keeps the subtraction
    // below from wrapping round.
    keepTopCards(identifiers.size());
    // With five identifiers and two drawn cards this is 3, so the cards take identifiers 3 and 4,
    // and the last is the top.
    const auto lowest = identifiers.size() - openCardDeskList.size();
    for (std::size_t index = 0; index < openCardDeskList.size(); ++index) {
        cards.SetCardSprite(*openCardDeskList[index], identifiers[lowest + index]);
    }
    if (openCardDeskList.empty()) showTopCards(1);
}

void OpenPile::makeTappable() {
    for (const auto& card : openCardDeskList) card->node->target = true;
}

void OpenPile::clear() {
    // This removes every child, including a picked card that has not yet been moved elsewhere.
    openCardHolder->destroyChildren();
    openCardDeskList.clear();
    identifiers.clear();
}

void OpenPile::remember(const CardIds& opendDeck) {
    identifiers = topFirst(opendDeck);
    std::ranges::reverse(identifiers);
}

// Cards go from the front, which is the bottom, so the top card is the last to be lost.
void OpenPile::keepTopCards(std::size_t count) {
    while (openCardDeskList.size() > count) {
        openCardDeskList.front().destroy();
        openCardDeskList.erase(openCardDeskList.begin());
    }
}

void OpenPile::showTopCards(std::size_t count) {
    // The count is capped at the pile's size, so the start cannot fall below 0. Five identifiers
    // and a count of 2 draw 3 and then 4, leaving the top card last.
    for (auto index = identifiers.size() - std::min(count, identifiers.size()); index < identifiers.size();
         ++index) {
        const auto card = cards.make(*openCardHolder, Tag::OpenCard);
        cards.SetCardSprite(*card, identifiers[index]);
        // Beneath any card that is still on its way off the pile.
        card->node->setSiblingIndex(openCardDeskList.size());
        openCardDeskList.push_back(card);
    }
}

}  // namespace rummy
