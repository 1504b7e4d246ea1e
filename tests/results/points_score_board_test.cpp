/*
 * Feeds the Points result board with server events and checks its rows, card layout, timer and
 * effect on the table beneath. A board event can open the board, update rows already there, or
 * show the last deal, which must leave a running game alone. The later tests follow the way from a
 * result to the next game, by the countdown running out, the exit button or a WINNER event.
 */
#include <span>

#include "results/seated_player.h"

namespace results_test {
namespace {

// Carries a full hand whatever the result, so a row without cards is the board's doing. A score of
// -1 goes with a player who is still declaring.
json entry(const std::string& userId, const std::string& result, int score = 33) {
    return {{"userId", userId}, {"userName", "Ravindra"},  {"amount", "-3.30"}, {"score", score},
            {"result", result}, {"cards", declaredHand()}, {"isDeclared", true}};
}

class PointsScoreBoard : public AtPointsTable {
protected:
    void showBoard(const std::vector<json>& entries, const json& changes = json::object(),
                   const std::string& event = "SCORE_BOARD") {
        json board{{"timer", 10},
                   {"trumpCard", {"H_6_J_1"}},
                   {"scoreBoardTable", entries},
                   {"isScoreBoardShow", true}};
        // Replaces the defaults key by key, so a test names only what it changes.
        board.update(changes);
        send(event, board);
    }

