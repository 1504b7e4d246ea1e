#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "protocol/records/pool_result_records.h"
#include "protocol/requests.h"
#include "results/countdown.h"
#include "results/pool_score_board.h"
#include "results/result_rules.h"
#include "table/game_state.h"

namespace rummy::PoolRummy {

/// Splitting the pot: the scoreboard's button, the popup with the offer and the one with the answers.
class SplitPopUpHandler {
public:
    using Shares = std::vector<PlayersSplitAmountDetail>;

    SplitPopUpHandler(platform::Scene& scene, const GameState& state, ScoreBoard& board, Requests& requests,
                      const SplitRules& rules);

    void OpenSplitButtonOnScoreBoard(const ScoreBoardSplitTimerData& response);
    void SplitbuttonActivate() { board.splitButtonOnScoreBoard->show(); }
    void OpenAndSetSplitPopupData(const std::string& message, int timer, const Shares& details);
    void OpenSplitResultPopup(const std::string& message, int timer, const Shares& details,
                              const std::string& title);
    /// Closes both popups.
    void ResetAllGame();

private:
    /// One of the two popups. Its row area's children are its rows.
    struct Popup {
        platform::NodeRef object;
        platform::NodeRef messageText;
        platform::NodeRef timerText;
        platform::NodeRef rowArea;
    };

    /// Gives the rows that now show, one for each share that there is room for.
    std::vector<platform::NodeRef> open(const Popup& popup, const std::string& message, std::size_t shares);
    void close(const Popup& popup);
    void CloseSplitPopup() { close(offer); }
    void CloseSplitResultPopup() { close(result); }
    void StartSplitPopupTimer(int seconds);
    void StopSplitPopupTimer() { countdown.stop(); }
    void SplitTimer(int waitTime);
    void showAnswer(platform::Node& icon, const std::string& splitStatus) const;

    const GameState& state;
    ScoreBoard& board;
    const SplitRules& rules;
    platform::Values look;
    platform::NodeRef splitPopUpCanvas;
    platform::NodeRef splitResultPopUpMessageHeaderText;
    Popup offer;
    Popup result;
    Countdown countdown;
};

}  // namespace rummy::PoolRummy
