#pragma once

#include "flow/game_manager.h"
#include "protocol/records/points_round_records.h"
#include "protocol/records/points_seating_records.h"
#include "results/points_results.h"
#include "table/lobby_picker.h"

namespace rummy::PointRummy {

/// The flow of Points, where each game is settled at once and the player signs up anew for the next.
class GameManager final : public rummy::GameManager {
public:
    GameManager(const GameParts& parts, Results& results, LoadingScreen& lobby, const FlowRules& rules);

    void SetTableDetails(const SighUpDataRecieverData& signUp);
    void SetJoinTableData(const JoinTableDataRecieverData& join);
    void SetLockInPeriodData(const TableLockEventRecievedData& lock);
    void SetCollectBootValueData(const CollectBootValueEventRecieverData& boot);
    void SetUserWallet(const std::string& wallet);
    void SetDealer(int seatIndex) override;
    /// Starts a turn whose whole time is the table's own.
    void startTurn(int seatIndex, const std::string& userId, int turnTimer, bool isSeconderyTimer,
                   bool isRemainSeconderyTurns);

    void GetResponseDecliarButtonClick(const DeclairButtonClickEventRecievedData& answer);
    void GetResponseDropButtonClick(const DropEventRecievedData& drop);
    void GetResponseLeaveEvent(const LeaveEventRecievedData& leave);
    void SetReJoinPlayer(const ReJoinEventRecievedData& rejoin);

    /// Clears the table. The connection's `isPlayAgain` keeps the seats; failing that, its `isNewGame` makes
    /// a new connection.
    void ResetGame() override;
    void ClickOnPlayAgainButton();

private:
    void uncoverTable() override;
    void leave(bool isLeaveFromScoreBoard) override;
    void clearTable();
    /// Shows the frame rate.
    void Fixed(const platform::Scheduler& scheduler);

    /// False if the own entry's state is none that we know, which ends the join there.
    bool SetUserDetails(const std::vector<JointTable>& jointTable, const std::string& tableId, float entryFee,
                        int totalTurnTimer, int seconderyTurnTimer);
    void SetWatchingUserTableDetails(const JoinTableDataRecieverData& join);
    void showDecksToWatcher(const CardIds& trumpCard, const CardIds& opendDeck, const CardIds& closedDeck);
    void showStartCountdown(int seconds);

    void acceptDeclaration(const DeclairButtonClickEventRecievedData& answer);
    void rejectDeclaration(const DeclairButtonClickEventRecievedData& answer);
    void clickOnSwithTableButton();
    void SwitchTableAck(const std::string& text);

    void restoreWaiting(const ReJoinEventRecievedData& rejoin);
    void restoreRound(const ReJoinEventRecievedData& rejoin);
    void restorePlay(const ReJoinEventRecievedData& rejoin);
    void SetRejoinPlayerCards();

    Results& results;
    Popups& popups;
    LoadingScreen& lobby;
    platform::NodeRef frameRateText;
};

}  // namespace rummy::PointRummy
