#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace rummy {

inline constexpr platform::Vec2 kCardSize{120, 175};
/// The turn at which a card shows neither side, and can be given its face unseen.
inline constexpr float kEdgeOn = -90;
/// The cards a player holds between turns.
inline constexpr int kHandSize = 13;
/// Two decks and their jokers. No list of cards is followed further than this.
inline constexpr std::size_t kCardsInGame = 108;

/// Where a card object lies.
enum class Tag { Untaged, Player13Card, OpenCard, CloseCard, FinishCard };

/// One card object. It lives on its node, which bears the card's identifier once it has a face.
class CardDetailHolder : public platform::Behaviour {
public:
    explicit CardDetailHolder(const platform::NodeRef& card);

    const std::string& identifier() const { return node->name; }

    Tag Mytag = Tag::Untaged;
    int groupNo = 0;
    int cardIndexNo = 0;
    bool hasIdentifier = false;
    /// Where the card comes to rest if it is put back, and the group it was in when it was pressed.
    platform::Vec2 selectCardPose;
    int endDragEventPointerDownGroupNo = 0;

    const platform::NodeRef cardImage;
    const platform::NodeRef wildCard;
    const platform::NodeRef selectedMark;
    const platform::NodeRef blurImage;
};

using CardRef = platform::Ref<CardDetailHolder>;

/// The cards among a holder's children, from the first drawn to the last.
std::vector<CardRef> cardsIn(const platform::Node& holder);

}  // namespace rummy
