/*
 * Ends a Points round on the table once the winner is known. SetWinner turns off the popups,
 * clears play away, marks the win in the shared state, lights the winner's seat and then starts
 * the collection from each payer's seat. highlight runs before that collection, so the winner's
 * position is already in the shared state by then.
 */
#include "results/winner_display.h"

#include "hand/hand.h"

namespace rummy::PointRummy {

namespace tween = platform::tween;

WinnerDisplay::WinnerDisplay(const platform::Scene& scene, Table& table, Hand& hand, Popups& popups,
                             SettingButtonController& settings)
    : table(table), hand(hand), popups(popups), settings(settings), look(scene.values("winner")) {}

void WinnerDisplay::SetWinner(const WinnerEventRecievedData& winner) {
    popups.CommonPopupOff();
    popups.CommonPopupDOWNOff();
    putPlayAway();
    table.state.win = true;

    // An index without a seat at this table is skipped, for the winner as for the payers.
    if (const auto seat = table.seats.find(winner.winnerSI)) highlight(*seat);
    for (const auto& payer : winner.totalUsers) {
        if (const auto seat = table.seats.find(payer.si)) seat->CollectBootValueFromUSer();
    }
}

void WinnerDisplay::putPlayAway() {
    settings.close();
    table.view.hide();
    table.actionBar.allButtonHolder->hide();
    hand.cards.clear();
    // Until the next hand is dealt, nothing that still arrives for this one may show.
    hand.cards.my13CardHolder->hide();
    hand.cards.labels.groupTypeGamobjectHolder->hide();

    const auto& seats = table.seats.playerList();
    if (!seats.empty()) seats.front()->HideMyPlayerUserName();
    for (const auto& seat : seats) {
        seat->hideRing();
        // Stopping comes first, or a running tween could change the scale again after the reset.
        tween::stop(*seat->node);
        seat->node->setScale(1);
    }
}

void WinnerDisplay::highlight(UserData& seat) {
    seat.ProfileHideOFF();
    table.state.winningPlayerPosition = seat.node->worldPosition();

    const auto glow = seat.winnerAnimation;
    const float seconds = look.number("winnerDuration");
    // The glow goes to winnerPunch and then to winnerScale, so the whole effect takes twice
    // winnerDuration. The captures are copies, as settle runs after this method has returned.
    const auto settle = [glow, seconds, scale = look.number("winnerScale")] {
        tween::scale(*glow, scale, seconds);
    };
    glow->show();
    tween::scale(*glow, look.number("winnerPunch"), seconds, {.done = settle});
}

}  // namespace rummy::PointRummy
