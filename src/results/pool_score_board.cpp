/*
 * Shows the result of a deal, one row to a player, with a countdown or a message at its foot.
 * Opening first clears what was there; a fresh result then empties the table and fills the footer,
 * while a last-deal board does neither. Each filled row remembers its seat, and a later
 * declaration uses that seat to find the row to refill. A row's badge, background and colour come
 * from one table keyed by status, and `BoardRules` adjusts them for the variant.
 */
#include "results/pool_score_board.h"

#include <algorithm>
#include <array>

#include "platform/log.h"
#include "protocol/enum_names.h"
#include "results/toast.h"
#include "table/texts.h"

namespace rummy::PoolRummy {
namespace {

namespace log = platform::log;
namespace tween = platform::tween;

constexpr float kGrowSeconds = 0.4F;
constexpr float kRowGrowSeconds = 0.1F;
constexpr double kJokerDelay = 0.5;
constexpr platform::Vec2 kWinSize{1700, 136};
/// The countdown's words on either side of its number must leave room for the buttons beside them.
constexpr float kWidestWordsBefore = 700;
constexpr float kWidestWordsAfter = 320;

constexpr int kHandWidth = 780;
// The gap narrows as groups are added, to make room for the spaces between them: four groups leave
// 780 - 60 * 4 = 540 to share out over `kHandSize`. The fraction is dropped.
constexpr HandSpread kSpread{-322, [](int groupCount) {
                                 const int gap =
                                     (kHandWidth - HandSpread::kBetweenGroups * groupCount) / kHandSize;
                                 return static_cast<float>(gap);
                             }};

// An entry's status text is matched to these names, so they must stay spelt as the messages spell
// them. WINNER_DECLARED and SPLIT_AMOUNT have no entry in `kStatusLooks`, so a row with either is
// handled like one whose status is unknown.
RUMMY_NAMED_ENUM(PoolRummyCustom_PlayingStatus, WRONG_DECLARED, LEFT, LOST, WINNER_DECLARED, DECLARED,
                 SPLIT_AMOUNT, WIN_ROUND, DECLARING, DROP_TABLE_ROUND, ELIMINATED, WIN, DRAW);
using enum PoolRummyCustom_PlayingStatus;

/// How a row tells a status. The pictures and colours are the board's values of these names.
struct StatusLook {
    PoolRummyCustom_PlayingStatus status;
    /// Empty for the drop marker.
    std::string_view badge;
    /// The badge takes as many seconds to shrink as its scale says.
    float badgeScale;
    std::string_view background;
    std::string_view amountColour;
};

// Searched by status, so the order of the entries is free. Only DROP_TABLE_ROUND has no badge,
// which makes `showStatus` put up the drop marker instead.
constexpr std::array<StatusLook, 10> kStatusLooks{{
    {WRONG_DECLARED, "invalidTextSprite", 0.9F, "lossBackGroundSprite", "lossTextColor"},
    {LEFT, "lostTextSprite", 0.9F, "lossBackGroundSprite", "lossTextColor"},
    {LOST, "lostTextSprite", 0.9F, "lossBackGroundSprite", "lossTextColor"},
    {DECLARED, "lostTextSprite", 0.9F, "lossBackGroundSprite", "lossTextColor"},
    {WIN_ROUND, "dealWinTextSprite", 0.9F, "wonBackGroungSprite", "winTextColor"},
    {DECLARING, "declaringTextSprite", 1, "lossBackGroundSprite", "lossTextColor"},
    {DROP_TABLE_ROUND, "", 1, "dropBackGroundImage", "lossTextColor"},
    {ELIMINATED, "eliminatedTextSprite", 1, "lossBackGroundSprite", "lossTextColor"},
    {WIN, "wonTextSprite", 1, "wonBackGroungSprite", "winTextColor"},
    {DRAW, "drawTaxtSprite", 0.8F, "dropBackGroundImage", "lossTextColor"},
}};

// Gives null for a status without an entry in the table, and for DRAW where the rules do not know
// it, so the caller must check. Otherwise the pointer leads into the constant table and stays
// valid.
const StatusLook* lookOf(const std::string& statusName, const BoardRules& rules) {
    const auto status = parseEnum<PoolRummyCustom_PlayingStatus>(statusName);
    if (status == DRAW && !rules.knowsDraw) return nullptr;
    const auto* found = std::ranges::find(kStatusLooks, status, &StatusLook::status);
    return found == kStatusLooks.end() ? nullptr : found;
}

void showStatus(const StatusLook& look, const BoardRules& rules, ScoreCardPlayerDetails& row) {
    if (look.badge.empty()) {
        row.resultImage->hide();
        row.declareingImage->show();
    } else {
        row.showBadge(look.badge);
        tween::scale(*row.resultImage, look.badgeScale, look.badgeScale);
    }
    row.showBackground(look.background);
    // Unless the rules count a declared hand as a loss, its amount keeps the colour it has, which
    // after a reset is the row's plain one.
    if (look.status != DECLARED || rules.declaredIsLoss) row.colourAmount(look.amountColour);
    // No other status puts the size back. That happens in the row's `reset`, when the board is
    // cleared.
    if (isOneOf(look.status, WIN_ROUND, WIN, DRAW)) row.node->size = kWinSize;
}

}  // namespace

// `table` and `rules` are held by reference and must outlive the board. The rows are made once,
// here, and are reused for every result.
ScoreBoard::ScoreBoard(platform::Scene& scene, Table& table, const BoardRules& rules,
                       std::function<void()> clearTable)
    : splitButtonOnScoreBoard(scene.node("splitButtonOnScoreBoard")),
      table(table),
      rules(rules),
      clearTable(std::move(clearTable)),
      look(scene.values("scoreBoard")),
      scoreBoardCanvas(scene.node("scoreBoardCanvas")),
      scoreBoardPanal(scene.node("scoreBoardPanal")),
      scoreBordHeaderSprite(scene.node("scoreBordHeaderSprite")),
      scoreBordClosedButton(scene.node("scoreBordClosedButton")),
      leaveButton(scene.node("leaveButton")),
      askToLeaveButton(scene.node("askToLeaveButton")),
      scoreBordTableId(scene.node("scoreBordTableId")),
      footerTextObject(scene.node("footerTextObject")),
      scoreBoardDeclarationText(scene.node("scoreBoardDeclarationText")),
      scoreBordFrontTimerText(scene.node("scoreBordFrontTimerText")),
      scoreBordTimerText(scene.node("scoreBordTimerText")),
      scoreBordBackTimerText(scene.node("scoreBordBackTimerText")),
      jokerHighLight(scene.node("jokerHighLight")),
      scoredBordWildCard(scene.node("scoredBordWildCard")->attach<CardDetailHolder>()),
      countdown(scene.scheduler()),
      timers(scene.scheduler()) {
    const auto scoreBoardContent = scene.node("scoreBoardContent");
    for (const auto& details : ScoreCardPlayerDetails::makeRows(scene, table.cards, *scoreBoardContent)) {
        scoreboardUserDetailsList.push_back({details, std::nullopt});
    }
    scene.bind("CloseAndResetScoreBoard", [this] { CloseAndResetScoreBoard(); });
}

void ScoreBoard::OpenAndSetScoreBoard(const ScoreBoardEventRecievedData& board, bool isRejoinScoreBoard) {
    // This must come before anything is filled in: it also forgets the rows' seats, so that a row
    // left unused this time cannot be taken for a player of the previous result.
    clear();
    scoreBordHeaderSprite->setSprite(look.sprite(board.isLastDeal ? "lastDealSprite" : "scorBordSprite"));
    scoreBordClosedButton->active = board.isLastDeal;
    scoreBoardCanvas->layer.value().order = boardOrder(look, board.isLastDeal);
    // The last deal is opened on request, so the table underneath must stay as it is. That board
    // has a close button in place of a footer.
    if (!board.isLastDeal) {
        clearTable();
        showFooter(board.timer, board.message, board.isLeaveBtn);
    }
    appear(isRejoinScoreBoard);

    scoreBordTableId->setText(shortTableId(board.tableId));
    table.cards.SetCardSprite(*scoredBordWildCard, firstOf(board.trumpCard));
    const auto& entries = board.scoreBoradTable;
    log::info("PointRmmy GameManager || SetScoreBoard || scoreBoradTables.Count => {}", entries.size());
    // Entries go to rows by position, not by seat number: three entries fill the first three rows
    // and the others stay hidden. Entries beyond the last row are dropped.
    for (std::size_t index = 0; index < std::min(entries.size(), scoreboardUserDetailsList.size()); ++index) {
        SetUserDataInScoreBoard(entries[index], scoreboardUserDetailsList[index]);
    }
}

// Refills only the rows whose remembered seat has an entry, and does not open the board. An entry
// for a seat that is not on the board adds no row, and if a seat comes twice the first entry
// counts.
void ScoreBoard::SetUserDataDeclareInScoreBoard(const DeclareInScoreBoardResponseData& entries) {
    log::info(" {} ||  SetUserDataDeclareInScoreBoard ", rules.logName);
    table.view.ResetAllGame();
    for (auto& row : scoreboardUserDetailsList) {
        const auto entry = std::ranges::find(entries, row.mySeatIndex, &ScoreBoradTable::seatIndex);
        if (entry != entries.end()) SetUserDataInScoreBoard(*entry, row);
    }
}

void ScoreBoard::showFooter(int timer, const std::string& message, bool isLeaveBtn) {
    // Zero still gives a countdown footer; only a negative timer, such as -1, leaves the message
    // alone.
    const bool countsDown = timer >= 0;
    footerTextObject->active = countsDown;
    scoreBoardDeclarationText->active = !countsDown;
    if (countsDown) {
        StartScoreBoardTimer(timer, message);
    } else {
        scoreBoardDeclarationText->setText(message);
    }
    // Nothing here hides the button again, so once offered it stays through later footers until
    // `clear`.
    if (rules.serverOffersLeave && isLeaveBtn) leaveButton->show();
    // The board covers the table's own leave button. Without a countdown nothing may ever close it, and then
    // the player needs a way out that the server did not offer.
    askToLeaveButton->active = !leaveButton->active && !countsDown;
}

void ScoreBoard::CloseAndResetScoreBoard() {
    log::info("  {}   ||  CloseAndResetScoreBoard ", rules.logName);
    clear();
}

void ScoreBoard::clear() {
    // The highlight that `appear` scheduled could otherwise still come on after the board has
    // closed.
    timers.stopAll();
    countdown.stop();
    jokerHighLight->stopParticles();
    for (const auto& part : {jokerHighLight, footerTextObject, scoreBoardDeclarationText, leaveButton,
                             askToLeaveButton, splitButtonOnScoreBoard}) {
        part->hide();
    }
    for (auto& row : scoreboardUserDetailsList) {
        row.details.reset();
        row.mySeatIndex.reset();
    }
    // A growth still under way would go on changing the scale after it is set to 0 below.
    tween::stop(*scoreBoardPanal);
    scoreBoardPanal->setScale(0);
    scoreBoardCanvas->layer.value().enabled = false;
}

void ScoreBoard::appear(bool atOnce) {
    scoreBoardCanvas->layer.value().enabled = true;
    if (atOnce) {
        scoreBoardPanal->setScale(1);
    } else {
        tween::scale(*scoreBoardPanal, 1, kGrowSeconds, {.done = [this] { JokerAnimationTrue(); }});
    }
    // A board shown at once has no growth to start the highlight, so this timer does it. On an
    // animated opening the highlight is started at the end of the growth, at 0.4 s, and again here
    // at 0.5 s.
    timers.after("JokerAnimationTrue", kJokerDelay, [this] { JokerAnimationTrue(); });
}

void ScoreBoard::JokerAnimationTrue() {
    jokerHighLight->show();
    jokerHighLight->playParticles();
}

void ScoreBoard::StartScoreBoardTimer(int time, const std::string& massage) {
    log::info("  {}  ||  StartScoreBoardTimer ||  Timer => {} Massage : {}", rules.logName, time, massage);
    // The live number takes the place of the one in the message: for "Next deal in 10 seconds" the
    // words on either side of 10 go to separate labels. A message that cannot be split goes whole
    // in front of the number.
    const auto words = wordsAroundNumber(massage).value_or(CountdownWords{massage, ""});
    writeWithin(*scoreBordFrontTimerText, words.before + std::string(rules.beforeNumber), kWidestWordsBefore);
    writeWithin(*scoreBordBackTimerText, words.after, kWidestWordsAfter);
    countdown.start(time, 0, [this](int waitTime) { WaitAfterScoreBoard(waitTime); });
}

void ScoreBoard::WaitAfterScoreBoard(int waitTime) {
    scoreBordTimerText->setText(std::to_string(waitTime));
}

void ScoreBoard::SetUserDataInScoreBoard(const ScoreBoradTable& entry, Row& row) {
    auto& details = row.details;
    row.mySeatIndex = entry.seatIndex;
    details.node->show();
    // A declaration can refill a row already in view, which then drops to nothing and grows again.
    details.node->setScale(0);
    tween::scale(*details.node, 1, kRowGrowSeconds);
    SetUserDetailInScoreBoard(entry, details);

    if (!entry.isDeclared) log::error(" isDeclared {}", log::flag(entry.isDeclared));
    // A drop is tested first because its marker stands where the cards would, even if the entry is
    // also marked as declared. A row that is neither dropped nor declared keeps the cards it has.
    if (entry.Status == nameOf(DROP_TABLE_ROUND)) {
        details.clearHand();
    } else if (entry.isDeclared) {
        details.showHand(entry.cards, kSpread);
    }
}

void ScoreBoard::SetUserDetailInScoreBoard(const ScoreBoradTable& entry, ScoreCardPlayerDetails& row) {
    row.showName(entry.userName);
    row.scoreText->setText(std::to_string(entry.DealScore));
    row.chipsAmnt->setText(std::to_string(entry.gameScore));
    // The row may still show the drop marker from an earlier entry, so badge and marker are put
    // back before the status is applied. `showStatus` swaps them again for a drop.
    row.resultImage->show();
    row.declareingImage->hide();

    // The name and both scores are already written, so an unknown status costs the row only its
    // badge, background and colour.
    const auto* status = lookOf(entry.Status, rules);
    if (status == nullptr) {
        log::error("  This type of player Status not found in ENUM {}", entry.Status);
        return;
    }
    showStatus(*status, rules, row);
    if (status->status == DECLARING) log::info("Show DECLARING msg on Place of card ");
    if (isOneOf(status->status, DECLARED, ELIMINATED, WIN, DRAW)) {
        log::info(" SetUserDetailInScoreBoard  || User playerStatus  {}", entry.Status);
    }
}

}  // namespace rummy::PoolRummy
