/*
 * Launches a client into a game already under way and checks that one snapshot from the server
 * restores it. SetUp goes no further than the sign-up; each test then sends its own snapshot
 * through rejoin, or through one of the two helpers that build on it for the finish and
 * declaration stages. Most tests let some time run before they look, because the loader still
 * covers the table right after the snapshot. Tests that need a second link cut the first, wait for
 * the new one and sign up again before sending another snapshot.
 */
#include "support/scripted_table.h"

namespace support {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// A fresh launch into seat 1 of a table of four that is already playing.
class Rejoin : public TableTest {
protected:
    void SetUp() override {
        seats = 4;
        ownSeat = 1;
        connect();
        acknowledgeSignUp();
    }

    /// One snapshot holds both servers' members, as each client reads only its own.
    void rejoin(const std::string& ownStatus, int seatOnTurn, const Json& more = Json::object()) {
        Json data{{"tableId", kTableId},
                  {"tableState", either("TURN_STARTED", "ROUND_STARTED")},
                  {"currentRound", 3},
                  {"currentTurnSeatIndex", seatOnTurn},
                  {"currentTurnUserId", userAt(seatOnTurn)},
                  {"trumpCard", {kWildCard}},
                  {"opendDeck", listed({"H_2_0_1", kFirstOpenCard})},
                  {"cards", {{{"group", kDealt}, {"groupType", "Invalid"}, {"cardPoints", 80}}}},
                  {"userState", ownStatus},
                  {"selfPlayerDetails", {{"seatIndex", ownSeat}, {"userStatus", ownStatus}}},
                  {either("playersDetails", "playersDetail"), seatList(seats, ownStatus)},
                  {either("timer", "time"), either(12, 11)},
                  {either("userTotalTurnTimer", "totalUserTurnTimer"), 30},
                  {either("dealerIndex", "DLR"), 2},
                  {either("balance", "chips"), 750}};
        // Members in `more` replace the defaults whole, without merging into them, so a test that
        // passes cards or a seat list supplies all of it. This has to follow the defaults, or they
        // would win.
        data.update(more);
        send(either("REJOIN_TABLE", "REJOIN_I_AM_BACK"), data);
    }

    void rejoinIntoFinish(int finisher) {
        // The finisher is also the seat on turn, and finishDeck holds the card that the tests look
        // for later.
        rejoin("PLAYING", finisher,
               {{"tableState", either("FINISH_TIMER_START", "DECLAREING")},
                {"declareStatus", "DECLAREING"},
                {"finishDeck", {"C_9_0_1"}},
                {"finishTimerStartPlayerDetail", {{"userId", userAt(finisher)}}}});
        run(0.6);
    }

