#pragma once

#include "protocol/records/codec.h"

/// What the client sends, the sign-ups aside.
namespace rummy {

/// The member that some requests of Deals and Pool put before their data. It has no key in the others.
struct Wrapper {
    std::string_view key;
    std::string_view value;
};

template <class Data>
std::string writeRequest(Data data, Dialect dialect, Wrapper wrapper = {}) {
    RecordWriter writer{dialect, "{"};
    std::string wrapped(wrapper.value);
    writer(notInPoints(wrapper.key), wrapped);
    writer("data", data);
    return writer.text + '}';
}

/// How most requests begin, and all there is to many.
struct SenderData {
    std::string userId;
    std::string tableId;
    int currentRound = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, userId, tableId, currentRound); }
};

/// A card of the hand: its identifier, and the group that it sits in.
struct HeldCard {
    std::string card;
    int groupIndex = 0;

    void members(auto& visit) { RUMMY_MEMBERS(visit, card, groupIndex); }
};

/// Deals and Pool name each card by its identifier alone.
void visitCards(auto& visit, std::string_view key, std::vector<HeldCard>& cards) {
    CardIds identifiers;
    for (const auto& held : cards) identifiers.push_back(held.card);
    visit(notInPoints(key), identifiers);
    visit(onlyInPoints(key), cards);
}

/// HEART_BEAT
struct HeartBeatSenderData {
    std::string heartBeat;

    void members(auto& visit) { RUMMY_MEMBERS(visit, heartBeat); }
};

/// DISCARD_CARD
struct DiscardButtonClickEventSenderData {
    SenderData sender;
    std::vector<HeldCard> cards;

    void members(auto& visit) {
        sender.members(visit);
        visitCards(visit, "cards", cards);
    }
};

/// GROUP_CARDS, GROUP_CARD
using GroupButtonClickEventSenderData = DiscardButtonClickEventSenderData;

/// FINISH_TIMER_STARTED
struct FinishButtonClickEventSenderData {
    SenderData sender;
    std::vector<HeldCard> finishCard;

    void members(auto& visit) {
        sender.members(visit);
        visitCards(visit, "finishCard", finishCard);
    }
};

/// END_DRAG
struct EndDragEventSenderData {
    SenderData sender;
    std::vector<HeldCard> cards;
    int destinationGroupIndex = 0;
    int cardIndexInGroup = 0;

    void members(auto& visit) {
        sender.members(visit);
        visitCards(visit, "cards", cards);
        RUMMY_MEMBERS(visit, destinationGroupIndex, cardIndexInGroup);
    }
};

/// DECLARE, where Deals and Pool put the round before the table.
struct DeclairButtonClickEventSenderData {
    SenderData sender;

    void members(auto& visit) {
        visit("userId", sender.userId);
        visit(notInPoints("currentRound"), sender.currentRound);
        visit("tableId", sender.tableId);
        visit(onlyInPoints("currentRound"), sender.currentRound);
    }
};

/// DROP_ROUND, DROP
struct DropEventSenderData {
    SenderData sender;
    int poolType = 0;

    void members(auto& visit) {
        sender.members(visit);
        visit({"dealType", "poolType", ""}, poolType);
    }
};

/// LEAVE_TABLE
struct LeaveEventSenderData {
    SenderData sender;
    bool isLeaveFromScoreBoard = false;

    void members(auto& visit) {
        sender.members(visit);
        visit(onlyInPoints("isLeaveFromScoreBoard"), isLeaveFromScoreBoard);
    }
};

/// REJOIN_I_AM_BACK
struct ReJoinEventSenderData {
    std::string userId;
    std::string tableId;

    void members(auto& visit) { RUMMY_MEMBERS(visit, userId, tableId); }
};

/// REJOIN_OR_NEW_GAME
struct RejoinorNewGameEventSenderData {
    bool isRejoin = false;
    /// The whole text of a sign-up.
    std::string signUpData;

    void members(auto& visit) { RUMMY_MEMBERS(visit, isRejoin, signUpData); }
};

/// SPLIT_AMOUNT
struct SplitPopupButtonClickRequestData {
    SenderData sender;
    bool isSplitAmount = false;

    void members(auto& visit) {
        sender.members(visit);
        RUMMY_MEMBERS(visit, isSplitAmount);
    }
};

}  // namespace rummy
