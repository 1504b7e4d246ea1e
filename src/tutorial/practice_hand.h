#pragma once

#include "protocol/records/card_records.h"
#include "table/open_pile.h"

/// The practice hand, move by move, as the answers that a server would give. The pile that some of them ask
/// for knows which way round its variant lists cards.
namespace rummy::practice {

inline constexpr const char* kOwnId = "0";
inline constexpr const char* kOpponentId = "1";
/// No answer names the own seat, so that no countdown ever starts on it.
inline constexpr int kOwnSeat = 10;
inline constexpr int kOpponentSeat = 1;

/// The card that is picked and thrown away again, and the one that the player finishes with.
inline constexpr const char* kHeart10 = "H_10_0";
inline constexpr const char* kHeart4 = "H_4_0";

/// The groups of the sorted hand, from left to right. The last is the one that the moves complete.
enum Group { kPureSequence, kImpureSequence, kSet, kLastGroup };

ProvidedCardRecievedData deal();
SortButtonEventRecievedData sort();
PickCardFromClosedDeskEventRecievedData closedPick();
DiscardButtonClickEventRecievedData discard(const OpenPile& pile);
PickCardFromClosedDeskEventRecievedData opponentPick();
DiscardButtonClickEventRecievedData opponentDiscard(const OpenPile& pile);
PickCardFromOpenDeskEventRecievedData openPick();
FinishButtonClickEventRecievedData finish();

}  // namespace rummy::practice
