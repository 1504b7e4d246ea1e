#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "protocol/records/points_round_records.h"
#include "results/countdown.h"
#include "results/score_card_player_details.h"
#include "results/setting_button_controller.h"
#include "table/table.h"

namespace rummy::PointRummy {

/// The result of a Points game, which counts down to the next, or on request the result of the game before.
class ScoreBoard {
public:
    /// `clearTable` takes the finished game off the table, and `playAgain` begins the next. A last-deal board
    /// calls neither.
    ScoreBoard(platform::Scene& scene, Table& table, SettingButtonController& settings,
               std::function<void()> clearTable, std::function<void()> playAgain);

    void SetScoreBoard(const ScoreBoardEventRecievedData& board, bool isLastDeal);
    /// Hides the board and clears its rows. A countdown runs on.
    void ClickOnScoreBoardClosedButton();
    void StopWaitAfterScoreBord() { countdown.stop(); }

    void ProfileReset();
    void ScoreBoardWinnerAnimetion();

private:
    void ClearTableBeforeScorebord();
    void fillRow(const ScoreBoardTable& entry, ScoreCardPlayerDetails& row, bool isScoreBoardShow);
    void SetScoreBoardPlayerDetails(const std::string& result, ScoreCardPlayerDetails& row);
    void startCountdown(int newGameTime, bool isNewGameStart);
    void WaitAfterScoreBoard(int waitTime, bool isNewGameStart);
    void ResetScoreBoard();

    Table& table;
    SettingButtonController& settings;
    std::function<void()> clearTable;
    std::function<void()> playAgain;
    platform::Values look;

    platform::NodeRef scoreBoardPanal;
    platform::NodeRef scoreBoardPanalImage;
    platform::NodeRef scoreBordExitButton;
    platform::NodeRef scoreBordClosrdButton;
    platform::NodeRef scoreBoardTimer;
    platform::NodeRef tableClosedTimerfront;
    platform::NodeRef tableClosedTimer;
    platform::NodeRef tableClosedTimerBack;
    platform::NodeRef winnerCup;
    CardRef scoredBordWildCard;
    std::vector<ScoreCardPlayerDetails> scoreBoardUserDetails;
    Countdown countdown;
};

}  // namespace rummy::PointRummy
