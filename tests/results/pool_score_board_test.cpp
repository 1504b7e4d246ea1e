/*
 * Plays the server for a score board and checks what the player then sees on it. Each test builds
 * player entries, sends them as a SCORE_BORAD event and reads the resulting nodes by name. Later
 * events such as DECLARE_IN_SCORE_BOARD or SCOREBOARD_TIMER_AND_SPLIT change a board that is
 * already up, so a board has to be sent first. Expectations that differ between the variants are
 * chosen from `dialect` inside the test.
 */
#include "results/seated_player.h"

namespace results_test {
namespace {

// The points and the 13 cards are the same whatever the status, so rows that look different do so
// because of the status. `isDeclared` is false for DECLARING alone.
json entry(int seat, const std::string& status, const std::string& name = "Ravi") {
    return {{"userName", name},
            {"seatIndex", seat},
            {"DealScore", 33},
            {"gameScore", 58},
            {"cards", declaredHand()},
            {"Status", status},
            {"isDeclared", status != "DECLARING"}};
}

class PoolScoreBoard : public AtTable {
protected:
    /// Leaves the board fully grown, 0.5 s after it came.
    void showBoard(const std::vector<json>& entries, const json& changes = json::object()) {
        json board{{"tableId", kTableId},
                   {"timer", 10},
                   {"trumpCard", {"H_6_J_1"}},
                   {"scoreBoradTable", entries},
                   {"message", "Next deal in 0 seconds"}};
        // Replaces whole top-level keys and does not merge into them: {"timer", 2} takes the place
        // of the 10, and the other keys stay.
        board.update(changes);
        send("SCORE_BORAD", board);
        run(0.5);
    }