    std::vector<NodeRef> rows() { return shownIn("userDetailsHolder"); }
};

TEST_F(PointsScoreBoard, LaysAHandOutInItsGroups) {
    showBoard({entry("me", "WON")});
    const auto cards = xsIn(rows().at(0)->find("userCard"));
    ASSERT_EQ(cards.size(), 13U);
    // Cards in a group are 42.59375 apart. The fourth begins the next group and stands 60 further
    // off: -259.8125 + 42.59375 + 60 = -157.21875.
    EXPECT_THAT(std::span(cards).first(4),
                testing::ElementsAreArray({-345.0, -302.40625, -259.8125, -157.21875}));

    const auto bars = rows()[0]->find("groupTypeHndler")->children();
    // A bar is centred on its group, here on the second of three cards. Its width is the steps
    // between the cards plus 87: 2 x 42.59375 + 87 = 172.1875, and for the last group of four 3 x
    // 42.59375 + 87 = 214.78125.
    EXPECT_EQ(bars.at(0)->position.x, -302.40625);
    EXPECT_EQ(bars.at(0)->size.x, 172.1875);
    EXPECT_EQ(bars.at(3)->size.x, 214.78125);
}

TEST_F(PointsScoreBoard, TellsEachResultOnAsManyRowsAsItHas) {
    // Seven entries for six rows: the last one must be dropped without disturbing the others.
    showBoard({entry("me", "WON"), entry("a", "WRONG_SHOW"), entry("b", "DROP"), entry("c", "DECLAREING", -1),
               entry("d", "LOSS"), entry("e", "QUIT"), entry("f", "WON")});
    Texts looks;
    for (const auto& row : rows()) {
        looks.push_back(fmt::format("{}|{}|{}|{}", pictureIn(row, "resultImage"),
                                    pictureIn(row, "declareingImage"), pictureIn(row, "backGroungImage"),
                                    row->find("userCard")->childCount()));
    }
    EXPECT_THAT(looks,
                ElementsAre("badgeWon||rowWon|13", "badgeInvalid||rowLoss|13", "|badgeDrop|rowLoss|0",
                            "|badgeDeclaring|rowLoss|0", "badgeLost||rowLoss|13", "badgeLost||rowLoss|13"));
    EXPECT_THAT(textsIn(rows().at(0)), ElementsAre("YOU", "33", "-3.30"));
    // While a player is declaring, the score of -1 and the amount both show as dashes. The name is
    // cut to six letters and dots.
    EXPECT_THAT(textsIn(rows().at(3)), ElementsAre("Ravind...", "-", "-"));
}

TEST_F(PointsScoreBoard, AnUpdateBringsTheHandOfALateDeclarer) {
    showBoard({entry("me", "WON"), entry("player1", "DECLAREING", -1)});
    // With isScoreBoardShow false the event only updates the rows that are there, so "other" gets
    // none. The declaring badge must go when the result comes, or the row would show both.
    showBoard({entry("me", "WON"), entry("player1", "LOSS"), entry("other", "LOSS")},
              {{"isScoreBoardShow", false}});

    ASSERT_EQ(rows().size(), 2U);
    EXPECT_EQ(rows()[0]->find("userCard")->childCount(), 13U);
    EXPECT_EQ(rows()[1]->find("userCard")->childCount(), 13U);
    EXPECT_EQ(pictureIn(rows()[1], "resultImage"), "badgeLost");
    EXPECT_EQ(pictureIn(rows()[1], "declareingImage"), "");
    EXPECT_THAT(textsIn(rows()[1]), ElementsAre("Ravind...", "33", "-3.30"));
}

TEST_F(PointsScoreBoard, WaitsAtOneWhileOthersDeclare) {
    showBoard({entry("me", "WON")}, {{"timer", 3}});
    run(0.2);
    EXPECT_THAT(textsIn("scoreBoardTimer"), ElementsAre("Wait for declareing", "3", "seconds..."));
    // Far past the three seconds the timer must still read 1, because the end of the wait is the
    // server's to tell.
    run(10);
    EXPECT_THAT(textsIn("scoreBoardTimer"), ElementsAre("Wait for declareing", "1", "seconds..."));
    EXPECT_FALSE(isOnShow("scoreBordExitButton"));
}

TEST_F(PointsScoreBoard, PlaysAgainWhenTheCountdownToANewGameRunsOut) {
    // Pairs a timer with the seconds until the board closes. Zero is counted as one second, and a
    // negative timer shows no text and closes almost at once. The checks fall 0.05 seconds before
    // and after each end.
    for (const auto& [timer, lasts] : {std::pair{10, 10.1}, {0, 1.1}, {-5, 0.1}}) {
        SCOPED_TRACE(timer);
        showBoard({entry("me", "WON")}, {{"timer", timer}, {"isNewGameStart", true}});
        run(lasts - 0.05);
        EXPECT_TRUE(canReach("scoreBordExitButton"));
        EXPECT_EQ(textsIn("scoreBoardTimer"),
                  (timer < 0 ? Texts{"", "", ""} : Texts{"New game begins in", "1", "seconds..."}));
        run(0.1);
        EXPECT_FALSE(isOnShow("scoreBoardPanal"));
    }
    // Playing again keeps to the connection already open.
    EXPECT_EQ(fakes.sockets.links.size(), 1U);
}

TEST_F(PointsScoreBoard, TheLastDealLeavesTheGameAloneAndAResultClearsIt) {
    showBoard({entry("me", "WON")}, {{"timer", 30}});
    startRound();
    // The timer of 1 would close a result board within the three seconds that follow, but the last
    // deal has to stay until the player closes it.
    showBoard({entry("me", "WON")}, {{"timer", 1}, {"isNewGameStart", true}}, "LAST_DEAL");
    run(3);
    EXPECT_EQ(spriteOf("scoreBoardPanalImage"), "headerLastDeal");
    EXPECT_FALSE(isOnShow("scoreBoardTimer"));
    EXPECT_FALSE(isOnShow("scoreBordExitButton"));
    tap("scoreBordClosrdButton");
    EXPECT_FALSE(isOnShow("scoreBoardPanal"));
    EXPECT_EQ(shownIn("MyCards").size(), 13U);

    showBoard({entry("me", "WON")}, {{"isNewGameStart", true}});
    // No time passes before this check: the result clears the table as it arrives.
    EXPECT_TRUE(shownIn("MyCards").empty());
    EXPECT_FALSE(isOnShow("tableCard"));
    tap("scoreBordExitButton");
    EXPECT_EQ(requests("LEAVE_TABLE").at(0)["isLeaveFromScoreBoard"], true);
}

TEST_F(PointsScoreBoard, TheWinnerLightsUpAndTheLosersChipsFly) {
    for (const int winner : {1, 5}) {
        SCOPED_TRACE(winner);
        // Clears what the pass before left, so that the second winner also starts from a full
        // hand.
        send("NEW_GAME_START", {{"isNewGameStart", true}});
        frame();
        joinRound(1);
        startRound();
        ASSERT_EQ(shownIn("MyCards").size(), 13U);

        // Winner 1 lights up the place user3, and winner 5 must leave it dark. The chips fly from
        // user0, whose seat is listed, but not from user3, which is not.
        send("WINNER", {{"winnerSI", winner}, {"totalUsers", {{{"si", 0}}, {{"si", 9}}}}});
        run(0.2);
        EXPECT_TRUE(shownIn("MyCards").empty());
        EXPECT_FALSE(isOnShow("MyCards"));
        EXPECT_FALSE(isOnShow("groupTypeGamobjectHolder"));
        EXPECT_FALSE(isOnShow("tableCard"));
        EXPECT_TRUE(isOnShow("user0/chipsToCut"));
        EXPECT_FALSE(isOnShow("user3/chipsToCut"));
        EXPECT_FALSE(isOnShow("user3/timer"));
        EXPECT_EQ(isOnShow("user3/winnerAnimation"), winner == 1);
    }
}

}  // namespace
}  // namespace results_test
