/*
 * Plays games from launch to result against the running table server, in each variant. A test
 * builds a Sitting, sets options, configuration and stacked cards before `open`, and then lets a
 * Player act until a turn or phase is reached. Orders to the server make bots leave, win or
 * declare wrongly at chosen moments. What the screen shows is compared with the server's truth,
 * which is held by reference and so changes as the clock advances.
 */
#include <gmock/gmock.h>

#include "games/player.h"

namespace games {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class WholeGame : public testing::TestWithParam<Variant> {};

void lookAtTableInformation(Sitting& sitting, Player& player) {
    player.chooseFromMenu("tableInformationButton");
    sitting.awaitShown("tableInformationPanal");
    // The screen needs to end with the id from its 17th character on. `substr` throws if the id is
    // shorter than 16.
    EXPECT_THAT(sitting.textOf("informationTableId"), EndsWith(sitting.truth().tableId.substr(16)));
    sitting.wait(0.6);
    sitting.tapSoon("tableInformationClosedButton");
}

void lookAtLastDeal(Sitting& sitting, Player& player, const std::string& wildCard) {
    player.chooseFromMenu("lastDealButton");
    sitting.awaitShown("scoreBoardPanal/" + wildCard);
    sitting.wait(0.6);
    // The scenes spell the name of this button differently, and the lookup needs the exact one.
    sitting.tapSoon(sitting.variant.hasRounds ? "scoreBordClosedButton" : "scoreBordClosrdButton");
}

void lookAtScoreCard(Sitting& sitting) {
    sitting.tapSoon("scoreCardButton");
    sitting.awaitShown("scoreCardCanvas");
    // The footer starts with its label, followed by the scores in the server's order of players,
    // so the comparison covers order as well as values.
    std::vector<std::string> totals{"Total"};
    for (const SeatedPlayer& seated : sitting.truth().players) totals.push_back(std::to_string(seated.score));
    EXPECT_EQ(sitting.textsIn("footerData"), totals);
    sitting.tapSoon("scoreCardClosedButton");
}

// Needs the scoreboard to be up. The server makes the offer, two taps accept it, and the table is
// compared once the result popup has been seen and the phase is back at the scoreboard.
void splitThePot(Sitting& sitting) {
    sitting.order("offerSplit");
    sitting.wait(0.5);
    sitting.tapSoon("splitButtonOnScoreBoard");
    sitting.wait(0.5);
    sitting.tapSoon("splitYesButton");
    sitting.awaitShown("splitResultPopupObject");
    sitting.awaitPhase("scoreboard");
    sitting.awaitTable();
    EXPECT_FALSE(sitting.shows("splitPopUpCanvas"));
}

/// Each variant has its own way out once the game is over.
void exitFromLastBoard(Sitting& sitting) {
    sitting.wait(0.5);
    // Making one side a std::string compares the text; two plain `const char*` would compare
    // addresses.
    if (sitting.variant.name == std::string(kPool.name)) {
        sitting.awaitPhase("over");
        sitting.wait(1);
        sitting.tapSoon("serverCommonPopupButton1");
    } else {
        sitting.tapSoon(sitting.variant.hasRounds ? "leaveButton" : "scoreBordExitButton");
    }
    sitting.await("the result", [&] { return !sitting.host.results.empty(); });
}

TEST_P(WholeGame, RunsFromTheLaunchThroughThreeRoundsToTheHostsResultText) {
    Sitting sitting(GetParam(), 4, "--deals 4 --toss human --bots-drop never --bots-win-after 2");
    Player player(sitting);
    const Truth& truth = sitting.truth();
    sitting.options.skipsSplash = false;
    sitting.configuration["data"]["lobbyData"]["gameModeName"] = "201";
    // Ordered before the launch, so that the cards are stacked by the time the first round is
    // dealt.
    sitting.order("stack", {{"hand", "winning"}});
    sitting.open();

    // The player wins the first round.
    player.playUntilOwnTurn();
    lookAtTableInformation(sitting, player);
    player.playUntilPhase("scoreboard");
    sitting.awaitTable();
    EXPECT_EQ(truth.status, "won");
    // A copy, because `truth` is a live reference and the next deal replaces its wild card.
    const std::string firstWildCard = truth.wildCard;

    // A bot wins the second, after another has declared wrongly.
    sitting.awaitPhase("deal");
    sitting.order("bot", {{"action", "declareWrongly"}});
    player.playUntilOwnTurn();
    lookAtLastDeal(sitting, player, firstWildCard);
    if (GetParam().hasRounds) lookAtScoreCard(sitting);
    player.playUntilPhase("scoreboard");

    // The player drops out of the third.
    player.playUntilOwnTurn();
    player.drop();
    player.playUntilPhase("scoreboard");
    if (GetParam().hasRounds) splitThePot(sitting);

    exitFromLastBoard(sitting);
    EXPECT_THAT(sitting.host.results, ElementsAre(kResultText));
    EXPECT_EQ(truth.refusals, 0);
    // Points is a single round per game, so three rounds take three sign-ups. The others play all
    // three on the first one, and a higher count means that the module had to sign up again.
    EXPECT_EQ(truth.signUps, GetParam().hasRounds ? 1 : 3) << "The link was lost on the way";
}

TEST_P(WholeGame, AFirstTimePlayerFollowsThePointingHandAndThenWinsARealRound) {
    Sitting sitting(GetParam(), 2);
    Player player(sitting);
    sitting.configuration["data"]["lobbyData"]["IsFTUE"] = true;
    sitting.order("stack", {{"hand", "winning"}});
    sitting.open();
    for (int tap = 0; tap < 8; ++tap) {
        // The hand may take far longer to appear than the default limit of 2 seconds allows.
        sitting.awaitShown("handImage", 30);
        sitting.wait(0.5);
        // The hand image hangs two levels below the node it points at, so its grandparent is what
        // gets the tap.
        sitting.tap(sitting.node("handImage")->parent()->parent());
    }
    // The guided part runs without the server: the first sign-up comes after the eight taps.
    EXPECT_EQ(sitting.truth().signUps, 0);
    sitting.awaitNewLink(0);

    player.playUntilPhase("scoreboard");
    EXPECT_EQ(sitting.truth().status, "won");
    player.playUntilOwnTurn();
    player.leave();
    EXPECT_THAT(sitting.host.results, ElementsAre(kResultText));
}

TEST_P(WholeGame, GoesOnWhileOthersLeaveAndTheOwnTimeRunsOut) {
    Sitting sitting(GetParam(), 6, "--turn-timer 5 --extra-timer 3 --bots-drop never --toss human");
    Player player(sitting);
    const Truth& truth = sitting.truth();
    sitting.open();
    player.playUntilPhase("countdown");
    // The offset runs from 1 to 5, so the result is a seat from 0 to 5 other than the own one.
    // With own seat 2 and seed 9 it is (2 + 1 + 4) % 6 = 1.
    sitting.order("bot", {{"action", "leave"}, {"seat", (truth.seat + 1 + seed() % 5) % 6}});

    // The server discards for a player who has picked, and passes over one who has not.
    player.playUntilOwnTurn();
    player.step();
    sitting.awaitPhase("betweenTurns");
    player.playUntilOwnTurn();
    sitting.order("bot", {{"action", "leave"}});
    // Nobody acts for the player here, so both timers have to run out. They take 5 + 3 = 8
    // seconds, which the limit of 10 covers and the default of 2 would not.
    sitting.await(
        "the next turn", [&] { return !truth.isOwnTurn; }, 10);
    // The own turn has just ended, so `turnSeat` is another player's, who leaves in the middle of
    // the turn.
    sitting.order("bot", {{"action", "leave"}, {"seat", truth.turnSeat}});
    player.playNextTurn();

    sitting.order("bot", {{"action", "win"}});
    player.playUntilPhase("scoreboard");
    player.playNextTurn();
}

TEST_P(WholeGame, AStandaloneRunPicksATableAndPlaysAtIt) {
    Sitting sitting(GetParam(), 2, "--toss human");
    sitting.options.gameRunOnSDK = false;
    sitting.open();
    sitting.tapSoon("players6");
    sitting.wait(5);
    // Choosing the number of players alone signs nobody up, even after 5 seconds; that waits for
    // the play button.
    EXPECT_EQ(sitting.truth().signUps, 0);

    sitting.tapSoon("playNowButton");
    Player(sitting).playNextTurn();
    // The size comes from the tap on `players6`, not from the 2 seats that the sitting was made
    // with.
    EXPECT_EQ(sitting.truth().players.size(), 6);
}

INSTANTIATE_TEST_SUITE_P(, WholeGame, testing::Values(kDeals, kPool, kPoints));

TEST(Points, APlayerWhoHasDroppedSwitchesTableAndPlaysOn) {
    Sitting sitting(kPoints, 4, "--toss human");
    Player player(sitting);
    sitting.open();
    player.playUntilOwnTurn();
    player.drop();
    // Copied before the switch, since the truth will then hold the new table's id.
    const std::string firstTable = sitting.truth().tableId;

    sitting.tapSoon("switchTableButton");
    player.playNextTurn();
    EXPECT_NE(sitting.truth().tableId, firstTable);
    EXPECT_EQ(sitting.textOf("tableId"), sitting.truth().tableId);
    EXPECT_FALSE(sitting.shows("switchTableButton"));
}

}  // namespace
}  // namespace games
