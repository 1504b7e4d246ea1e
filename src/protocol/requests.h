#pragma once

#include <functional>
#include <string>
#include <vector>

#include "protocol/records/request_records.h"
#include "protocol/response_watchdog.h"
#include "protocol/table_identity.h"

namespace rummy {

/// Everything the player can ask of the server, in the words of the variant's dialect.
class Requests {
public:
    Requests(const LinkContext& context, const TableIdentity& identity, ServerSocket& socket,
             SocketConnection& connection, SocketEventManager& eventManager, ResponseWatchdog& watchdog);

    // These change the hand, and arm the response watchdog.
    void pickFromClosedDeck();
    void pickFromOpenDeck();
    void discard(const HeldCard& card);
    void sort();
    void group(const std::vector<HeldCard>& cards);
    /// `card` names the group in which the drag began.
    void endDrag(const HeldCard& card, int destinationGroupIndex, int cardIndexInGroup);
    void finish(const HeldCard& card);

    void declare();
    void drop();
    void leave(bool isLeaveFromScoreBoard);
    void showOpenDeck();
    void lastDeal();
    void tableInformation();
    /// Answers the rejoin popup.
    void rejoinOrNewGame(bool isRejoin);

    // Deals and Pool.
    void scoreCard();
    void SendSplitPopUpRequest();
    void SendSplitButtonClickRequest(bool isSplit);
    void PopupReJoinGame();
    void PopupNewLobbySignup();
    void SentRejoinnEvent();

    // Points.
    void switchTable(std::function<void(const std::string& text)> acknowledged);

private:
    /// The sender, as most requests name it: always in round 1.
    SenderData sender() const;
    SenderData senderInRound(int round) const;
    template <class Data>
    void send(Event event, Data data, Wrapper wrapper = {});
    template <class Data>
    void sendWatched(Event event, Data data, Wrapper wrapper = {});

    const LinkContext& context;
    const TableIdentity& identity;
    ServerSocket& socket;
    SocketConnection& connection;
    SocketEventManager& eventManager;
    ResponseWatchdog& watchdog;
};

}  // namespace rummy
