#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/geometry.h"

/// What sets one variant's hand apart from another's. Times are seconds.
namespace rummy {

struct LayoutRules {
    /// Whether the cards span the holder from edge to edge, or start at a fixed inset.
    bool spansHolder = false;
    float groupGap = 0;
    float cardMoveSeconds = 0;
    std::string_view invalidWord;
    /// Whether a label's icon makes way for a wide text.
    bool movesLabelIcon = false;
    /// Whether a layout opens each card's own gate.
    bool opensEachCard = false;
    /// How long after a layout the hand takes input again, if it was waiting for that layout.
    double reopenDelay = 0;
    /// Where a rejoined hand's first card starts, from the holder's middle or, spanning it, from its left.
    float rejoinStartX = 0;
    std::string_view resetLogLine;
};

struct DealTimes {
    float myCardMoveDuration = 0;
    /// Half of a card's turn.
    float myCardRotateDuration = 0;
};

struct DealRules {
    /// None where the scene gives the times.
    std::optional<DealTimes> times;
    /// The cards that are dealt even if the server names fewer.
    int leastCards = 0;
};

struct TossTimes {
    float flight = 0;
    float halfTurn = 0;
};

struct TossRules {
    /// None where the scene gives the times.
    std::optional<TossTimes> times;
    /// Where a card lands, from its player's seat.
    platform::Vec2 ownOffset;
    platform::Vec2 otherOffset;
    double step = 0;
    /// Whether a new toss stops the one before.
    bool restarts = false;
    /// Written for each card that is taken off the table.
    std::string_view destroyedLogLine;
};

struct InputRules {
    float liftHeight = 0;
    /// A card higher than this counts as lifted.
    float liftedAbove = 0;
    float liftSeconds = 0;
    bool marksSelection = false;
    /// How far a dragged card draws above the hand and its labels.
    int dragOrder = 0;
    /// Whether a card dropped on the open pile or the finish slot closes the gates that a request would.
    bool dropLocksInput = false;

    std::string_view notYourTurn;
    std::string_view alreadyPicked;
    double pickReopenDelay = 0;
    /// Whether the server refuses a pick with a popup and no answer. The decks then stay open under a tap
    /// on a joker, which it is likely to refuse, and reopen together with the hand.
    bool picksMayGoUnanswered = false;
};

struct ButtonRules {
    /// Whether declaring and dropping close the hand's and the table's gates, beside each card's own.
    bool lastMovesCloseGates = false;
    /// Whether declaring puts every card back in the row at once, not only those that are lifted.
    bool lowersEveryCard = false;
    /// On declaring: the time for lifted cards to come down, and for the own seat to shrink.
    float lowerSeconds = 0;
    float seatShrinkSeconds = 0;
};

struct AnswerRules {
    /// What the log calls the buttons.
    std::string_view logName;
    /// Whether the score on the table follows the hand's points.
    bool showsScore = false;
    /// Whether the open pile's list is out of reach while a card flies.
    bool flightsLockList = false;
    /// Whether a discard closes the table's gate, and the own one the way out as well.
    bool discardLocksTable = false;
    /// Whether the discarded card is named by the top of the pile, or by a member of its own.
    bool discardIsPileTop = false;
    float ownDiscardSeconds = 0;
    /// Whether a pick from the open pile is held to the closed deck's rules: the own must follow a tap, and
    /// another player's card goes when any flight to a seat ends.
    bool picksAreAlike = false;
    bool finishHidesLeavePopup = false;
    /// Whether the open pile's list is shown only for an answer that bears the own id.
    bool listsForOwnIdOnly = false;
    float listScrollSeconds = 0;
};

struct HandRules {
    LayoutRules layout;
    DealRules deal;
    TossRules toss;
    InputRules input;
    ButtonRules buttons;
    AnswerRules answers;
};

}  // namespace rummy
