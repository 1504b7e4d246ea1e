/*
 * Turns what the player does into messages for the server. A method fills a record, send writes it
 * in the dialect of the running variant, and the socket gets the finished text. An event usually
 * pairs a name for Deals and Pool with one for Points, in that order. Moves with the cards go
 * through sendWatched, which also calls the watchdog; the other requests do not. Sign-ups go
 * through the connection or the event manager instead, and two requests are sent with a callback
 * for the acknowledgement.
 */
#include "protocol/requests.h"

#include <utility>

namespace rummy {
namespace {

using Pool = PoolRummy::PoolRummyCustomEvents;
using Split = PoolRummy::PoolRummyCustomRequestEvent;
using Points = PointRummy::PointsRummyEvents;

/// Some requests carry their wrapper with no value.
constexpr Wrapper kEmptyEn{"en", ""};
// Goes with END_DRAG and DROP_ROUND, which name their wrapper differently from the requests above.
constexpr Wrapper kEmptyEventName{"eventName", ""};

}  // namespace

// Parameters and members share their names: the name outside the parentheses is the member, the
// one inside the parameter. Nothing is sent yet.
Requests::Requests(const LinkContext& context, const TableIdentity& identity, ServerSocket& socket,
                   SocketConnection& connection, SocketEventManager& eventManager, ResponseWatchdog& watchdog)
    : context(context),
      identity(identity),
      socket(socket),
      connection(connection),
      eventManager(eventManager),
      watchdog(watchdog) {}

// Round 1 is fixed, whatever round is being played. Requests that must name the real one call
// senderInRound with identity.currentRound.
SenderData Requests::sender() const {
    return senderInRound(1);
}

SenderData Requests::senderInRound(int round) const {
    return {identity.playerUniqueId, identity.tableUniqueId, round};
}

// Data is taken by value because members is not const and needs an object it may bind to. The
// wrapper holds mere views, which is enough since writeRequest copies the value into the text
// before it returns.
template <class Data>
void Requests::send(Event event, Data data, Wrapper wrapper) {
    socket.SendDataToServer(event, writeRequest(std::move(data), context.rules.dialect, wrapper));
}

// The watchdog is called after the message has been handed over, so its wait does not begin before
// the request.
template <class Data>
void Requests::sendWatched(Event event, Data data, Wrapper wrapper) {
    send(event, std::move(data), wrapper);
    watchdog.IsNotGetResponse();
}

void Requests::pickFromClosedDeck() {
    sendWatched({Pool::PICK_CARD_FROM_CLOSE_DECK, Points::PICK_CARD_FROM_CLOSE_DECK}, sender());
}

void Requests::pickFromOpenDeck() {
    sendWatched({Pool::PICK_CARD_FROM_OPEN_DECK, Points::PICK_CARD_FROM_OPEN_DECK}, sender());
}

// The one card travels as a list. For a card in group 2, Points gets the identifier and the 2,
// while Deals and Pool get the identifier alone.
void Requests::discard(const HeldCard& card) {
    sendWatched({Pool::DISCARD_CARD, Points::DISCARD_CARD},
                DiscardButtonClickEventSenderData{sender(), {card}});
}

void Requests::sort() {
    sendWatched({Pool::CARDS_IN_SORTS, Points::CARDS_IN_SORTS}, sender(), kEmptyEn);
}

void Requests::group(const std::vector<HeldCard>& cards) {
    sendWatched({Pool::GROUP_CARDS, Points::GROUP_CARD}, GroupButtonClickEventSenderData{sender(), cards});
}

// The card brings the group it comes from, and the two indexes say where it lands. Unlike the
// other moves, this one names round 0.
void Requests::endDrag(const HeldCard& card, int destinationGroupIndex, int cardIndexInGroup) {
    sendWatched({Pool::END_DRAG, Points::END_DRAG},
                EndDragEventSenderData{senderInRound(0), {card}, destinationGroupIndex, cardIndexInGroup},
                kEmptyEventName);
}

// The wrapper repeats the event's own name. It is taken from the Deals and Pool events even in
// Points, where the wrapper has no key and is left out.
void Requests::finish(const HeldCard& card) {
    sendWatched({Pool::FINISH_TIMER_STARTED, Points::FINISH_TIMER_STARTED},
                FinishButtonClickEventSenderData{sender(), {card}},
                {"eventName", nameOf(Pool::FINISH_TIMER_STARTED)});
}

void Requests::declare() {
    send({Pool::DECLARE, Points::DECLARE}, DeclairButtonClickEventSenderData{sender()}, kEmptyEn);
}

// The rules of the variant decide the round: in round 3 the request names 3 if dropNamesRound is
// set, and 1 otherwise. The pool type is written as dealType in Deals and as poolType in Pool, and
// Points omits it.
void Requests::drop() {
    const SenderData dropper = context.rules.dropNamesRound ? senderInRound(identity.currentRound) : sender();
    send({Pool::DROP_ROUND, Points::DROP}, DropEventSenderData{dropper, identity.pooltype}, kEmptyEventName);
}

// The flag reaches the server in Points alone; Deals and Pool have no key for it.
void Requests::leave(bool isLeaveFromScoreBoard) {
    send({Pool::LEAVE_TABLE, Points::LEAVE_TABLE}, LeaveEventSenderData{sender(), isLeaveFromScoreBoard},
         kEmptyEn);
}

void Requests::showOpenDeck() {
    send({Pool::SHOW_OPENDECK_CARDS, Points::SHOW_OPENDECK_CARDS}, sender());
}

void Requests::lastDeal() {
    send({Pool::LAST_DEAL, Points::LAST_DEAL}, sender());
}

void Requests::tableInformation() {
    send({Pool::SETTING_MENU_GAME_TABLE_INFO, Points::SETTING_MENU_GAME_TABLE_INFO}, sender());
}

void Requests::rejoinOrNewGame(bool isRejoin) {
    constexpr Event kEvent{Pool::REJOIN_OR_NEW_GAME, Points::REJOIN_OR_NEW_GAME};
    platform::log::info("RejoinPopup || rejoinOrNewGame || isRejoin {}", platform::log::flag(isRejoin));
    // Without a sign-up in the answer, the stored sign-up text goes out as it is and no
    // acknowledgement is awaited.
    if (!context.rules.rejoinAnswerSignsUp) {
        send(kEvent, RejoinorNewGameEventSenderData{isRejoin, eventManager.signUpJson});
        return;
    }
    context.display.RejoinButtonActive(false);
    // Has to run before the next line copies signUpJson, so that the request carries the text as
    // this call leaves it. For a new game the stored text is used unchanged.
    if (isRejoin) eventManager.SendSignUpData(SignUpReason::Rejoin);
    const RejoinorNewGameEventSenderData data{isRejoin, eventManager.signUpJson};
    // The acknowledgement is treated like that of a sign-up. The callback keeps this, so the
    // object has to live until the answer comes.
    socket.SendAckEventData(kEvent, writeRequest(data, context.rules.dialect),
                            [this](const std::string& text) { connection.SignupAck(text); });
}

// Names an event of Deals and Pool alone, with no counterpart for Points.
void Requests::scoreCard() {
    send(Pool::SCORE_CARD, sender());
}

// Both split requests name the round being played instead of the fixed 1, and repeat their event's
// name in the wrapper.
void Requests::SendSplitPopUpRequest() {
    send(Split::MANUAL_SPLIT_AMOUNT, senderInRound(identity.currentRound),
         {"en", nameOf(Split::MANUAL_SPLIT_AMOUNT)});
}

void Requests::SendSplitButtonClickRequest(bool isSplit) {
    send(Split::SPLIT_AMOUNT, SplitPopupButtonClickRequestData{senderInRound(identity.currentRound), isSplit},
         {"en", nameOf(Split::SPLIT_AMOUNT)});
}

void Requests::PopupReJoinGame() {
    connection.emitSignUp(SignUpReason::PopupReJoinGame);
}

void Requests::PopupNewLobbySignup() {
    connection.emitSignUp(SignUpReason::PopupNewLobbySignup);
}

// Sends no round: the record holds just the player and the table.
void Requests::SentRejoinnEvent() {
    send(Pool::REJOIN_I_AM_BACK, ReJoinEventSenderData{identity.playerUniqueId, identity.tableUniqueId});
}

// Points alone has this event. The caller's function is moved into the socket call and gets the
// text of the acknowledgement, so whatever it captures must still exist then.
void Requests::switchTable(std::function<void(const std::string& text)> acknowledged) {
    socket.SendAckEventData(Points::SWITCH_TABLE, writeRequest(sender(), context.rules.dialect),
                            std::move(acknowledged));
}

}  // namespace rummy
