#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hand/card_controller.h"

namespace rummy {

/// Shows the server's answers to card actions, the player's own and everyone else's.
///
/// A card changes hands, and its place in the tree, the moment its answer comes; the flight only shows the
/// move. The hand and the open pile are therefore right however closely the answers follow each other.
class CardAnswers {
public:
    CardAnswers(Table& table, CardControler& hand, const AnswerRules& rules, const HandCallbacks& callbacks);

    void GetResponsePickCardFromclosedDesk(const PickCardFromClosedDeskEventRecievedData& answer);
    void GetResponsePickCardFromOpenDesk(const PickCardFromOpenDeskEventRecievedData& answer);
    void GetResponseDiscardButtonclick(const DiscardButtonClickEventRecievedData& answer);
    void GetResponseSortButtonClick(const SortButtonEventRecievedData& answer);
    void GetResponseGroupButtonClick(const GroupbuttonClickEventRecievedData& answer);
    void GetResponseEndDragEvent(const EndDragEventRecievedData& answer);
    void GetResponeShowOpenDeskCardEvent(const ShowOpenDeskCardEventRecievedData& answer);
    void GetResponseFinishbuttonClick(const FinishButtonClickEventRecievedData& answer);

    /// The server has judged a declaration, so a finish that is still in the air asks for none.
    void declarationJudged();
    /// After a wrong declaration: the finish card goes to the open pile.
    void returnFinishCard();

private:
    void beginMove();
    void setListUsable(bool usable);
    void showScore(int points);

    void takeIntoHand(const CardRef& card, const std::vector<Card>& groups, bool needsTap);
    void flyToSeat(const CardRef& card, int seatIndex, bool goesWithAnyFlight);
    void refusePick(const std::string& reason);

    CardRef takeFromHand(const std::string& identifier, bool mayUseSelection);
    CardRef takeFromSeat(int seatIndex, const std::string& identifier);
    void discardOwn(const DiscardButtonClickEventRecievedData& answer, const std::string& identifier);
    void finishOwn(const FinishButtonClickEventRecievedData& answer);
    void flyToFinishSlot(const CardRef& card, int order);
    /// Flies a card to the middle of its holder, in a layer of that order unless the order is 0.
    void flyHome(const CardRef& card, float seconds, int order);
    int orderAboveHand() const;

    Table& table;
    GameState& state;
    CardControler& hand;
    const AnswerRules& rules;
    const HandCallbacks& callbacks;
    /// Cards on their way to other players' seats.
    std::vector<CardRef> pickFromclosedDeckList;
    bool awaitsOwnDeclaration = false;
};

}  // namespace rummy
