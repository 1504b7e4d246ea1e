/*
 * Holds the data of the deal and of card moves as plain structs, each with a `members` function
 * that pairs its fields with their JSON keys. The codec passes a reader or a writer through that
 * function, so one list serves both directions. A key with two spellings is chosen by dialect, and
 * a blank one makes the codec pass over the field. Hands nest: a record holds a list of `Card`,
 * and each of those holds a list of identifiers.
 */
#pragma once

#include "protocol/records/members.h"

/// The deal and the answers to card actions, in every variant. `cards` is always the own hand as the server
/// groups it. A member that a variant's server does not send stays empty.
namespace rummy {

/// One group of a hand. A hand is a list of these, in display order.
struct Card {
    CardIds group;
    /// The server's verdict on the group.
    std::string groupType;
    // The zero matters, because the reader leaves a field untouched when its key is missing or its
    // value does not fit.
    int cardPoints = 0;

    // The macro turns the field names into the keys, so renaming a field here changes what is
    // looked up on the wire.
    void members(auto& visit) { RUMMY_MEMBERS(visit, group, groupType, cardPoints); }
};

/// PROVIDED_CARDS
struct ProvidedCardRecievedData {
    /// The wild card.
    CardIds trumpCard;
    CardIds opendDeck;
    int totalPoint = 0;
    std::vector<Card> cards;
    CardIds closedDeck;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, trumpCard);
        // The field keeps one name while the key differs by dialect, so code that uses the record
        // need not know which key was sent.
        visit({"openDeckCard", "opendDeck"}, opendDeck);
        visit(notInPoints("totalPoint"), totalPoint);
        RUMMY_MEMBERS(visit, cards);
        visit(onlyInPoints("closedDeck"), closedDeck);
    }
};

/// PICK_CARD_FROM_CLOSE_DECK
struct PickCardFromClosedDeskEventRecievedData {
    std::string userId;
    std::string tableId;
    int seatIndex = 0;
    int totalPoints = 0;
    std::vector<Card> cards;
    // One identifier as plain text, unlike the lists that hold the piles.
    std::string pickUpCard;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId, tableId);
        visit({"seatIndex", "si"}, seatIndex);
        visit({"totalPoints", "totalScorePoint"}, totalPoints);
        RUMMY_MEMBERS(visit, cards, pickUpCard);
    }
};

/// PICK_CARD_FROM_OPEN_DECK
struct PickCardFromOpenDeskEventRecievedData {
    std::string userId;
    std::string tableId;
    int seatIndex = 0;
    int totalPoints = 0;
    std::vector<Card> cards;
    CardIds opendDeck;
    std::string pickUpCard;
    /// Why the pick was refused, or empty.
    std::string msg;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId, tableId);
        visit({"seatIndex", "si"}, seatIndex);
        visit({"totalPoints", "totalScorePoint"}, totalPoints);
        RUMMY_MEMBERS(visit, cards);
        // The second spelling is empty, so in the dialect that uses it `opendDeck` is skipped and
        // stays an empty list.
        visit({"openDeck", ""}, opendDeck);
        visit(notInPoints("pickUpCard"), pickUpCard);
        visit(onlyInPoints("msg"), msg);
    }
};

/// DISCARD_CARD
struct DiscardButtonClickEventRecievedData {
    std::string userId;
    std::string tableId;
    int seatIndex = 0;
    int totalPoints = 0;
    std::vector<Card> cards;
    CardIds discardCard;
    CardIds opendDeck;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId, tableId);
        visit({"seatIndex", "si"}, seatIndex);
        visit({"totalPoints", "totalScorePoint"}, totalPoints);
        RUMMY_MEMBERS(visit, cards);
        visit(notInPoints("discardCard"), discardCard);
        // Here the field's own spelling is the key in every dialect, unlike `openDeck` in the
        // record above.
        RUMMY_MEMBERS(visit, opendDeck);
    }
};

/// CARDS_IN_SORTS
struct SortButtonEventRecievedData {
    std::string userId;
    std::string tableId;
    std::vector<Card> cards;
    int totalPoints = 0;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId, tableId, cards);
        // Comes after `cards` here but before it in the pick and discard records. The order shapes
        // only written text, since the reader looks up each key by name.
        visit({"totalPoints", "totalScorePoint"}, totalPoints);
    }
};

/// END_DRAG
using EndDragEventRecievedData = SortButtonEventRecievedData;

/// GROUP_CARDS, GROUP_CARD
struct GroupbuttonClickEventRecievedData {
    std::string userId;
    std::string tableId;
    std::vector<Card> cards;
    int totalPoints = 0;
    /// A notice for the player, or empty.
    std::string msg;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId, tableId, cards);
        visit({"totalPoints", "totalScorePoint"}, totalPoints);
        visit(onlyInPoints("msg"), msg);
    }
};

/// SHOW_OPENDECK_CARDS
struct ShowOpenDeskCardEventRecievedData {
    std::string userId;
    std::string tableId;
    int currentRound = 0;
    CardIds opendDeck;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, userId, tableId, currentRound);
        // Only one of the spellings matches the field, so the macro cannot replace this line.
        visit({"opendDeck", "openDeckCards"}, opendDeck);
    }
};

/// RESUFFAL_CARD
struct ReshuffleCardEventRecievedData {
    CardIds closedDeck;
    CardIds opendDeck;

    // Each pile is read by itself: if one key is missing, that list stays empty while the other is
    // still filled.
    void members(auto& visit) { RUMMY_MEMBERS(visit, closedDeck, opendDeck); }
};

/// FINISH_TIMER_STARTED
struct FinishButtonClickEventRecievedData {
    int turnTimer = 0;
    std::string tableId;
    std::string userId;
    int seatIndex = 0;
    int previousTurnSI = 0;
    bool firstTurn = false;
    int totalScorePoint = 0;
    std::vector<Card> cards;
    CardIds finishCard;

    void members(auto& visit) {
        RUMMY_MEMBERS(visit, turnTimer);
        visit(notInPoints("tableId"), tableId);
        // The player and the seat have their own pairs of keys in this message; `si` is not among
        // them.
        visit({"userId", "currentTurnUserId"}, userId);
        visit({"seatIndex", "currentTurnSI"}, seatIndex);
        visit(onlyInPoints("previousTurnSI"), previousTurnSI);
        // `totalScorePoint` is the key in every dialect here, whereas the pick, discard, sort and
        // group records take it as one of two spellings of `totalPoints`.
        RUMMY_MEMBERS(visit, firstTurn, totalScorePoint, cards);
        visit({"finishCard", "finishDeck"}, finishCard);
    }
};

}  // namespace rummy
