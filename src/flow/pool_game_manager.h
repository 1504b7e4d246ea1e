#pragma once

#include "flow/game_manager.h"
#include "protocol/records/pool_round_records.h"
#include "protocol/records/pool_seating_records.h"
#include "results/pool_results.h"

namespace rummy::PoolRummy {

/// The flow of Deals and Pool, where the players stay at one table for many rounds and play for a pot.
class GameManager final : public rummy::GameManager {
public:
    /// Names the game, such as "Pool-101", from the answer to a sign-up.
    using GameTypeText = std::string (*)(const SignupResponse&);

    GameManager(const GameParts& parts, Results& results, const FlowRules& rules, GameTypeText describeGame);

    void SetSignupData(const SighUpDataRecieverData& signUp);
    void SetJoinTableData(const JoinTableDataRecieverData& join);
    void SetLockInPeriodData(const TableLockEventRecievedData& lock);
    void SetCollectBootValueData(const CollectBootValueEventRecieverData& boot);
    void SetWallatAmount(int chips);
    void SetDealer(int seatIndex) override;

    void GetResponseDecliarButtonClick(const DeclareResponseData& answer);
    void GetResponseDropButtonClick(const DropEventRecievedData& drop);
    void GetResponseLeaveEvent(const LeaveTableResponse& leave);
    void SetRejoinTableData(const RejoinEventRecivedData& rejoin);

    /// Resets every component. Unless a scoreboard led here, the seats go and a new connection is made.
    void ResetGame() override;
    /// The same for all but the boards and popups, which is how a scoreboard clears the table under itself.
    void ResetAllGame();
    void ClickOnPlayAgainButton();
    /// Leaves the seats behind and signs up again on a new connection.
    void startAfresh();

private:
    void uncoverTable() override;
    void showRound(int round);
    void showPot(float amount);
    void SetUserDetails(float winPrice, const std::vector<PlayerDetails>& seats, const std::string& tableId,
                        int entryFee);
    void OpenLeavePopup();

    void acceptDeclaration(const DeclareResponseData& answer);
    void rejectDeclaration(const DeclareResponseData& answer);

    void SetRejoinData(const RejoinEventRecivedData& rejoin);
    void restoreWaiting(const RejoinEventRecivedData& rejoin, PoolRummyCustom_TableState tableState);
    void restoreScoreBoard(const RejoinEventRecivedData& rejoin);
    void restoreRound(const RejoinEventRecivedData& rejoin, PoolRummyCustom_TableState tableState);
    void restoreDeclarations(const RejoinEventRecivedData& rejoin);
    void restoreFinishSlot(const RejoinEventRecivedData& rejoin);
    void SetRejoinPlayerCards(const std::string& status);

    Results& results;
    GameTypeText describeGame;
    platform::NodeRef gameTypeText;
    platform::NodeRef currentRoundText;
    platform::NodeRef totalBootAmount;
    platform::NodeRef waitingAnotherPlayerPanal;
};

}  // namespace rummy::PoolRummy
