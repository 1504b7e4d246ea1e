// The part of CardControler that deals a round.

#include <algorithm>

#include "hand/card_controller.h"

namespace rummy {
namespace {

namespace tween = platform::tween;
using platform::Wait;

constexpr double kDealStep = 0.1;
/// Above the hand, in the middle of the table.
constexpr platform::Vec2 kDealerPosition{0, 348};

}  // namespace

// Only the first group of the message is dealt, and an empty message deals from an empty group.
// The clearing must come before dealing is set, as it would wipe it, and the group count must be 1
// before the spacing is worked out.
void CardControler::CardSpradeAnimation(const ProvidedCardRecievedData& deal) {
    clear();
    my13CardHolder->show();
    dealing = deal.cards.empty() ? Card() : deal.cards.front();
    if (dealing->group.size() > kCardsInGame) dealing->group.resize(kCardsInGame);

    table.state.groupCount = 1;
    FindSpaceBetweenCards(dealtCount());
    table.view.hide();
    table.view.prepareDecks(deal.trumpCard, deal.opendDeck, deal.closedDeck);
    timers.start("deal", dealCards());
}

// Cards in flight or half turned are destroyed and made anew, which leaves no movement to unwind.
// Without a running deal this does nothing, so SetCardsInGroup can call it each time.
void CardControler::completeDeal() {
    if (!dealing) return;

    timers.stop("deal");
    my13CardHolder->destroyChildren();
    table.state.clearSelection();
    for (int index = 0; index < dealtCount(); ++index) {
        const auto card = dealCard(index);
        // dealCard has already started the flight, which would otherwise pull the card away from
        // the place set next.
        tween::stop(*card->node);
        card->node->position = {firstCardX() + spacing * static_cast<float>(index), 0};
        if (index < std::ssize(dealing->group)) table.cards.SetCardSprite(*card, dealing->group[index]);
    }
    endDeal();
}

platform::Routine CardControler::dealCards() {
    std::vector<CardRef> cards;
    co_await Wait{kDealStep};
    for (int index = 0; index < dealtCount(); ++index) {
        cards.push_back(dealCard(index));
        co_await Wait{kDealStep};
    }

    const float halfTurn = dealTimes.myCardRotateDuration;
    // Turns the cards from right to left, for 13 cards from index 12 down to 0. The face changes
    // while the card is edge on, and its second half turn overlaps the next card's first.
    for (auto index = dealing->group.size(); index-- > 0;) {
        tween::turn(*cards[index]->node, kEdgeOn, halfTurn);
        co_await Wait{halfTurn};
        table.cards.SetCardSprite(*cards[index], dealing->group[index]);
        tween::turn(*cards[index]->node, 0, halfTurn);
    }
    endDeal();
}

CardRef CardControler::dealCard(int index) const {
    auto card = makeCard(kDealerPosition);
    card->cardIndexNo = index;
    tween::move(*card->node, {firstCardX() + spacing * static_cast<float>(index), 0},
                dealTimes.myCardMoveDuration, {.ease = ease, .snap = true});
    return card;
}

int CardControler::dealtCount() const {
    // Never fewer than the group holds, so indexing the dealt cards by the group is in range. With
    // leastCards at 13 and 10 identifiers, 13 cards fly and the last 3 get no face.
    return std::max(rules.deal.leastCards, static_cast<int>(dealing->group.size()));
}

void CardControler::endDeal() {
    // The score must be read before dealing is emptied.
    if (rules.answers.showsScore) table.view.SetPlayerScore(dealing->cardPoints);
    dealing.reset();
    table.view.SetGamePlayTableCard();
}

}  // namespace rummy
