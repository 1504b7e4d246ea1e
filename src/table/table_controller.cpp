/*
 * Runs the middle of the table, from laying out the decks to showing, reshuffling and clearing
 * them. Preparing and showing are separate steps, so the decks can be filled while tableCard is
 * still hidden. A reshuffle hides the decks, rebuilds the open pile at once and plays a timed
 * routine, which lays the new closed deck and shows everything again at its end. Hiding stops that
 * routine too.
 */
#include "table/table_controller.h"

#include <array>

#include "platform/log.h"
#include "protocol/log_line.h"
#include "table/texts.h"

namespace rummy {
namespace {

namespace log = platform::log;
namespace tween = platform::tween;
using platform::Wait;

constexpr float kHalfDeckOffset = 150;
constexpr float kCutSeconds = 0.2F;
constexpr int kShuffledCards = 12;
constexpr double kShuffleStep = 0.08;
constexpr float kShuffleFlight = 0.8F;

}  // namespace

TableContoller::TableContoller(platform::Scene& scene, const CardMaker& cards, const DeckRules& rules)
    : tableCard(scene.node("tableCard")),
      closedDeskHolder(scene.node("ClosedCard")),
      finishCardHolder(scene.node("finishCardHolder")),
      finishTarget(scene.node("FinishCard")),
      pile(scene, cards, rules),
      pileList(scene, cards),
      cards(cards),
      rules(rules),
      fakeCardPrefab(scene.prefab("fakeCardPrefab")),
      deckHolder(scene.node("deckHolder")),
      playerScore(scene.node("playerScore")),
      wildCardHolder(scene.node("wildCardHolder")->attach<CardDetailHolder>()),
      timers(scene.scheduler()) {}

void TableContoller::prepareDecks(const CardIds& trumpCard, const CardIds& opendDeck,
                                  const CardIds& closedDeck) {
    SetWildCardSprite(trumpCard);
    SetClosedCard(closedDeck);
    pile.SetOpenCard(opendDeck);
}

void TableContoller::SetGamePlayTableCard() {
    logLine(rules.log.decksShown);
    tableCard->show();
    pileList.ClickOnOpenDeskCardListClose();
}

void TableContoller::SetFinishCard(const CardIds& finishDeck) {
    log::info("{} || SetFinishCard", rules.log.name);
    finishCardHolder->destroyChildren();
    if (finishDeck.empty()) return;
    cards.SetCardSprite(*cards.make(*finishCardHolder, Tag::FinishCard), finishDeck.front());
}

void TableContoller::SetPlayerScore(int score) {
    playerScore->setText(std::to_string(score));
}

void TableContoller::shuffle(const ReshuffleCardEventRecievedData& reshuffle) {
    // Also ends a reshuffle still running, so its leftover cards are gone before deckHolder is
    // shown again.
    hide();
    // The pile is rebuilt now, out of sight, so that a move made during the shuffle is not undone after it.
    pile.SetOpenCard(reshuffle.opendDeck);
    deckHolder->show();
    timers.start("Cardsprade", Cardsprade(reshuffle.closedDeck));
}

void TableContoller::makeDecksTappable() {
    // There is no closed card until the first decks have been laid out.
    if (closedDeckCard) closedDeckCard->node->target = true;
    pile.makeTappable();
}

void TableContoller::openPileList(const CardIds& opendDeck, float scrollSeconds) {
    if (tableCard->active) pileList.open(pile.topFirst(opendDeck), scrollSeconds);
}

void TableContoller::closePileList() {
    if (tableCard->active) pileList.ClickOnOpenDeskCardListClose();
}

void TableContoller::hide() {
    endShuffle();
    tableCard->hide();
    pileList.hide();
}

void TableContoller::ResetAllGame() {
    closedDeskHolder->destroyChildren();
    finishCardHolder->destroyChildren();
    pile.clear();
    hide();
}

void TableContoller::SetWildCardSprite(const CardIds& trumpCard) {
    log::info("{} || SetWildCardSprite", rules.log.name);
    cards.SetCardSprite(*wildCardHolder, firstOf(trumpCard));
}

void TableContoller::SetClosedCard(const CardIds& closedDeck) {
    log::info("{} || SetClosedCard", rules.log.name);
    logLine(rules.log.closedDeckSize, closedDeck.size());
    // The card and the stack look both hang under this holder, so clearing it removes the previous
    // pair, and both members are then set anew.
    closedDeskHolder->destroyChildren();
    closedDeckCard = cards.make(*closedDeskHolder, Tag::CloseCard);
    stackLook = closedDeskHolder->instantiate(fakeCardPrefab);
}

// The list is taken by value because the routine goes on after shuffle has returned, when the
// caller's record may be gone.
platform::Routine TableContoller::Cardsprade(CardIds closedDeck) {
    const std::array halves{deckHolder->instantiate(fakeCardPrefab), deckHolder->instantiate(fakeCardPrefab)};
    tween::move(*halves[0], {kHalfDeckOffset, 0}, kCutSeconds);
    tween::move(*halves[1], {-kHalfDeckOffset, 0}, kCutSeconds);

    for (int index = 0; index < kShuffledCards; ++index) {
        // The first card waits for the cut to finish. The twelfth leaves at 0.2 + 11 * 0.08 = 1.08
        // seconds, and the decks return 0.8 seconds later, at about 1.88.
        co_await Wait{index == 0 ? kCutSeconds : kShuffleStep};
        // Even cards start from the right half and odd ones from the left, six from each.
        const auto card = cards.makeForShow(*halves[index % 2]);
        // Hung under deckHolder before it flies, so that it does not go with its half, which is
        // destroyed while the last cards are still in the air.
        card->node->moveUnder(*deckHolder);
        tween::move(*card->node, {0, 0}, kShuffleFlight);
    }
    for (const auto& half : halves) half.destroy();

    co_await Wait{kShuffleFlight};
    SetTableCard(closedDeck);
}

void TableContoller::SetTableCard(const CardIds& closedDeck) {
    SetClosedCard(closedDeck);
    SetGamePlayTableCard();
    // Comes last because it stops the very routine that led here; nothing may depend on that
    // routine going on afterwards.
    endShuffle();
}

// Hide calls this whether or not a reshuffle is running, so it has to work with an empty
// deckHolder as well.
void TableContoller::endShuffle() {
    deckHolder->destroyChildren();
    deckHolder->hide();
    timers.stop("Cardsprade");
}

}  // namespace rummy
