/*
 * Asks for the score card when its button is pressed, and lays out the answer as a header, a row
 * for each round and a footer of totals. Round rows are created when first needed, then hidden and
 * reused, so each new card hides them all before it fills any.
 */
#include "results/score_card_handler.h"

#include <algorithm>

#include "table/texts.h"

namespace rummy::PoolRummy {
namespace {

constexpr std::size_t kCellLength = 5;
/// Far more rounds than any game lasts.
constexpr int kMostRounds = 500;
constexpr float kScrollSeconds = 0.2F;

/// Shows as many of the row's cells as there are texts for.
void fillRow(platform::Node& row, const std::vector<std::string>& texts) {
    const auto userScore = row.children();
    // The loop runs over the cells, not the texts, so that cells left from a wider card are
    // hidden. Texts beyond the last cell are dropped.
    for (std::size_t column = 0; column < userScore.size(); ++column) {
        const bool isUsed = column < texts.size();
        userScore[column]->active = isUsed;
        if (isUsed) userScore[column]->setText(shorten(texts[column], kCellLength));
    }
    row.show();
}

}  // namespace

ScoreCardHandler::ScoreCardHandler(platform::Scene& scene, Requests& requests)
    : scoreCardButton(scene.node("scoreCardButton")),
      look(scene.values("scoreCard")),
      ScoreCardUserScoreHolderPrefab(scene.prefab("ScoreCardUserScoreHolderPrefab")),
      scoreCardCanvas(scene.node("scoreCardCanvas")),
      scoreCardBackGround(scene.node("scoreCardBackGround")),
      scoreCardContent(scene.node("scoreCardContent")),
      headerData(scene.node("headerData")),
      footerData(scene.node("footerData")) {
    scene.bind("clickOnScoreCardButton", [&requests] { requests.scoreCard(); });
    scene.bind("clickOnScoreCardClosedButton", [this] { CloseAndResetScoreCard(); });
}

void ScoreCardHandler::GetResponseScoreCard(const ScoreCardDataRecievedData& card) {
    CloseAndResetScoreCard();
    SetWidthOfScoreCard(static_cast<int>(std::min(card.title.size(), headerData->childCount())));
    fillRow(*headerData, card.title);
    fillRow(*footerData, card.totalScore);

    // The stated count is held within 0 and 500, then to the rows that really came: a count of 8
    // with 5 score lists shows 5, and -1 shows none.
    const auto rounds = std::min<std::size_t>(std::clamp(card.rows, 0, kMostRounds), card.roundScore.size());
    while (scoreCardContent->childCount() < rounds)
        scoreCardContent->instantiate(ScoreCardUserScoreHolderPrefab);
    const auto rows = scoreCardContent->children();
    for (std::size_t round = 0; round < rounds; ++round) fillRow(*rows[round], card.roundScore[round]);

    platform::tween::move(*scoreCardContent, {}, kScrollSeconds);
    scoreCardCanvas->layer.value().enabled = true;
}

void ScoreCardHandler::CloseAndResetScoreCard() {
    for (const auto& row : scoreCardContent->children()) row->hide();
    scoreCardCanvas->layer.value().enabled = false;
}

// Spacing lies only between columns, so three columns take three text widths and two spacings,
// plus the margins.
void ScoreCardHandler::SetWidthOfScoreCard(int columns) {
    const int margins = look.integer("leftRightPadding") + look.integer("backGroundSpacing");
    const int cells = look.integer("Spacing") * (columns - 1) + look.integer("textWidth") * columns;
    scoreCardBackGround->size.x = static_cast<float>(margins + cells);
}

}  // namespace rummy::PoolRummy
