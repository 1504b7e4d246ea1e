#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hand/group_labels.h"
#include "hand/hand_callbacks.h"
#include "hand/hand_rules.h"
#include "table/table.h"

namespace rummy {

/// One group of the hand as it was last laid out.
struct GroupList {
    std::vector<CardRef> group;
    /// A group of wild cards has none.
    platform::NodeRef label;
    /// The group's middle and its width.
    float groupTypePos = 0;
    float groupTypeWidth = 0;
};

/// The player's hand: deals it, and lays it out in the server's groups. It never sorts or scores.
///
/// Answers can come faster than cards fly. A handler therefore moves its card into or out of the hand at once
/// and leaves the new hand here with `expect`; whichever flight lands next lays out the latest one.
class CardControler {
public:
    CardControler(platform::Scene& scene, Table& table, const HandRules& rules,
                  const HandCallbacks& callbacks);

    void CardSpradeAnimation(const ProvidedCardRecievedData& deal);
    /// Ends a running deal at once, with every card in its place and face up.
    void completeDeal();

    void SetCardsInGroup(const std::vector<Card>& groups);
    void expect(const std::vector<Card>& groups);
    void layOutExpected();
    /// Runs `arrival` when a flight of that length ends, unless the hand is cleared before.
    void afterFlight(double seconds, std::function<void()> arrival);
    /// Makes the hand anew, for a player who rejoins.
    void rebuild(const std::vector<Card>& groups);

    /// Turns the hand face down under the notice that the player has dropped out.
    void showDropped();
    /// Greys the hand and its labels, and takes it out of play.
    void showOutOfPlay();

    /// Destroys the cards and their labels, and ends the deal and every flight.
    void clear();
    void ResetAllGame();

    /// The hand's cards, from left to right.
    std::vector<CardRef> my13CardList() const { return cardsIn(*my13CardHolder); }
    CardRef findCard(const std::string& identifier) const;
    const std::vector<GroupList>& GroupLists() const { return laidOut; }
    float spaceBetWeenTwoCards() const { return spacing; }
    /// The highest drawing layer of the hand and its labels, above which a card on the move is drawn.
    int topLayerOrder() const;

    const platform::NodeRef my13CardHolder;
    GroupLabels labels;

private:
    void FindSpaceBetweenCards(int cardCount);
    float firstCardX() const;
    CardRef makeCard(platform::Vec2 position) const;
    std::vector<CardRef> matchCardCount(std::size_t count) const;
    void layOutGroups(const std::vector<Card>& groups);
    void placeCard(CardDetailHolder& card, const std::string& identifier, float x) const;
    void greyCards() const;

    platform::Routine dealCards();
    CardRef dealCard(int index) const;
    int dealtCount() const;
    void endDeal();

    Table& table;
    const HandRules& rules;
    const HandCallbacks& callbacks;
    const platform::Node& dropedImagePrefab;
    platform::tween::Ease ease;
    DealTimes dealTimes;

    float spacing = 0;
    std::vector<GroupList> laidOut;
    std::optional<std::vector<Card>> expected;
    /// The group that is being dealt, for as long as the deal runs.
    std::optional<Card> dealing;
    platform::NodeRef dropImageOnMyCards;
    platform::Timers timers;
};

}  // namespace rummy
