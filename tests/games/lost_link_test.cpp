#include <gmock/gmock.h>

#include "games/player.h"

namespace games {
namespace {

using testing::ElementsAre;

class LostLink : public testing::TestWithParam<Variant> {};

/// The table stands still meanwhile, so that the module comes back into the very phase it was cut off in.
/// Now and then the app is started afresh as well, and has nothing but the server's word to go by.
void cutAndComeBack(Sitting& sitting) {
    const Truth before = sitting.truth();
    sitting.order("pause");
    sitting.order("cut");
    if (sitting.chance(0, 1) < 0.3) sitting.open();
    sitting.awaitNewLink(before.signUps);
    sitting.awaitTable();
    EXPECT_EQ(sitting.truth().tableId, before.tableId);
    EXPECT_EQ(sitting.truth().phase, before.phase);
    sitting.order("resume");
}

TEST_P(LostLink, ComesBackInEveryPhaseOfARoundThatThePlayerWins) {
    Sitting sitting(GetParam(), 6, "--players 4 --seat 1 --toss bot --bots-drop never");
    Player player(sitting);
    sitting.order("stack", {{"hand", "winning"}});
    sitting.open();
    for (const char* phase : {"waiting", "countdown", "lockIn", "boot", "toss", "deal", "turn"}) {
        sitting.awaitPhase(phase);
        cutAndComeBack(sitting);
    }

    // Before the pick, the finish and the declaration, and while the others declare.
    player.playUntilOwnTurn();
    for (int move = 0; move < 3; ++move) {
        cutAndComeBack(sitting);
        player.step();
    }
    ASSERT_EQ(sitting.truth().status, "won");
    cutAndComeBack(sitting);

    player.playUntilPhase("scoreboard");
    cutAndComeBack(sitting);
    if (GetParam().hasRounds) {
        sitting.order("offerSplit");
        sitting.tapSoon("splitButtonOnScoreBoard");
        cutAndComeBack(sitting);
        sitting.tapSoon("splitNoButton");
        cutAndComeBack(sitting);
        EXPECT_TRUE(sitting.shows("splitResultPopupObject"));
    }
    player.playNextTurn();
}

TEST_P(LostLink, ComesBackInEveryPhaseOfRoundsThatThePlayerLoses) {
    Sitting sitting(GetParam(), 4, "--deals 3 --toss human --bots-drop never");
    Player player(sitting);
    sitting.open();

    player.playUntilOwnTurn();
    player.drop();
    cutAndComeBack(sitting);
    EXPECT_FALSE(sitting.shows("allButtonHolder"));
    sitting.order("bot", {{"action", "win"}});
    player.playUntilPhase("scoreboard");

    // While a bot declares, and then with the own hand still to be declared.
    sitting.awaitPhase("deal");
    sitting.order("bot", {{"action", "win"}});
    player.playUntilPhase("finish");
    cutAndComeBack(sitting);
    sitting.awaitPhase("showdown");
    cutAndComeBack(sitting);
    player.playUntilPhase("scoreboard");

    // After a wrong declaration, which in Pool costs the game.
    player.playUntilOwnTurn();
    player.step();
    sitting.awaitTable();
    player.finishWith(sitting.truth().hand().front());
    player.declare();
    ASSERT_EQ(sitting.truth().status, "wrong");
    sitting.awaitTable();
    cutAndComeBack(sitting);
    sitting.order("bot", {{"action", "win"}});
    player.playNextTurn();
}

TEST_P(LostLink, AnAnswerThatComesLateOrNeverLosesNoMove) {
    Sitting sitting(GetParam(), 2, "--pace 0");
    Player player(sitting);
    sitting.open();
    for (int move = 0; move < 10; ++move) {
        player.playUntilOwnTurn();
        sitting.order("hold");
        player.step();
        sitting.wait(sitting.chance(0, 2.5));
        sitting.order("release");
    }
    player.playNextTurn();
}

TEST_P(LostLink, ComesBackWhileTheDeckIsShuffled) {
    Sitting sitting(GetParam(), 2);
    Player player(sitting);
    const auto isShuffling = [&] {
        // Every deal gets a short deck, since a round may be won before one runs out.
        sitting.order("stack", {{"closedCount", 2}});
        return sitting.truth().phase == "reshuffle";
    };
    sitting.open();
    player.playUntil("a shuffle", isShuffling);
    player.playUntilPhase("turn");
    player.playUntil("another shuffle", isShuffling);
    cutAndComeBack(sitting);
    player.playNextTurn();
}

TEST_P(LostLink, AWatcherComesBackAndPlaysInTheNextGame) {
    Sitting sitting(GetParam(), 4, "--deals 1 --bots-win-after 2 --scores 0,100");
    Player player(sitting);
    sitting.order("watch");
    sitting.open();
    player.playUntilPhase("betweenTurns");
    ASSERT_EQ(sitting.truth().status, "watching");
    cutAndComeBack(sitting);
    player.playUntilPhase("turn");
    cutAndComeBack(sitting);
    player.playUntilPhase("showdown");
    cutAndComeBack(sitting);
    EXPECT_FALSE(sitting.shows("declairButton"));
    player.playNextTurn();
}

TEST_P(LostLink, ThePlayerIsAskedWhetherToGoBackAndDoes) {
    Sitting sitting(GetParam(), 2, "--toss human");
    Player player(sitting);
    sitting.open();
    player.playUntilOwnTurn();
    const Truth before = sitting.truth();

    sitting.order("askToRejoin");
    sitting.order("cut");
    sitting.awaitNewLink(before.signUps);
    sitting.wait(8);
    sitting.tapSoon("rejoinButton");
    player.playNextTurn();
    EXPECT_EQ(sitting.truth().tableId, before.tableId);
    EXPECT_EQ(sitting.truth().signUps, before.signUps + 2);
}

/// One of the ways in which a phone loses its link, and the wait until it is back.
void suffer(Sitting& sitting, int mishap) {
    const int signUps = sitting.truth().signUps;
    switch (mishap % 4) {
        case 0:
            sitting.order("cut");
            break;
        case 1:
            sitting.order("stall");
            // A request that goes unanswered ends the link sooner than the heartbeat would.
            if (sitting.chance(0, 1) < 0.5) sitting.tapAt(sitting.centreOf(sitting.node("ClosedCard")));
            break;
        case 2:
            sitting.module().setPaused(true);
            sitting.wait(sitting.chance(0, 10));
            sitting.module().setPaused(false);
            break;
        default:
            sitting.fakes.device.reachable = false;
            sitting.awaitShown("internetGonePanal", 5);
            sitting.fakes.device.reachable = true;
    }
    sitting.awaitNewLink(signUps);
}

TEST_P(LostLink, AGameThatIsCutStalledAndPausedAtRandomKeepsTheSeat) {
    Sitting sitting(GetParam(), 4, "--deals 9 --bots-win-after 3");
    Player player(sitting);
    const Truth& truth = sitting.truth();
    sitting.configuration["data"]["lobbyData"]["gameModeName"] = "201";
    sitting.open();
    player.playUntilOwnTurn();

    for (int mishap = 0; mishap < 16; ++mishap) {
        const double end = sitting.now() + sitting.chance(0, 6);
        player.playUntil("the next mishap", [&] { return sitting.now() > end && truth.phase != "over"; });
        sitting.wait(sitting.chance(0, 0.6));

        const Truth before = truth;
        suffer(sitting, mishap);
        // Only a game that has ended meanwhile may be followed by another table.
        EXPECT_TRUE(truth.tableId == before.tableId || before.isBoardShown);
        player.step();
    }
    player.playNextTurn();
    player.playUntilOwnTurn();
    player.leave();
    EXPECT_THAT(sitting.host.results, ElementsAre(kResultText));
}

INSTANTIATE_TEST_SUITE_P(, LostLink, testing::Values(kDeals, kPool, kPoints));

}  // namespace
}  // namespace games
