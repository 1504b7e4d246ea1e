/*
 * Builds the tutorial's server-style answers from constants, keeping no state between calls. The
 * hands after sorting, picking and discarding are copies of one sorted layout, so every answer
 * assumes that the moves before it were made. A move that adds a card to the hand brings it from
 * 13 to 14 cards, and the discard or the finish brings it back to 13.
 */
#include "tutorial/practice_hand.h"

namespace rummy::practice {
namespace {

constexpr const char* kFirstOpenCard = "S_11_0";
/// The opponent's discard, which fills the gap between the three and the five of spades.
constexpr const char* kSpade4 = "S_4_0";
constexpr int kDealtPoints = 80;
// The loose three and five of spades count 3 + 5 = 8. The ten of hearts adds 10, which gives the
// 18 below.
constexpr int kSortedPoints = 8;
constexpr int kPointsWithHeart10 = 18;

// The groups have to stand in the order of the Group enum, because handWith and finish pick them
// by its values.
std::vector<Card> sortedHand() {
    return {{{"S_10_0", "S_11_0", "S_12_0", "S_13_0"}, "Pure Sequence", 0},
            {{"H_14_0", "C_6_J_1", "H_3_0", kHeart4}, "Impure Sequence", 0},
            {{"H_7_0", "D_7_0", "0_0_0"}, "Set", 0},
            {{"S_3_0", "S_5_0"}, "Invalid", kSortedPoints}};
}

// Appends the card to a fresh sorted hand and relabels the last group. With the four of spades
// that group reads 3, 5, 4: the card goes to the end, not between its neighbours.
std::vector<Card> handWith(const char* picked, const char* groupType, int points) {
    auto groups = sortedHand();
    auto& last = groups[kLastGroup];
    last.group.emplace_back(picked);
    last.groupType = groupType;
    last.cardPoints = points;
    return groups;
}

}  // namespace

// These 13 cards must stay the same ones that sortedHand puts into groups. The closed deck lists
// its two cards in the order in which the moves pick them.
ProvidedCardRecievedData deal() {
    const CardIds dealt{"S_11_0", "S_10_0", "S_12_0", "S_13_0", "H_14_0", "C_6_J_1", "H_3_0",
                        kHeart4,  "H_7_0",  "D_7_0",  "S_3_0",  "S_5_0",  "0_0_0"};
    return {.trumpCard = {"C_6_0"},
            .opendDeck = {kFirstOpenCard},
            .totalPoint = kDealtPoints,
            .cards = {{dealt, "Invalid", kDealtPoints}},
            .closedDeck = {kHeart10, kSpade4}};
}

SortButtonEventRecievedData sort() {
    return {.userId = kOwnId, .cards = sortedHand(), .totalPoints = kSortedPoints};
}

PickCardFromClosedDeskEventRecievedData closedPick() {
    return {.userId = kOwnId,
            .totalPoints = kPointsWithHeart10,
            .cards = handWith(kHeart10, "Invalid", kPointsWithHeart10),
            .pickUpCard = kHeart10};
}

// The cards are passed newest first, and the pile turns them into its variant's own order.
DiscardButtonClickEventRecievedData discard(const OpenPile& pile) {
    return {.userId = kOwnId,
            .totalPoints = kSortedPoints,
            .cards = sortedHand(),
            .discardCard = {kHeart10},
            .opendDeck = pile.topFirst({kHeart10, kFirstOpenCard})};
}

PickCardFromClosedDeskEventRecievedData opponentPick() {
    return {.userId = kOpponentId, .seatIndex = kOpponentSeat, .pickUpCard = kSpade4};
}

DiscardButtonClickEventRecievedData opponentDiscard(const OpenPile& pile) {
    return {.userId = kOpponentId,
            .seatIndex = kOpponentSeat,
            .discardCard = {kSpade4},
            .opendDeck = pile.topFirst({kSpade4, kHeart10, kFirstOpenCard})};
}

PickCardFromOpenDeskEventRecievedData openPick() {
    return {.userId = kOwnId, .cards = handWith(kSpade4, "Pure Sequence", 0)};
}

// Starts from the 14 cards of the open pick. Taking the four of hearts out leaves its group with
// three cards and the hand with 13, the four being sent as the finish card.
FinishButtonClickEventRecievedData finish() {
    auto groups = openPick().cards;
    std::erase(groups[kImpureSequence].group, kHeart4);
    return {.userId = kOwnId, .previousTurnSI = kOpponentSeat, .cards = groups, .finishCard = {kHeart4}};
}

}  // namespace rummy::practice
