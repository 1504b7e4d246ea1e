#pragma once

#include <string>
#include <vector>

#include "hand/hand.h"
#include "protocol/link.h"
#include "results/setting_button_controller.h"
#include "table/table.h"

namespace rummy {

/// What sets one variant's flow apart from another's. Times are seconds.
struct FlowRules {
    /// Whether the own turn is known by its seat, or by its player's id.
    bool ownTurnBySeat = false;
    /// Whether a turn that starts closes the table's gate for a moment.
    bool turnClosesTable = false;
    bool turnHidesLeavePopup = false;
    bool ownTurnReopensHand = false;
    /// On another player's turn: the time for the own seat to shrink, and until Drop is decided again.
    float seatShrinkSeconds = 0;
    double dropRuleDelay = 0;
    /// From a rejoin until the loader goes.
    double rejoinLoaderSeconds = 0;
    /// Whether the answer to a declaration shows its points on the seats.
    bool declarationShowsPoints = false;
};

/// Whose turn it is, and how long it has to run.
struct Turn {
    int currentTurnSI = 0;
    std::string currentTurnUserId;
    TurnTime time;
};

/// The components that the flow drives. The variant owns them all.
struct GameParts {
    platform::Scene& scene;
    const platform::Services& services;
    Table& table;
    Hand& hand;
    Link& link;
    LinkDisplay& display;
};

/// Takes the table through a game as the server drives it. This much is the same in every variant; the
/// managers of PoolRummy and PointRummy add the messages that their servers have to themselves.
class GameManager {
public:
    virtual ~GameManager() = default;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    virtual void SetDealer(int seatIndex);
    void CollectBootValueFromUser(const std::vector<int>& seatIndexes);
    void SetUserTurn(const Turn& turn);

    /// Clears the table for the next game or the next connection.
    virtual void ResetGame() = 0;
    /// Takes the decks, the hand and its buttons off the table, and forgets the round.
    void resetRound();
    void cancelClosedLoaderAfterRejoin() { timers.stop("ClosedLoaderAfterRejoin"); }

protected:
    GameManager(const GameParts& parts, SettingButtonController& settings, const FlowRules& rules);

    /// How the log line of a reset that failed begins.
    static constexpr std::string_view kResetFailed = "Reset Game";

    /// Closes whatever a turn that starts must not find over the table.
    virtual void uncoverTable() = 0;
    /// The player has confirmed leaving.
    virtual void leave(bool isLeaveFromScoreBoard);

    /// The player's own entry, if the list has one.
    const SeatEntry* findOwnEntry(const std::vector<SeatEntry>& entries) const;
    /// Fills the seat views, turned so that the own entry comes first. An entry for which no seat is left is
    /// skipped, so that a list longer than the table seats as many as it can.
    void SetPlayerIndex(const std::vector<SeatEntry>& entries);
    /// Empties a seat. Before a round it is simply free; during one it says that its player has left.
    void showSeatLeft(int seatIndex, bool isBetweenRounds);

    /// These take the player out of the round: the hand face down, or greyed as it lies.
    void showOwnDrop();
    void showOwnHandOutOfPlay();
    void withdrawButtons();

    void showDecks(const CardIds& trumpCard, const CardIds& opendDeck, const CardIds& closedDeck);
    /// Brings back the countdown of a player who has finished and not yet declared.
    void resumeFinish(int seatIndex, int seconds, bool isOwn);
    void ClosedLoaderAfterRejoin();

    Table& table;
    GameState& state;
    Hand& hand;
    Link& link;
    LinkDisplay& display;
    const FlowRules& rules;
    /// The wait before Drop is decided on another player's turn. The first such turn after a rejoin has none.
    double isRejoin;
    platform::Timers timers;

private:
    void tidyForTurn(const Turn& turn);
    void startOwnTurn();
    void startOtherTurn();
    void OpenDropButton();

    const platform::Services& services;
};

}  // namespace rummy