    /// Seat `winner` has declared, and `declaring` has yet to.
    void rejoinIntoDeclarations(int winner, int declaring) {
        // The own status follows from the winner alone: unless the own seat has won, it is still
        // declaring, whatever `declaring` says.
        rejoin(winner == ownSeat ? either("WIN_ROUND", "WON") : "DECLAREING", winner,
               {{"tableState", either("ROUND_OVER", "DECLARED")},
                {"isDeclareTimerStart", true},
                {"otherPlayerDeclares", {{{"seatIndex", declaring}}}},
                {"declareStatus", "DECLARED"},
                {"validDeclaredPlayer", userAt(winner)},
                {"validDeclaredPlayerSI", winner},
                {"declareingPlayersSI", {declaring}}});
        run(0.6);
    }
};
INSTANTIATE_TEST_SUITE_P(Variant, Rejoin, testing::Values(EVERY_VARIANT), variantName);

// Suites are instantiated by fixture name, so this empty class lets the same set-up run for Deals
// and Pool alone.
class RejoinAPot : public Rejoin {};
INSTANTIATE_TEST_SUITE_P(Variant, RejoinAPot, testing::Values(DEALS_AND_POOL), variantName);

TEST_P(Rejoin, ResumesTheOwnTurnWhereItStood) {
    rejoin("PLAYING", ownSeat);
    // The fill is the share of the turn already gone: with 12 of 30 seconds left, (30 - 12) / 30 =
    // 0.6. Points is sent 11 instead, and must still arrive at 0.6 here and at the text 12 below.
    EXPECT_NEAR(seatPart(ownSeat, "timerImage")->image->fill, 0.6, 0.001);
    EXPECT_TRUE(isOnShow("loader"));
    run(0.8);

    EXPECT_FALSE(isOnShow("loader"));
    EXPECT_EQ(handOnShow(), kDealt);
    EXPECT_EQ(topOfPile(), kFirstOpenCard);
    EXPECT_EQ(textOf("wallatAmount"), "₹750");
    EXPECT_EQ(seatPart(ownSeat, "timerText")->label->text, "12");
    EXPECT_TRUE(seatPart(2, "dealer")->isOnShow());
    // A pick that takes the hand from 13 cards to 14 shows that the turn is live and not merely
    // drawn.
    pick("C_2_0_1");
    EXPECT_THAT(handOnShow(), SizeIs(14));
}

TEST_P(Rejoin, ASeatListLongerThanTheTableSeatsWhomItCanAndGoesOn) {
    rejoin("PLAYING", ownSeat);
    run(0.8);
    const auto seated = namesAtAnchors();

    link().cut();
    // The client has to dial again by itself. The sign-up on the new link comes before the second
    // snapshot, as it did on the first.
    ASSERT_TRUE(runUntil([&] { return fakes.sockets.links.size() == 2; }));
    acknowledgeSignUp();
    // The list now has 4 + 2 = 6 entries. Names, hand, pile, dealer and timer must come out as
    // before, so the surplus may cost no more than an entry in the error log.
    rejoin("PLAYING", ownSeat, {{either("playersDetails", "playersDetail"), seatList(seats + 2)}});
    run(0.8);
    EXPECT_EQ(namesAtAnchors(), seated);
    EXPECT_EQ(handOnShow(), kDealt);
    EXPECT_EQ(topOfPile(), kFirstOpenCard);
    EXPECT_TRUE(seatPart(2, "dealer")->isOnShow());
    EXPECT_EQ(seatPart(ownSeat, "timerText")->label->text, "12");
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("No seat is left for 6 of 6")));
}

TEST_P(Rejoin, APauseSoonAfterKeepsTheLoaderOfTheNextLink) {
    rejoin("PLAYING", ownSeat);
    run(0.2);
    module().setPaused(true);
    frame();
    module().setPaused(false);
    // In all 0.8 seconds have run since the snapshot, enough to take the loader away in an
    // undisturbed rejoin. A removal still pending from before the pause must not uncover the table
    // now.
    run(0.6);
    EXPECT_TRUE(isOnShow("loader"));
}

TEST_P(Rejoin, ADroppedPlayerStaysOut) {
    rejoin(either("DROP_TABLE_ROUND", "DROP"), 2);
    run(0.8);
    EXPECT_EQ(handOnShow(), CardIds(13, "cardBack"));
    EXPECT_FALSE(isOnShow("allButtonHolder"));
    EXPECT_FALSE(canReach("ClosedCard"));
}

TEST_P(Rejoin, AWatcherSeesTheTableAndCannotTouchIt) {
    // The empty list replaces the default hand, as a watcher holds no cards.
    rejoin("WATCHING", 2, {{"cards", Json::array()}});
    run(0.8);
    EXPECT_EQ(topOfPile(), kFirstOpenCard);
    EXPECT_TRUE(seatPart(2, "timer")->isOnShow());
    EXPECT_FALSE(canReach("ClosedCard"));
    EXPECT_FALSE(isOnShow("sortButton"));
    EXPECT_TRUE(node("leaveTableButton")->button->interactable);
}

TEST_P(Rejoin, TheFinisherCanStillDeclare) {
    rejoinIntoFinish(ownSeat);
    EXPECT_EQ(facesIn("finishCardHolder"), CardIds{"C_9_0_1"});
    EXPECT_TRUE(canReach("declairButton"));
    EXPECT_TRUE(canReach("MyCards"));
    EXPECT_FALSE(node("leaveTableButton")->button->interactable);
}