    // Hidden children are left out, so an index counts only the rows on show, in the order of the
    // entries sent.
    std::vector<NodeRef> rows() { return shownIn("scoreBoardContent"); }
};

TEST_P(PoolScoreBoard, LaysAHandOutInItsGroups) {
    showBoard({entry(1, "LOST", "Анастасия")});
    const auto row = rows().at(0);

    // The name is cut by letters, not bytes: six of the nine Cyrillic letters are kept, though
    // each takes two bytes in UTF-8.
    EXPECT_THAT(textsIn(row), ElementsAre("Анаста...", "33", "58"));
    EXPECT_EQ(textOf("scoreBordTableId"), "#23456789");
    EXPECT_EQ(spriteOf("scoreBoardPanal/H_6_J_1/cardImage"), "H_6_0");
    // Cards within a group are 41 apart and a new group starts 101 after the last card, as from
    // -240 to -139.
    EXPECT_THAT(xsIn(row->find("userCard")),
                ElementsAre(-322, -281, -240, -139, -98, -57, 44, 85, 126, 227, 268, 309, 350));
    EXPECT_EQ(pictureIn(row->find("C_6_J_1"), "wildCard"), "wildMark");
    EXPECT_EQ(pictureIn(row->find("S_2_0_1"), "wildCard"), "");

    const auto bars = row->find("groupTypeHndler");
    // Each bar is centred on its group. The last group runs from 227 to 350, which gives (227 +
    // 350) / 2 = 288.5.
    EXPECT_THAT(xsIn(bars), ElementsAre(-281, -98, 85, 288.5));
    Texts looks;
    for (const auto& bar : bars->children()) {
        looks.push_back(fmt::format("{} {} {}", bar->image->sprite->name,
                                    bar->find("groupMark")->image->sprite->name, bar->size.x));
    }
    // A fourth card widens the bar by one card step, 169 + 41 = 210. The last group is typed "set"
    // but carries 33 points, and it is marked like the one typed "InValid".
    EXPECT_THAT(looks, ElementsAre("barValid statusYes 169", "barValid statusYes 169",
                                   "barInvalid statusNo 169", "barInvalid statusNo 210"));
}

TEST_P(PoolScoreBoard, TellsEachStatusAndCarriesNothingOverToTheNextBoard) {
    struct Case {
        std::string status, badge, background;
        float width;
        std::size_t cards;
    };
    // Only Deals has its own look for DRAW. In Pool the expected row equals the one for
    // NO_SUCH_STATUS.
    const Case draw = dialect == Dialect::Deals ? Case{"DRAW", "badgeDraw", "rowDrop", 1700, 13}
                                                : Case{"DRAW", "", "rowLoss", 1680, 13};
    // The order matters, since neighbours differ and a leftover would show. WIN_ROUND's badge and
    // 1700 width must be gone for NO_SUCH_STATUS, and the empty hands of DROP_TABLE_ROUND and
    // DECLARING come between full ones.
    for (const auto& expected : {Case{"WIN_ROUND", "badgeDealWin", "rowWon", 1700, 13},
                                 {"NO_SUCH_STATUS", "", "rowLoss", 1680, 13},
                                 {"WIN", "badgeWon", "rowWon", 1700, 13},
                                 {"DROP_TABLE_ROUND", "", "rowDrop", 1680, 0},
                                 {"WRONG_DECLARED", "badgeInvalid", "rowLoss", 1680, 13},
                                 {"DECLARING", "badgeDeclaring", "rowLoss", 1680, 0},
                                 {"LEFT", "badgeLost", "rowLoss", 1680, 13},
                                 {"ELIMINATED", "badgeEliminated", "rowLoss", 1680, 13},
                                 draw}) {
        SCOPED_TRACE(expected.status);
        showBoard({entry(1, expected.status)});
        const auto row = rows().at(0);
        EXPECT_EQ(pictureIn(row, "resultImage"), expected.badge);
        EXPECT_EQ(pictureIn(row, "backGroungImage"), expected.background);
        EXPECT_EQ(row->size.x, expected.width);
        // The entry carries 13 cards even where 0 are expected, so for those statuses the board
        // itself has to leave them out.
        EXPECT_EQ(row->find("userCard")->childCount(), expected.cards);
        // Goes by the status and not by the node's name: it is on show for DROP_TABLE_ROUND and
        // hidden for DECLARING.
        EXPECT_EQ(row->find("declareingImage")->isOnShow(), expected.status == "DROP_TABLE_ROUND");
    }
    EXPECT_TRUE(log.contains("  This type of player Status not found in ENUM NO_SUCH_STATUS"));
}

TEST_P(PoolScoreBoard, CountsDownToZeroOrShowsTheMessageAlone) {
    // Deals puts one more space between the text and the number.
    const std::string blank = dialect == Dialect::Deals ? " " : "";
    showBoard({}, {{"timer", 2}});
    // The looks come 0.5, 1.5, 2.5 and 3.5 s after the board, so a timer of 2 reads 2, 1, 0 and
    // then stays at 0. The "0" in the message marks where the number goes, with the text split
    // around it into three labels.
    for (const char* number : {"2", "1", "0", "0"}) {
        EXPECT_THAT(textsIn("footerTextObject"), ElementsAre("Next deal in " + blank, number, " seconds"));
        run(1);
    }

    // Without a "0" in the message, all of it goes before the number and the last label is empty.
    showBoard({}, {{"timer", 7}, {"message", "Next deal: "}});
    EXPECT_THAT(textsIn("footerTextObject"), ElementsAre("Next deal: " + blank, "7", ""));

    // A negative timer means no countdown: the footer goes, and the message stands alone in
    // another node.
    showBoard({}, {{"timer", -1}, {"message", "Game over"}});
    EXPECT_FALSE(isOnShow("footerTextObject"));
    EXPECT_THAT(textsIn("scoreBoardDeclarationText"), ElementsAre("Game over"));

    // The event brings the countdown back on the same board, and the lone message has to give way
    // to it.
    send("SCOREBOARD_TIMER_AND_SPLIT", {{"timer", 5}, {"message", "In 0"}});
    EXPECT_THAT(textsIn("footerTextObject"), ElementsAre("In " + blank, "5", ""));
    EXPECT_FALSE(isOnShow("scoreBoardDeclarationText"));
}

TEST_P(PoolScoreBoard, ADeclarationRefillsOnlyItsOwnRow) {
    showBoard({entry(1, "DECLARING"), entry(0, "DECLARING", "Asha")});
    // Seat 4 has no row here and must not add one. Seat 0 is the second row, so an entry's place
    // in the list does not tell which row it is for.
    send("DECLARE_IN_SCORE_BOARD", {entry(4, "WIN"), entry(0, "LOST", "Asha"), entry(0, "WIN")});
    // `json::array` keeps a single entry a list. With plain braces some compilers would copy the
    // entry instead.
    send("DECLARE_IN_SCORE_BOARD", json::array({entry(0, "LOST", "Asha")}));
    run(0.2);

    ASSERT_EQ(rows().size(), 2U);
    EXPECT_EQ(pictureIn(rows()[0], "resultImage"), "badgeDeclaring");
    EXPECT_EQ(pictureIn(rows()[1], "resultImage"), "badgeLost");
    // The row had no cards while DECLARING. It ends with 13 and not more, although entries for
    // seat 0 came three times.
    EXPECT_EQ(rows()[1]->find("userCard")->childCount(), 13U);
}

TEST_P(PoolScoreBoard, TheLastDealLeavesTheRoundAloneAndAResultClearsIt) {
    startRound();
    showBoard({entry(1, "WIN")}, {{"isLastDeal", true}});
    EXPECT_EQ(spriteOf("scoreBordHeaderSprite"), "headerLastDeal");
    EXPECT_FALSE(isOnShow("footerTextObject"));
    EXPECT_FALSE(isOnShow("askToLeaveButton"));
    tap("scoreBordClosedButton");
    EXPECT_FALSE(isOnShow("scoreBoardPanal"));
    // The hand dealt by `startRound` is still there once the board is closed.
    EXPECT_EQ(shownIn("MyCards").size(), 13U);
    EXPECT_TRUE(isOnShow("tableCard"));

    showBoard({entry(1, "WIN")}, {{"isLastDeal", true}});
    // A turn closes the last deal's board without a tap, so it cannot cover the play.
    startTurn();
    EXPECT_FALSE(isOnShow("scoreBoardPanal"));

    // Opens the menu first, so that the coming result has something to close besides the hand and
    // the table card.
    tap("settingButton");
    showBoard({entry(1, "WIN")});
    run(0.1);
    EXPECT_FALSE(isOnShow("scoreBordClosedButton"));
    EXPECT_FALSE(isOnShow("settingPanal"));
    EXPECT_FALSE(isOnShow("tableCard"));
    EXPECT_TRUE(shownIn("MyCards").empty());
    // One link is made for each client, so a count of 1 shows that clearing the round did not
    // reconnect.
    EXPECT_EQ(fakes.sockets.links.size(), 1U);
}

TEST_P(PoolScoreBoard, NeverTrapsThePlayer) {
    showBoard({});
    EXPECT_FALSE(isOnShow("leaveButton"));
    EXPECT_FALSE(isOnShow("askToLeaveButton"));
    // With no countdown to wait for, the player needs a way out. Deals offers `leaveButton` and
    // Pool `askToLeaveButton`.
    showBoard({}, {{"isLeaveBtn", true}, {"timer", -1}});
    EXPECT_EQ(canReach("leaveButton"), dialect == Dialect::Deals);
    EXPECT_EQ(canReach("askToLeaveButton"), dialect == Dialect::Pool);

    // This board does not carry `isLeaveBtn`. After a split whose timer is 0, `askToLeaveButton`
    // has to work in both variants.
    showBoard({}, {{"timer", -1}});
    send("SPLIT_AMOUNT", {{"timer", 0}});
    run(0.5);
    tap("askToLeaveButton");
    tap("leaveYesButton");
    EXPECT_EQ(requests("LEAVE_TABLE").size(), 1U);
}

TEST_P(PoolScoreBoard, LeavesOutWhatItCannotHold) {
    auto crowded = entry(1, "LOST");
    // Nine rows of 20 groups, the first empty and the others of 20 cards. What is kept is 6 rows
    // of 14 cards. The first full group uses up all 14, so one bar is left: neither the empty
    // group nor those after it get one.
    crowded["cards"] = std::vector<json>(20, {{"group", Texts(20, "S_2_0_1")}});
    crowded["cards"][0]["group"] = json::array();
    showBoard(std::vector<json>(9, crowded), {{"trumpCard", json::array()}, {"tableId", "t1"}});

    ASSERT_EQ(rows().size(), 6U);
    EXPECT_EQ(rows()[5]->find("userCard")->childCount(), 14U);
    EXPECT_EQ(rows()[5]->find("groupTypeHndler")->childCount(), 1U);
    EXPECT_EQ(textOf("scoreBordTableId"), "#t1");
}

INSTANTIATE_TEST_SUITE_P(Variant, PoolScoreBoard, testing::Values(DEALS_AND_POOL), variantName);

}  // namespace
}  // namespace results_test
