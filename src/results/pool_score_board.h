#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "protocol/records/pool_result_records.h"
#include "results/countdown.h"
#include "results/result_rules.h"
#include "results/score_card_player_details.h"
#include "table/table.h"

namespace rummy::PoolRummy {

/// The result of a deal in Deals and Pool, or on request the result of the deal before.
class ScoreBoard {
public:
    /// `clearTable` makes the table ready for the next deal. A last-deal board never calls it.
    ScoreBoard(platform::Scene& scene, Table& table, const BoardRules& rules,
               std::function<void()> clearTable);

    /// Takes the place of whatever the board showed.
    void OpenAndSetScoreBoard(const ScoreBoardEventRecievedData& board, bool isRejoinScoreBoard);
    void SetUserDataDeclareInScoreBoard(const DeclareInScoreBoardResponseData& entries);
    /// The foot of a result: a countdown, or the message alone when `timer` is negative.
    void showFooter(int timer, const std::string& message, bool isLeaveBtn);
    bool isShown() const { return scoreBoardCanvas->layer.value().enabled; }
    void CloseAndResetScoreBoard();
    void ResetAllGame() { CloseAndResetScoreBoard(); }

    const platform::NodeRef splitButtonOnScoreBoard;

private:
    struct Row {
        ScoreCardPlayerDetails details;
        /// The seat shown, while the row is in use.
        std::optional<int> mySeatIndex;
    };

    void clear();
    void appear(bool atOnce);
    void JokerAnimationTrue();
    void StartScoreBoardTimer(int time, const std::string& massage);
    void WaitAfterScoreBoard(int waitTime);
    void SetUserDataInScoreBoard(const ScoreBoradTable& entry, Row& row);
    void SetUserDetailInScoreBoard(const ScoreBoradTable& entry, ScoreCardPlayerDetails& row);

    Table& table;
    const BoardRules& rules;
    std::function<void()> clearTable;
    platform::Values look;

    platform::NodeRef scoreBoardCanvas;
    platform::NodeRef scoreBoardPanal;
    platform::NodeRef scoreBordHeaderSprite;
    platform::NodeRef scoreBordClosedButton;
    /// The server offers the first, which leaves at once. The second asks, as the table's own does.
    platform::NodeRef leaveButton;
    platform::NodeRef askToLeaveButton;
    platform::NodeRef scoreBordTableId;
    platform::NodeRef footerTextObject;
    platform::NodeRef scoreBoardDeclarationText;
    platform::NodeRef scoreBordFrontTimerText;
    platform::NodeRef scoreBordTimerText;
    platform::NodeRef scoreBordBackTimerText;
    platform::NodeRef jokerHighLight;
    CardRef scoredBordWildCard;
    std::vector<Row> scoreboardUserDetailsList;

    Countdown countdown;
    platform::Timers timers;
};

}  // namespace rummy::PoolRummy
