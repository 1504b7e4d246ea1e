/*
 * Checks the score card, from the button that asks for it to the table drawn from the server's
 * answer. A tap sends a SCORE_CARD request, and `showCard` plays the reply, which a test may also
 * send unasked. The rows made for one answer stay for the next, so the order of the answers
 * matters.
 */
#include "results/seated_player.h"

namespace results_test {
namespace {

class ScoreCard : public AtTable {
protected:
    // `claimedRows` is sent apart from the rounds themselves, so a test can make the two disagree.
    void showCard(std::size_t rounds, int claimedRows) {
        send("SCORE_CARD", {{"title", {"Round", "Ravindra", "अनुराधाजी"}},
                            {"roundScore", std::vector<Texts>(rounds, {"1", "123456"})},
                            {"totalScore", Texts(30, "80")},
                            {"rows", claimedRows}});
    }
};

TEST_P(ScoreCard, IsOfferedAfterTheFirstRoundAndShowsTheAnswer) {
    joinRound(1);
    tap("scoreCardButton");
    EXPECT_TRUE(requests("SCORE_CARD").empty());
    joinRound(2);
    tap("scoreCardButton");
    // The round asked for is the one before the current one: 2 - 1 = 1. In round 1 there is none,
    // and the tap sends nothing.
    EXPECT_THAT(requests("SCORE_CARD"),
                ElementsAre(json{{"userId", "me"}, {"tableId", kTableId}, {"currentRound", 1}}));

    showCard(1, 1);
    // Texts over five characters are cut to five, counted as code points: "Round" stays whole,
    // "Ravindra" does not.
    EXPECT_THAT(textsIn("headerData"), ElementsAre("Round", "Ravin...", "अनुरा..."));
    EXPECT_THAT(textsIn("scoreCardContent"), ElementsAre("1", "12345..."));
    EXPECT_EQ(node("scoreCardBackGround")->size.x, 60 + 40 + 2 * 12 + 3 * 190);
    tap("scoreCardClosedButton");
    EXPECT_FALSE(isOnShow("scoreCardBackGround"));

    showCard(1, 1);
    startTurn();
    EXPECT_FALSE(isOnShow("scoreCardBackGround"));
}

TEST_P(ScoreCard, MakesOnlyTheRowsItLacksAndTheAnswerCarries) {
    // Each case gives the rounds sent, the rows claimed and the rows shown. The smaller of the
    // first two wins, and -1 counts as 0, so a claim of two billion makes no extra rows. The
    // largest case must come first, because the count of 12 below relies on it.
    for (const auto& [rounds, claimed, shown] :
         {std::tuple{12U, 12, 12U}, {12U, 12, 12U}, {3U, 2'000'000'000, 3U}, {5U, 2, 2U}, {5U, -1, 0U}}) {
        showCard(rounds, claimed);
        EXPECT_EQ(shownIn("scoreCardContent").size(), shown);
        // Rows that are not needed are hidden and kept, so the count does not fall.
        EXPECT_EQ(node("scoreCardContent")->childCount(), 12U);
    }
}

INSTANTIATE_TEST_SUITE_P(Variant, ScoreCard, testing::Values(DEALS_AND_POOL), variantName);

}  // namespace
}  // namespace results_test
