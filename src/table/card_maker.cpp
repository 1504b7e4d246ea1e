/*
 * Builds cards in two steps: every card starts face down and out of the pointer's reach, and a
 * card in play is then given its tag, its handler and its place as a target. Faces come later,
 * through the card's name.
 */
#include "table/card_maker.h"

#include "table/card_identifier.h"

namespace rummy {

CardMaker::CardMaker(platform::Scene& scene)
    : scene(scene),
      cardprefab(scene.prefab("cardprefab")),
      backCardSprite(scene.values("hand").sprite("backCardSprite")) {}

void CardMaker::setPointerHandler(std::shared_ptr<platform::PointerHandler> handler) {
    pointerHandler = std::move(handler);
}

CardRef CardMaker::make(platform::Node& holder, Tag tag) const {
    auto card = makeForShow(holder);
    card->Mytag = tag;
    card->node->target = true;
    card->node->pointerHandler = pointerHandler;
    return card;
}

CardRef CardMaker::makeForShow(platform::Node& holder) const {
    auto card = holder.instantiate(cardprefab)->attach<CardDetailHolder>();
    card->node->target = false;
    showBack(*card);
    return card;
}

void CardMaker::SetCardSprite(CardDetailHolder& card, const std::string& cardName) const {
    card.node->name = cardName;
    card.hasIdentifier = true;
    card.wildCard->active = showsWildMark(cardName);
    card.cardImage->setSprite(scene.findSprite(faceName(cardName)));
}

// The mark is hidden because it would otherwise lie on the back. The name and `hasIdentifier`
// stay, so a card turned over still knows what it is.
void CardMaker::showBack(CardDetailHolder& card) const {
    card.wildCard->hide();
    card.cardImage->setSprite(backCardSprite);
}

}  // namespace rummy
