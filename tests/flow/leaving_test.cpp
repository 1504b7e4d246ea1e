/*
 * Scripts the server's messages and the player's taps at one table, and checks the ways out of it:
 * leaving, dropping the round, going on to a fresh round and switching table. A test brings the
 * table to a known point with startOwnTurn or sitDown, then alternates messages and taps. It reads
 * the effect from the nodes on show, from the requests sent and from host.results. Where the
 * variants differ, either() picks the wording, and isPoints() or GetParam() the expectation.
 */
#include "support/scripted_table.h"

namespace support {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TABLE_SUITE(Leaving, EVERY_VARIANT);
TABLE_SUITE(LeavingAPot, DEALS_AND_POOL);
TABLE_SUITE(LeavingPoints, Dialect::Points);

TEST_P(Leaving, HandsBackToTheHostOnceTheServerAgrees) {
    startOwnTurn();
    send("LEAVE_TABLE",
         {{"userId", "player3"}, {either("seatIndex", "si"), 3}, {"tableState", "ROUND_STARTED"}});
    EXPECT_EQ(statusOf(3), " LEFT ");

    tap("leaveTableButton");
    tap("leaveGamePopUp/leaveYesButton");
    EXPECT_THAT(requests("LEAVE_TABLE"), SizeIs(1));
    // Asking to leave ends nothing yet. The result may reach the host only after the server's
    // LEAVE_TABLE has named the own seat.
    EXPECT_THAT(host.results, IsEmpty());

    send("LEAVE_TABLE", {{"userId", "me"}, {either("seatIndex", "si"), ownSeat}});
    run(10);
    EXPECT_THAT(host.results,
                testing::ElementsAre("{'data':'game End.', 'score':'0','isLowInternet':False}"));
    EXPECT_THAT(fakes.sockets.links, SizeIs(1));
}

TEST_P(Leaving, IsBarredFromTheLockInUntilTheFirstTurn) {
    sitDown(2, 0);
    tap("settingButton");
    run(0.6);
    // The menu leaves the header's way out within reach. Deals and Pool open it only once a turn has begun.
    tap("leaveTableButton");
    EXPECT_EQ(isOnShow("leaveGamePopUp"), isPoints());

    send("LOCK_IN_PERIOD", {{"msg", "Locked in"}});
    EXPECT_FALSE(isOnShow("leaveGamePopUp"));
    EXPECT_FALSE(node("leaveTableButton")->button->interactable);

    turn(1);
    tap("leaveTableButton");
    // The tap falls in seat 1's turn, but the check comes after the turn has passed to seat 0, so
    // it also covers what a change of turn does to the pop-up.
    turn(0);
    EXPECT_EQ(isOnShow("leaveGamePopUp"), GetParam() == Dialect::Deals);
}

TEST_P(Leaving, DroppingOutTurnsTheHandDownForTheRestOfTheRound) {
    startOwnTurn();
    tap("dropButton");
    tap("dropYesButton");
    EXPECT_THAT(requests(either("DROP_ROUND", "DROP")), SizeIs(1));

    postDrop(ownSeat, dealtWith());
    turn(2);
    EXPECT_EQ(statusOf(ownSeat), "DROP");
    // The hand stays in place as 13 card backs; it is not cleared away.
    EXPECT_EQ(handOnShow(), CardIds(13, "cardBack"));
    EXPECT_FALSE(isOnShow("allButtonHolder"));
    EXPECT_FALSE(canReach("ClosedCard"));
}

TEST_P(Leaving, NobodyDropsOutAtATableForTwo) {
    sitDown(2, 0);
    postDeal();
    run(3.5);
    turn(0);
    EXPECT_FALSE(isOnShow("dropButton"));
}

TEST_P(Leaving, TheNextRoundKnowsNothingOfTheLast) {
    startOwnTurn();
    // This card is still selected when the round is cut off, so a selection that outlived the
    // round would meet the one made below.
    tap("MyCards/S_2_0_1");
    if (isPoints()) {
        send("NEW_GAME_START", {{"isNewGameStart", true}});
        acknowledgeSignUp();
    } else {
        send("SCORE_BORAD", {{"timer", 5}, {"message", "Next round in 0 seconds"}});
    }
    EXPECT_THAT(handOnShow(), IsEmpty());
    join(seatList(seats));
    postDeal();
    run(3.5);

    // The new hand is dealt but no turn has begun, so a request here would mean that the last
    // round's turn still counted.
    tapAt(centreOf(node("ClosedCard")));
    EXPECT_THAT(requests("PICK_CARD_FROM_CLOSE_DECK"), IsEmpty());
    turn(ownSeat);
    pick("C_2_0_1");
    tap("MyCards/C_2_0_1");
    run(0.2);
    EXPECT_TRUE(isOnShow("descardButton"));
    EXPECT_THAT(fakes.sockets.links, SizeIs(1));
}

TEST_P(LeavingAPot, ARefusedDropGivesTheHandBack) {
    startOwnTurn();
    tap("dropButton");
    tap("dropYesButton");
    // The hand is locked from the moment the drop is confirmed, before any answer, so a refusal
    // has to undo that.
    EXPECT_FALSE(canReach("MyCards"));
    send("DROP_ROUND", {{"isDrop", false}});
    EXPECT_TRUE(canReach("MyCards"));
}

TEST_P(LeavingAPot, OnlyDealsSignsUpForANewGame) {
    sitDown(2, 0);
    link().deliver("JOIN_TABLE", R"({"en":"NEW_GAME_START","data":{"isNewGameStart":true}})");
    frame();
    // sitDown accounts for the first SIGN_UP, so 2 means that the new game brought one more.
    EXPECT_THAT(requests("SIGN_UP"), SizeIs(GetParam() == Dialect::Deals ? 2 : 1));
}

TEST_P(LeavingPoints, DropIsConfirmedOnlyOnTheOwnTurn) {
    startOwnTurn();
    turn(2);
    tap("dropButton");
    EXPECT_FALSE(isOnShow("dropYesButton"));
}

TEST_P(LeavingPoints, ADroppedPlayerSwitchesTable) {
    startOwnTurn();
    postDrop(ownSeat, dealtWith());
    frame();
    tap("switchTableButton");
    EXPECT_TRUE(isOnShow("loader"));

    link().acknowledge("SWITCH_TABLE", "{}");
    frame();
    // Six empty strings: no anchor may keep a name from the table just left.
    EXPECT_EQ(namesAtAnchors(), std::vector<std::string>(6));
    EXPECT_THAT(requests("SIGNUP"), SizeIs(2));
    acknowledgeSignUp();
    join(seatList(seats));
    EXPECT_FALSE(isOnShow("loader"));
    EXPECT_THAT(handOnShow(), IsEmpty());
}

}  // namespace
}  // namespace support
