/*
 * Finds a card's parts by name when the behaviour is made, and gathers the cards under a holder.
 */
#include "table/card_detail_holder.h"

namespace rummy {

CardDetailHolder::CardDetailHolder(const platform::NodeRef& card)
    : Behaviour(card),
      cardImage(card->find("cardImage")),
      wildCard(card->find("wildCard")),
      selectedMark(card->find("selectedMark")),
      blurImage(card->find("blurImage")) {}

std::vector<CardRef> cardsIn(const platform::Node& holder) {
    std::vector<CardRef> cards;
    for (const auto& child : holder.children()) {
        // Other children are skipped, so an index in the result need not be the child's own.
        if (const auto card = child->as<CardDetailHolder>()) cards.push_back(card);
    }
    return cards;
}

}  // namespace rummy
