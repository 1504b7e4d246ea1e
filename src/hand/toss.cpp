/*
 * Plays the toss for the first turn. One timed routine goes through the seats and starts a flight
 * for each seat's card, and after a pause the winner's card is looked up among them. The flights
 * put their cards in tossCardList, which the winner search and the cleanup share. A reset stops
 * the timers before it destroys the cards, so that no flight goes on without its card.
 */
#include "hand/toss.h"

#include <algorithm>

#include "protocol/log_line.h"

namespace rummy {
namespace {

namespace tween = platform::tween;
using platform::Wait;

constexpr double kPauseBeforeWinner = 1;
constexpr float kPunch = 0.2F;
constexpr float kPunchSeconds = 0.7F;
constexpr int kPunchVibrato = 10;
constexpr double kRestAfterPunch = 0.7;

// Each half turn takes half the flight, so the face is fully round as the card lands: a flight of
// 0.6 gives two turns of 0.3.
TossTimes readTossTimes(const platform::Values& values) {
    const float flight = values.number("tossCardMoveDuration");
    return {flight, flight / 2};
}

}  // namespace

Toss::Toss(platform::Scene& scene, Table& table, const TossRules& rules, const HandCallbacks& callbacks)
    : table(table),
      rules(rules),
      callbacks(callbacks),
      times(rules.times ? *rules.times : readTossTimes(scene.values("hand"))),
      timers(scene.scheduler()) {}

void Toss::SetTossCardAnimation(const TossCardEventRecievedData& toss) {
    if (rules.restarts) timers.stopAll();
    destroyCards();
    timers.start("toss", throwCards(toss));
}

void Toss::TossCardDestroyImmediate() {
    timers.stopAll();
    destroyCards();
}

// The toss is taken by value because the routine runs on after the call that started it has
// returned.
platform::Routine Toss::throwCards(TossCardEventRecievedData toss) {
    auto& entries = toss.tossDetail;
    if (entries.size() > kMaxSeats) entries.resize(kMaxSeats);

    const auto views = table.seats.playerList();
    for (const auto& view : views) {
        const auto isOfSeat = [&](const TossCardArr& entry) {
            return view && view->playerSeatIndex == entry.seatIndex;
        };
        if (std::ranges::none_of(entries, isOfSeat)) continue;

        for (const auto& entry : entries) {
            if (isOfSeat(entry)) timers.start("TossCardAnime", TossCardAnime(view->node->parent(), entry));
            // The step is waited for every entry, matching or not: three entries and three seats
            // that have one make nine steps.
            co_await Wait{rules.step};
        }
    }
    co_await Wait{kPauseBeforeWinner};
    TossCardWinner(toss.tossWinnerPlayer);
}

platform::Routine Toss::TossCardAnime(platform::NodeRef anchor, TossCardArr entry) {
    const auto card = table.cards.makeForShow(*anchor->parent());
    card->node->name = entry.card;
    tossCardList.push_back(card);

    const auto offset = table.state.isMe(entry.userId) ? rules.ownOffset : rules.otherOffset;
    tween::move(*card->node, card->node->positionAt(anchor->worldPosition()) + offset, times.flight);
    tween::turn(*card->node, kEdgeOn, times.halfTurn);
    co_await Wait{times.halfTurn};

    // The card may be gone after the wait, as when a new toss destroys it without stopping the
    // timers.
    if (!card) co_return;
    table.cards.SetCardSprite(*card, entry.card);
    tween::turn(*card->node, 0, times.halfTurn);
}

// A winner that is found is announced, and the cards go after 0.7 + 0.7 = 1.4 seconds. If none is
// found but a card has already gone, the rest go after the same time. An empty list counts as
// complete, so it returns early too.
void Toss::TossCardWinner(const TossWinnerData& winner) {
    const auto isWinners = [&](const CardRef& card) { return card && card->identifier() == winner.card; };
    const auto found = std::ranges::find_if(tossCardList, isWinners);
    if (found != tossCardList.end()) {
        callbacks.showTossResult(winner.message);
        tween::punchScale(*(*found)->node, kPunch, kPunchSeconds, kPunchVibrato);
    } else if (std::ranges::all_of(tossCardList, [](const CardRef& card) { return bool(card); })) {
        // A winner whom no card shows leaves the toss as it lies, until the reset.
        return;
    }
    // A card that went on its way may have been the winner's, and the others must go all the same.
    timers.after("TossCardDestroyImmediate", kPunchSeconds + kRestAfterPunch,
                 [this] { TossCardDestroyImmediate(); });
}

void Toss::destroyCards() {
    for (const auto& card : std::exchange(tossCardList, {})) {
        if (card) logLine(rules.destroyedLogLine, card->identifier());
        card.destroy();
    }
}

}  // namespace rummy
