/*
 * Carries out the table steps that the variants' message handlers share: seating players, marking
 * the dealer, taking the player out of a round and clearing up afterwards. The handlers parse
 * nothing here; they pass in seat entries and card lists, and the results go to the seat views,
 * the action bar and the gates. The game state belongs to the table and is held by reference, so
 * the own place that SetPlayerIndex stores is there for later calls. withdrawButtons shuts the
 * player out, and resetRound brings the button holder and the table gate back.
 */
#include "flow/game_manager.h"

#include <algorithm>
#include <utility>

#include "table/texts.h"

namespace rummy {

// The state reference is taken from the table member, so table has to stay declared before it. The
// rules are kept by reference and the click handlers hold this and settings, so the caller must
// keep them all alive as long as they can be used. leave is virtual, so a click reaches the
// variant's own version.
GameManager::GameManager(const GameParts& parts, SettingButtonController& settings, const FlowRules& rules)
    : table(parts.table),
      state(table.state),
      hand(parts.hand),
      link(parts.link),
      display(parts.display),
      rules(rules),
      isRejoin(rules.dropRuleDelay),
      timers(parts.scene.scheduler()),
      services(parts.services) {
    parts.scene.bind("ClickOnLeaveButton", [this, &settings] {
        settings.close();
        table.confirmations.leaveGamePopUp->show();
    });
    parts.scene.bind("ClickOnLeaveNoButton", [this] { table.confirmations.leaveGamePopUp->hide(); });
    parts.scene.bind("ClickOnLeaveYesButton", [this] { leave(false); });
    parts.scene.bind("ClickOnExitButton", [this] { leave(true); });
}

void GameManager::SetDealer(int seatIndex) {
    if (const auto seat = table.seats.find(seatIndex)) seat->SetPlayerDealer();
}

void GameManager::CollectBootValueFromUser(const std::vector<int>& seatIndexes) {
    for (const int seatIndex : seatIndexes) {
        if (const auto seat = table.seats.find(seatIndex)) seat->CollectBootValueFromUSer();
    }
}

void GameManager::leave(bool isLeaveFromScoreBoard) {
    table.confirmations.leaveGamePopUp->hide();
    link.requests.leave(isLeaveFromScoreBoard);
}

// The pointer leads into the caller's vector and is good only while that vector lives unchanged.
// SetPlayerIndex relies on this to work out the own place by subtraction.
const SeatEntry* GameManager::findOwnEntry(const std::vector<SeatEntry>& entries) const {
    const auto own = std::ranges::find(entries, state.playerUniqueId, &SeatEntry::userId);
    return own == entries.end() ? nullptr : &*own;
}

void GameManager::SetPlayerIndex(const std::vector<SeatEntry>& entries) {
    const auto* own = findOwnEntry(entries);
    if (own) {
        state.userSeatIndex = static_cast<int>(own - entries.data());
        state.playerUniqueNo = own->seatIndex;
    }

    const auto& views = table.seats.playerList();
    if (views.empty()) return;
    const int seats = static_cast<int>(views.size());
    std::vector<char> isTaken(views.size());
    // The own seat is kept for the own entry, however long the list.
    isTaken.front() = static_cast<char>(own != nullptr);
    for (int place = 0; place < std::ssize(entries); ++place) {
        const auto& entry = entries[static_cast<std::size_t>(place)];
        // Turns the list so that the own place lands on view 0; the second addition and remainder
        // lift negative results. With 6 seats and the own place 2, place 0 gives -2 and so view 4,
        // and place 5 gives view 3. Without an own entry the stored place is used as it stands.
        const auto seat = static_cast<std::size_t>(((place - state.userSeatIndex) % seats + seats) % seats);
        // The own entry skips the check because its view was marked beforehand. With 3 seats and
        // the own entry last of 5, places 1 and 3 find their views taken and are skipped.
        if (&entry != own && std::exchange(isTaken[seat], 1) != 0) {
            platform::log::error("GameManager || SetPlayerIndex || No seat is left for {} of {} players",
                                 place + 1, entries.size());
            continue;
        }

        auto& view = *views[seat];
        view.SetUserInformation(entry);
        if (isOneOf(entry.userStatus, "PLAYING", "DECLAREING")) {
            view.SetUserView();
        } else {
            view.SetDeclairMassage(entry.userStatus);
        }
    }
    views.front()->HideMyPlayerUserName();
}

void GameManager::showSeatLeft(int seatIndex, bool isBetweenRounds) {
    const auto seat = table.seats.find(seatIndex);
    if (!seat) return;

    seat->SetUserInformation({.seatIndex = seatIndex, .userStatus = "PLAYING"});
    seat->SetDeclairMassage(" LEFT ");
    if (isBetweenRounds) seat->SetUserView();
}

void GameManager::showOwnDrop() {
    withdrawButtons();
    table.actionBar.showSwitchTable(true);
    hand.cards.showDropped();
}

void GameManager::showOwnHandOutOfPlay() {
    withdrawButtons();
    hand.cards.showOutOfPlay();
}

void GameManager::withdrawButtons() {
    table.actionBar.allButtonHolder->hide();
    table.gates.closeTable();
    table.gates.setEachHandCardOpen(false);
}

void GameManager::showDecks(const CardIds& trumpCard, const CardIds& opendDeck, const CardIds& closedDeck) {
    table.view.prepareDecks(trumpCard, opendDeck, closedDeck);
    table.view.SetGamePlayTableCard();
}

void GameManager::resumeFinish(int seatIndex, int seconds, bool isOwn) {
    if (const auto seat = table.seats.find(seatIndex)) seat->SetDeclairingMode(seconds);
    table.gates.closeTable();
    table.gates.openHand();
    if (isOwn) table.actionBar.declairButton->show();
}

void GameManager::ClosedLoaderAfterRejoin() {
    // cancelClosedLoaderAfterRejoin stops the timer by this same name, so the two must change
    // together.
    timers.after("ClosedLoaderAfterRejoin", rules.rejoinLoaderSeconds, [this] { display.loaderOFF(); });
}

void GameManager::resetRound() {
    table.view.ResetAllGame();
    hand.ResetAllGame();
    table.actionBar.hideButtons();
    // A player who rejoins may have to declare before any turn has brought the bar back.
    table.actionBar.allButtonHolder->show();
    table.confirmations.hideAll();
    table.gates.openTable();
    table.seats.scaleOwnSeat(1, 0);
    state.resetRound();
    link.watchdog.cancel();
}

}  // namespace rummy
