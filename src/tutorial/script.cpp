// The part of FTUEManager that tells the story. A step ends by itself, or with the tap that it awaits.

#include "platform/log.h"
#include "tutorial/ftue_manager.h"
#include "tutorial/practice_hand.h"

namespace rummy {
namespace {

namespace log = platform::log;
using platform::Routine;
using platform::Wait;

/// Until a hint's first character shows. By then the card of the move before has landed.
constexpr Wait kHintBegins{0.5};
constexpr Wait kBreath{1};
constexpr Wait kDealing{3};
constexpr Wait kInstant{0.0001};
constexpr Wait kShortRead{3};
constexpr Wait kLongRead{4};
constexpr Wait kFarewell{5};

constexpr int kPlayers = 2;
constexpr int kTurnSeconds = 30;

}  // namespace

// Two players sit down.
Routine FTUEManager::STAPE1() {
    table.state.playerUniqueId = std::string(practice::kOwnId);
    table.seats.TableSetting(kPlayers, kPlayers);
    ownSeat().SetUserInformation({.username = std::string(rules.ownName), .seatIndex = practice::kOwnSeat});
    opponentSeat().SetUserInformation(
        {.username = std::string(rules.opponentName), .seatIndex = practice::kOpponentSeat});
    gameManager.SetDealer(practice::kOpponentSeat);

    co_await kBreath;
    popup.SetText(STAPENo, [this] { NextSTAPE(); });
}

// The cards are dealt.
Routine FTUEManager::STAPE2() {
    co_await kBreath;
    typeHint();
    co_await kHintBegins;

    const auto deal = practice::deal();
    showScore(deal.totalPoint);
    hand.cards.CardSpradeAnimation(deal);
    table.actionBar.SetSortButton();
    liftOwnSeat();
    liftHand();

    co_await kDealing;
    NextSTAPE();
}

// The player sorts them.
Routine FTUEManager::STAPE3() {
    co_await kBreath;
    typeHint();
    co_await kHintBegins;
    awaitTap(table.actionBar.sortButton, ButtonhandPos, &FTUEManager::SortButtonAction);
}

void FTUEManager::SortButtonAction() {
    log::info("{} || STAPE2 || sortButton || onClick || ButtonAction", rules.logTag);
    const auto sort = practice::sort();
    showScore(sort.totalPoints);
    lowerHand();
    hand.answers.GetResponseSortButtonClick(sort);
}

// The closed deck gives the ten of hearts,
Routine FTUEManager::STAPE4() {
    typeHint();
    // The hand points at the deck as the hint begins, a little before the deck can be tapped.
    pointingHand.handGenerator(table.view.closedDeskHolder, ButtonhandPos);
    co_await kHintBegins;
    armTap(table.view.closedDeskHolder, &FTUEManager::ClickOnCloseDeck, AfterTap::HandStays);
}

void FTUEManager::ClickOnCloseDeck() {
    log::info("{} || STAPE4 || ClickOnCloseDeck", rules.logTag);
    table.state.clickCard = table.view.closedCard();
    const auto pick = practice::closedPick();
    showScore(pick.totalPoints);
    hand.answers.GetResponsePickCardFromclosedDesk(pick);
    liftHand();
}

// which is of no use, so the player selects it
Routine FTUEManager::STAPE5() {
    typeHint();
    co_await kHintBegins;
    const auto heart10 = hand.cards.findCard(practice::kHeart10)->node;
    armTap(heart10, &FTUEManager::ClickOnHeart10Card);
    // The hand that pointed at the deck follows the card that came from it.
    pointingHand.handMove(heart10, CardhandPos);
}

void FTUEManager::ClickOnHeart10Card() {
    select(hand.cards.findCard(practice::kHeart10));
}

// and discards it.
Routine FTUEManager::STAPE6() {
    typeHint();
    co_await kHintBegins;
    awaitTap(table.actionBar.descardButton, ButtonhandPos, &FTUEManager::DescardButtonAction);
}

void FTUEManager::DescardButtonAction() {
    table.state.discardButtonClick = true;
    const auto discard = practice::discard(table.view.pile);
    showScore(discard.totalPoints);
    // While the hand is still lifted, so that the card flies above the dimmer.
    hand.answers.GetResponseDiscardButtonclick(discard);
    lowerHand();
    lowerOwnSeat();
}

// The opponent draws the four of spades, and throws it away.
Routine FTUEManager::STAPE7() {
    const Wait thinking{static_cast<double>(enemyMoveTime)};
    typeHint();
    co_await kHintBegins;

    spotlight.lift(opponentSeat().node, Lift::Low);
    spotlight.lift(table.view.closedDeskHolder, Lift::Low);
    gameManager.SetUserTurn({practice::kOpponentSeat, practice::kOpponentId, {kTurnSeconds, kTurnSeconds}});
    co_await thinking;

    // The opponent's pick is the player's tap on the closed deck, made for the other seat.
    log::info("{} || STAPE4 || ClickOnCloseDeck", rules.logTag);
    hand.answers.GetResponsePickCardFromclosedDesk(practice::opponentPick());
    spotlight.lower(table.view.closedDeskHolder);
    co_await thinking;

    spotlight.lift(table.view.pile.openCardHolder, Lift::Low);
    hand.answers.GetResponseDiscardButtonclick(practice::opponentDiscard(table.view.pile));
    spotlight.lower(opponentSeat().node);
    NextSTAPE();
}

// It is the very card that the player lacks.
Routine FTUEManager::STAPE8() {
    liftOwnSeat();
    opponentSeat().SetPlayerTurnStop();
    typeHint();
    co_await kHintBegins;
    awaitTap(table.view.pile.openCardHolder, CardhandPos, &FTUEManager::ClickOnOpenDeck);
}

void FTUEManager::ClickOnOpenDeck() {
    table.state.clickCard = table.view.pile.top();
    log::info("{} || ClickOnOpenDeck => {}", rules.logTag, table.state.clickCard->identifier());
    hand.answers.GetResponsePickCardFromOpenDesk(practice::openPick());
    liftHand();
}

// Every group is valid now.
Routine FTUEManager::STAPE9() {
    showScore(0);
    co_await kInstant;
    NextSTAPE();
}

// The four of hearts can be spared,
Routine FTUEManager::STAPE10() {
    typeHint();
    co_await kHintBegins;
    awaitTap(hand.cards.findCard(practice::kHeart4)->node, CardhandPos, &FTUEManager::ClickOnHeart4Card);
}

void FTUEManager::ClickOnHeart4Card() {
    select(hand.cards.findCard(practice::kHeart4));
}

// so the player finishes with it.
Routine FTUEManager::STAPE11() {
    typeHint();
    co_await kHintBegins;
    awaitTap(table.actionBar.finishButton, ButtonhandPos, &FTUEManager::FinishButtonAction);
}

void FTUEManager::FinishButtonAction() {
    hand.answers.GetResponseFinishbuttonClick(practice::finish());
    // The answer offers Declare, which has to wait for the explanations.
    table.actionBar.allButtonHolder->hide();
}

// That is a rummy,
Routine FTUEManager::STAPE12() {
    typeHint();
    co_await kShortRead;
    NextSTAPE();
}

// made of two pure sequences,
Routine FTUEManager::STAPE13() {
    lowerHand();
    glows.GlowGenerator(practice::kPureSequence);
    glows.GlowGenerator(practice::kLastGroup);
    typeHint();
    co_await kLongRead;
    glows.DestroyGlow();
    NextSTAPE();
}

// a sequence with a wild card
Routine FTUEManager::STAPE14() {
    glows.GlowGenerator(practice::kImpureSequence);
    typeHint();
    co_await kShortRead;
    glows.DestroyGlow();
    NextSTAPE();
}

// and a set with a joker.
Routine FTUEManager::STAPE15() {
    glows.GlowGenerator(practice::kSet);
    typeHint();
    co_await kLongRead;
    glows.DestroyGlow();
    NextSTAPE();
}

// The player declares it,
Routine FTUEManager::STAPE16() {
    liftHand();
    typeHint();
    co_await kHintBegins;
    table.actionBar.allButtonHolder->show();
    awaitTap(table.actionBar.declairButton, ButtonhandPos, &FTUEManager::DecliarButtonAction);
}

void FTUEManager::DecliarButtonAction() {
    table.actionBar.declairButton->hide();
}

// and has won.
Routine FTUEManager::STAPE17() {
    typeHint();
    co_await kFarewell;
    FTUELastFuntion();
}

}  // namespace rummy
