/*
 * Fills and shows the score board of Points, either for the game just ended or as a look back at
 * the last deal. SetScoreBoard prepares the panel, fills one row per entry and, for a game just
 * ended, clears the table and starts a countdown. That countdown words the timer labels and, if a
 * new game follows, resets the seats near its end and calls playAgain when it runs out. Later
 * boards for the same game may update rows in place.
 */
#include "results/points_score_board.h"

#include <algorithm>

#include "platform/log.h"
#include "table/texts.h"

namespace rummy::PointRummy {
namespace {

constexpr double kFirstTick = 0.1;
/// The seats lose their status words this many seconds before a new game.
constexpr int kSeatsClearAt = 2;
constexpr platform::Vec2 kCupPosition{0, -23};

/// From the first card to the last.
constexpr float kHandWidth = 691.125F;
// The gaps between groups are taken out of the full width before it is divided among the steps
// from card to card. One group leaves all 691.125 for the cards; each further group takes off one
// kBetweenGroups, so the hand keeps its width however it is grouped.
constexpr HandSpread kSpread{-345, [](int groupCount) {
                                 const int betweenGroups = HandSpread::kBetweenGroups * (groupCount - 1);
                                 return (kHandWidth - static_cast<float>(betweenGroups)) / (kHandSize - 1);
                             }};

}  // namespace

ScoreBoard::ScoreBoard(platform::Scene& scene, Table& table, SettingButtonController& settings,
                       std::function<void()> clearTable, std::function<void()> playAgain)
    : table(table),
      settings(settings),
      clearTable(std::move(clearTable)),
      playAgain(std::move(playAgain)),
      look(scene.values("scoreBoard")),
      scoreBoardPanal(scene.node("scoreBoardPanal")),
      scoreBoardPanalImage(scene.node("scoreBoardPanalImage")),
      scoreBordExitButton(scene.node("scoreBordExitButton")),
      scoreBordClosrdButton(scene.node("scoreBordClosrdButton")),
      scoreBoardTimer(scene.node("scoreBoardTimer")),
      tableClosedTimerfront(scene.node("tableClosedTimerfront")),
      tableClosedTimer(scene.node("tableClosedTimer")),
      tableClosedTimerBack(scene.node("tableClosedTimerBack")),
      winnerCup(scoreBoardPanal->find("winnerCup")),
      scoredBordWildCard(scene.node("scoredBordWildCard")->attach<CardDetailHolder>()),
      scoreBoardUserDetails(
          ScoreCardPlayerDetails::makeRows(scene, table.cards, *scene.node("userDetailsHolder"))),
      countdown(scene.scheduler()) {
    scene.bind("ClickOnScoreBoardClosedButton", [this] { ClickOnScoreBoardClosedButton(); });
}

void ScoreBoard::SetScoreBoard(const ScoreBoardEventRecievedData& board, bool isLastDeal) {
    platform::log::info("<color=red> SET SCORE BOARD </color>");
    settings.ClickOnTableInformationClosedButton();
    // A look back at the last deal leaves the table as it is, and below it starts no count either.
    if (!isLastDeal) ClearTableBeforeScorebord();

    scoreBoardPanal->show();
    scoreBoardPanal->layer.value().order = boardOrder(look, isLastDeal);
    scoreBoardPanalImage->setSprite(
        look.sprite(isLastDeal ? "lastDealPanalSprite" : "scoreBoardPanalSprite"));
    scoreBordClosrdButton->active = isLastDeal;
    scoreBordExitButton->active = !isLastDeal && board.isNewGameStart;
    scoreBoardTimer->active = !isLastDeal;
    table.cards.SetCardSprite(*scoredBordWildCard, firstOf(board.trumpCard));

    const auto& entries = board.scoreBoardTable;
    // The shorter of the two lists sets the limit: entries beyond the last row are not shown, and
    // rows beyond the last entry keep their state.
    for (std::size_t index = 0; index < std::min(entries.size(), scoreBoardUserDetails.size()); ++index) {
        fillRow(entries[index], scoreBoardUserDetails[index], board.isScoreBoardShow);
    }
    if (!isLastDeal) startCountdown(board.timer, board.isNewGameStart);
}

// Only the panel and its rows are affected. The countdown goes on, so a new game still starts
// after the player has closed the board.
void ScoreBoard::ClickOnScoreBoardClosedButton() {
    scoreBoardPanal->hide();
    ResetScoreBoard();
}

void ScoreBoard::ProfileReset() {
    for (const auto& seat : table.seats.playerList()) seat->MyProfileReset();
}

void ScoreBoard::ScoreBoardWinnerAnimetion() {
    // A tween still moving the cup would overwrite the position set next.
    platform::tween::stop(*winnerCup);
    winnerCup->position = kCupPosition;
    winnerCup->show();
}

void ScoreBoard::ClearTableBeforeScorebord() {
    clearTable();
    table.actionBar.showSwitchTable(false);
    ProfileReset();
}

void ScoreBoard::fillRow(const ScoreBoardTable& entry, ScoreCardPlayerDetails& row, bool isScoreBoardShow) {
    if (isScoreBoardShow) {
        row.node->show();
        row.showName(table.state.isMe(entry.userId) ? "YOU" : entry.userName);
    }
    // A negative score marks a result that is not counted yet, and both columns show a dash. Zero
    // is a real score and is written with its amount.
    const bool isCounted = entry.score >= 0;
    row.scoreText->setText(isCounted ? std::to_string(entry.score) : "-");
    row.chipsAmnt->setText(isCounted ? entry.amount : "-");

    // A board that is not to be shown anew only brings the hands of those who have declared since.
    const bool showsHand = entry.isDeclared && !isOneOf(entry.result, "DROP", "DECLAREING") &&
                           (isScoreBoardShow || entry.result == "LOSS");
    // When isScoreBoardShow is false, a declared "LOSS" gets its badge and hand, while a "WON" or
    // "WRONG_SHOW" changes only in score and amount. A fresh board paints every row it fills, but
    // "DROP" and "DECLAREING" never show cards.
    if (isScoreBoardShow || showsHand) SetScoreBoardPlayerDetails(entry.result, row);
    if (showsHand) row.showHand(entry.cards, kSpread);
}

// Everything but "WON" takes the losing colours, a player who is still declaring included. A
// result with no case of its own ends up with the "lossImage" badge.
void ScoreBoard::SetScoreBoardPlayerDetails(const std::string& result, ScoreCardPlayerDetails& row) {
    const bool hasWon = result == "WON";
    row.showBackground(hasWon ? "wonBackGroungImage" : "lossBackGroundImage");
    row.colourAmount(hasWon ? "winTextColor" : "lossTextColor");
    if (isOneOf(result, "DROP", "DECLAREING")) {
        // Rows are reused, so cards and badge from an earlier filling have to go before the status
        // picture is shown.
        row.clearHand();
        row.resultImage->hide();
        row.declareingImage->setSprite(look.sprite(result == "DROP" ? "dropSprite" : "declareingSprite"));
        row.declareingImage->show();
    } else if (hasWon) {
        row.showBadge("wonImage");
    } else {
        row.showBadge(result == "WRONG_SHOW" ? "invalidImage" : "lossImage");
    }
}

void ScoreBoard::startCountdown(int newGameTime, bool isNewGameStart) {
    // Emptied because the first tick comes a moment later, and the words of the previous board
    // would show until then.
    for (const auto& label : {tableClosedTimerfront, tableClosedTimer, tableClosedTimerBack})
        label->setText("");
    const auto tick = [this, isNewGameStart](int waitTime) { WaitAfterScoreBoard(waitTime, isNewGameStart); };
    // A time of 3 ticks with 3 after 0.1 seconds, then each second with 2, 1 and 0. Zero is raised
    // to 1, which gives the board about a second before playAgain; a negative time ticks once and
    // counts as run out.
    countdown.start(newGameTime == 0 ? 1 : newGameTime, 0, tick, kFirstTick);
}

void ScoreBoard::WaitAfterScoreBoard(int waitTime, bool isNewGameStart) {
    if (waitTime > 0) {
        tableClosedTimerfront->setText(isNewGameStart ? "New game begins in" : "Wait for declareing");
        tableClosedTimer->setText(std::to_string(waitTime));
        tableClosedTimerBack->setText("seconds...");
    }
    // While others are still declaring, the count only changes the labels, and its end starts
    // nothing.
    if (!isNewGameStart) return;

    if (waitTime <= 0) {
        playAgain();
    } else if (waitTime <= kSeatsClearAt) {
        // Runs on the tick with 2 and again on the one with 1, so SetUserView has to bear being
        // repeated.
        for (const auto& seat : table.seats.playerList()) seat->SetUserView();
    }
}

void ScoreBoard::ResetScoreBoard() {
    for (auto& row : scoreBoardUserDetails) row.reset();
}

}  // namespace rummy::PointRummy
