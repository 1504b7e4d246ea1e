#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "protocol/records/members.h"
#include "table/card_maker.h"
#include "table/table_rules.h"

namespace rummy {

/// The open pile: the cards the server says are on it, and the objects that show the top ones. A card
/// counts as on the pile from the moment the server says so, though it may still be flying there.
class OpenPile {
public:
    OpenPile(const platform::Scene& scene, const CardMaker& cards, const DeckRules& rules);

    /// Builds the pile anew from one of the server's lists.
    void SetOpenCard(const CardIds& opendDeck);
    /// A list of the server's with the top card first.
    CardIds topFirst(CardIds opendDeck) const;

    /// The top card, if there is one.
    CardRef top() const;
    /// Takes the top card off the pile. It is the caller's to move or destroy.
    CardRef take();
    /// Makes `card` the top of the pile, leaving it where it is on the screen.
    void put(const CardRef& card);
    /// Gives the pile's cards the faces of a list that came with an answer, and moves none of them. An
    /// answer without a list changes nothing.
    void follow(const CardIds& opendDeck);

    void makeTappable();
    void clear();

    const platform::NodeRef openCardHolder;

private:
    void remember(const CardIds& opendDeck);
    void keepTopCards(std::size_t count);
    void showTopCards(std::size_t count);

    const CardMaker& cards;
    const DeckRules& rules;
    /// Both oldest first.
    CardIds identifiers;
    std::vector<CardRef> openCardDeskList;
};

}  // namespace rummy
