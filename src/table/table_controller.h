#pragma once

#include <string>

#include "platform/scene/scene.h"
#include "protocol/records/card_records.h"
#include "table/card_maker.h"
#include "table/open_pile.h"
#include "table/open_pile_list.h"
#include "table/table_rules.h"

namespace rummy {

/// The middle of the table: the closed deck, the open pile, the wild card and the finish slot, with the own
/// hand's score. The holders own the cards that lie in them.
class TableContoller {
public:
    TableContoller(platform::Scene& scene, const CardMaker& cards, const DeckRules& rules);

    /// Lays the decks out without showing them. Answers can then act on them while the deal still plays.
    void prepareDecks(const CardIds& trumpCard, const CardIds& opendDeck, const CardIds& closedDeck);
    /// Shows the decks that were prepared.
    void SetGamePlayTableCard();
    void SetFinishCard(const CardIds& finishDeck);
    void SetPlayerScore(int score);

    /// Plays the reshuffle, which ends with a new closed deck.
    void shuffle(const ReshuffleCardEventRecievedData& reshuffle);
    /// Lets a deck card whose pick was never answered be tapped again.
    void makeDecksTappable();
    /// The open pile's list, and its buttons, are there only while the decks are on show.
    void openPileList(const CardIds& opendDeck, float scrollSeconds);
    void closePileList();
    /// Hides the decks and the open pile's list, and ends a reshuffle that would bring them back.
    void hide();
    void ResetAllGame();

    const std::string& wildCardName() const { return wildCardHolder->identifier(); }
    const CardRef& closedCard() const { return closedDeckCard; }
    /// The closed deck's stack look.
    const platform::NodeRef& fakeCard() const { return stackLook; }

    const platform::NodeRef tableCard;
    const platform::NodeRef closedDeskHolder;
    const platform::NodeRef finishCardHolder;
    /// Where a card is dropped to finish.
    const platform::NodeRef finishTarget;
    OpenPile pile;
    OpenPileList pileList;

private:
    void SetWildCardSprite(const CardIds& trumpCard);
    void SetClosedCard(const CardIds& closedDeck);
    platform::Routine Cardsprade(CardIds closedDeck);
    /// Brings the decks back when the reshuffle ends.
    void SetTableCard(const CardIds& closedDeck);
    void endShuffle();

    const CardMaker& cards;
    const DeckRules& rules;
    const platform::Node& fakeCardPrefab;
    platform::NodeRef deckHolder;
    platform::NodeRef playerScore;
    CardRef wildCardHolder;
    CardRef closedDeckCard;
    platform::NodeRef stackLook;
    platform::Timers timers;
};

}  // namespace rummy
