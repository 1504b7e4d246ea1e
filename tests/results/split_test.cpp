/*
 * Checks how players agree to split the prize. SCOREBOARD_TIMER_AND_SPLIT puts a split button on
 * the score board, MANUAL_SPLIT_AMOUNT opens the offer with its yes and no buttons, and
 * SPLIT_AMOUNT replaces the offer with everyone's answers. The same two amount events also go the
 * other way, as the player's requests. A new round or a turn takes the popups away.
 */
#include "results/seated_player.h"

namespace results_test {
namespace {

class Split : public AtTable {
protected:
    void showBoard() {
        send("SCORE_BORAD", {{"timer", 10}, {"message", "0"}});
        run(0.5);
    }

    // Both parts count: the button needs `isSplit` to be true and the player's own id among the
    // users.
    void offerTo(const std::string& userId, bool isSplit = true) {
        send("SCOREBOARD_TIMER_AND_SPLIT",
             {{"timer", 10}, {"isSplit", isSplit}, {"splitUsers", {{{"userId", userId}}}}});
    }

    // The offer and the answers have the same body, so `event` alone decides which popup is
    // filled. Give at least one status, since `shares` would otherwise go out as null and not as
    // an empty list.
    void answer(const std::string& event, const Texts& statuses, int timer = 3) {
        json shares;
        for (const auto& status : statuses) {
            shares.push_back({{"userName", "Ravindra"},
                              {"amount", dialect == Dialect::Pool ? json(12.5) : json(12)},
                              {"splitStatus", status},
                              {"gameScore", 58},
                              {"remainDrops", 2}});
        }
        send(event, {{"message", "Split?"},
                     {"title", "Answers"},
                     {"timer", timer},
                     {"playersSplitAmountDetails", shares}});
    }

    // The text expected for the amount sent in `answer`. The two have to be changed together.
    const std::string share = dialect == Dialect::Pool ? "12.5" : "12";
};

TEST_P(Split, TheButtonIsForThoseNamedAndForOneBoard) {
    showBoard();
    offerTo("player1");
    offerTo("me", false);
    EXPECT_FALSE(isOnShow("splitButtonOnScoreBoard"));
    offerTo("me");
    tap("splitButtonOnScoreBoard");
    EXPECT_EQ(requests("MANUAL_SPLIT_AMOUNT").size(), 1U);

    // The offer belongs to the board it came with, so a new board starts without the button.
    showBoard();
    EXPECT_FALSE(isOnShow("splitButtonOnScoreBoard"));
}

TEST_P(Split, TheOfferListsTheSharesCountsDownAndSendsTheAnswer) {
    // Nine shares are sent and six rows are shown. The next offer has one share, and the other
    // rows must go.
    answer("MANUAL_SPLIT_AMOUNT", Texts(9, "Waiting"));
    run(0.5);
    EXPECT_EQ(shownIn("splitPopupScrollContent").size(), 6U);

    answer("MANUAL_SPLIT_AMOUNT", {"Waiting"}, 5);
    // Checked before any time has passed: a second offer refills the open popup at full size and
    // does not grow it again.
    EXPECT_EQ(node("splitPopupObject")->scale.x, 1);
    EXPECT_THAT(textsIn("splitPopupScrollContent"),
                ElementsAre(dialect == Dialect::Pool ? "Ravindr..." : "Ravindra", share, "Waiting"));
    EXPECT_EQ(textOf("splitPopUpTimerText"), " Time Remaining : 5 seconds ");
    // Twice the timer's length. The countdown stops at 1 in Pool and at 0 in Deals.
    run(10);
    EXPECT_THAT(textOf("splitPopUpTimerText"),
                testing::HasSubstr(dialect == Dialect::Pool ? ": 1 " : ": 0 "));

    tap("splitYesButton");
    tap("splitNoButton");
    EXPECT_EQ(requests("SPLIT_AMOUNT").at(0)["isSplitAmount"], true);
    EXPECT_EQ(requests("SPLIT_AMOUNT").at(1)["isSplitAmount"], false);
}

TEST_P(Split, TheAnswersTakeTheOffersPlaceUntilTheNextDeal) {
    answer("MANUAL_SPLIT_AMOUNT", {"Waiting"});
    answer("SPLIT_AMOUNT", {"Yes", "Yes", "Yes"});
    // Follows three times "Yes", so the icons of the second and third rows have to change.
    // "Perhaps" is no known status, and its row still shows `statusYes`.
    answer("SPLIT_AMOUNT", {"Perhaps", "No", "Waiting"}, 0);
    run(2);
    EXPECT_FALSE(isOnShow("splitPopupObject"));
    EXPECT_EQ(textOf("splitResultPopUpMessageHeaderText"), "Answers");
    EXPECT_EQ(textOf("splitResultPopUpTimerText"), "0");
    Texts icons;
    for (const auto& row : shownIn("splitResultPopupScrollContent")) {
        EXPECT_THAT(textsIn(row), ElementsAre("Ravindra", "58", "2", share));
        icons.push_back(pictureIn(row, "playerStatusImage"));
    }
    EXPECT_THAT(icons, ElementsAre("statusYes", "statusNo", "statusWaiting"));

    joinRound(3);
    EXPECT_FALSE(isOnShow("splitPopUpCanvas"));
    // Opens the popup once more, as the new round has already closed it and the turn needs
    // something to close.
    answer("SPLIT_AMOUNT", {"No"});
    startTurn();
    EXPECT_FALSE(isOnShow("splitPopUpCanvas"));
}

INSTANTIATE_TEST_SUITE_P(Variant, Split, testing::Values(DEALS_AND_POOL), variantName);

}  // namespace
}  // namespace results_test