TEST_P(Rejoin, PlayGoesOnWithDropAfterADeclarationProvesWrong) {
    rejoinIntoFinish(0);
    EXPECT_FALSE(isOnShow("declairButton"));
    postDeclaration(0, false);
    turn(ownSeat);
    // The card that lay in the finish holder goes back on top of the open pile once the
    // declaration is refused.
    EXPECT_EQ(topOfPile(), "C_9_0_1");
    EXPECT_TRUE(canReach("dropButton"));
}

TEST_P(Rejoin, APlayerWhoHasYetToDeclareMay) {
    rejoinIntoDeclarations(0, ownSeat);
    EXPECT_TRUE(seatPart(ownSeat, "timer")->isOnShow());
    EXPECT_TRUE(canReach("declairButton"));
    EXPECT_TRUE(canReach("MyCards"));
}

TEST_P(Rejoin, HavingDroppedTheRoundBeforeDoesNotCostTheDeclaration) {
    // The first link reports the own seat as dropped, the second as playing. If the drop outlived
    // the link, the declare button would stay away after seat 0's valid declaration.
    rejoin(either("DROP_TABLE_ROUND", "DROP"), 2);
    link().cut();
    ASSERT_TRUE(runUntil([&] { return fakes.sockets.links.size() == 2; }));
    acknowledgeSignUp();
    rejoinIntoFinish(0);
    postDeclaration(0, true);
    frame();
    EXPECT_TRUE(canReach("declairButton"));
}

TEST_P(Rejoin, TheWinnerIsNotAskedToDeclareAgain) {
    rejoinIntoDeclarations(ownSeat, 2);
    EXPECT_FALSE(isOnShow("declairButton"));
    // Another seat's valid declaration is what offers the button to a player who has yet to
    // declare, so the winner is checked again after it.
    postDeclaration(2, true);
    frame();
    EXPECT_FALSE(isOnShow("declairButton"));
}

TEST_P(Rejoin, TheLockInBarsLeavingAndCountsDown) {
    // Seat -1 stands for nobody's turn.
    rejoin("PLAYING", -1, {{"tableState", "LOCK_IN_PERIOD"}, {"message", "Starts in 0 seconds"}});
    run(0.6);
    // Here each variant shows the number it was sent, unlike the turn timer, where 11 in Points
    // reads as 12.
    EXPECT_TRUE(showsText(either("12", "11")));
    // The snapshot still carries a full hand, so the table's state decides whether cards are
    // shown, not their presence.
    EXPECT_THAT(handOnShow(), IsEmpty());
    EXPECT_FALSE(node("leaveTableButton")->button->interactable);
}

TEST_P(Rejoin, AnUnknownStateNeverLeavesTheLoaderUp) {
    rejoin("PLAYING", 2, {{"tableState", "TEA_BREAK"}});
    run(0.6);
    EXPECT_FALSE(isOnShow("loader"));
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("TEA_BREAK")));
}

TEST_P(RejoinAPot, AScoreBoardKnowsTheOwnSeatAndTheRound) {
    rejoin("PLAYING", -1,
           {{"tableState", "ROUND_OVER"},
            {"isScoreBoard", true},
            {"scoreBord", {{"timer", 9}, {"message", "Next in 0"}, {"isSplitAmount", true}}}});
    run(0.6);
    EXPECT_THAT(handOnShow(), IsEmpty());

    // Seat 0 leaves while the own seat is 1. A client that had not taken its seat from the
    // snapshot could take this for its own exit and report to the host.
    send("LEAVE_TABLE", {{"seatIndex", 0}});
    EXPECT_THAT(host.results, IsEmpty());
    tap("splitButtonOnScoreBoard");
    // Round 3 is known from the snapshot alone. at(0) throws if the tap sent no request, so a
    // missing one fails the test too.
    EXPECT_EQ(requests("MANUAL_SPLIT_AMOUNT").at(0)["currentRound"], 3);
}

}  // namespace
}  // namespace support
