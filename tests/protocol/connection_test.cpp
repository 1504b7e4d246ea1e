/*
 * Follows one link from its first connect through refusals, silence, lost sign-ups, outages,
 * pauses and leaves, in each of the three variants. A test sets how the rig's server behaves, lets
 * virtual time pass, and then reads the outcome from the sockets opened, the sign-ups sent, the
 * results given to the host and the recorded display. Points differs from Deals and Pool in its
 * limits and texts, hence the many isPoints() choices. Tests that end in a failure finish with
 * expectStaysDown, which gives a late timer the time to reveal itself.
 */
#include "protocol/link_rig.h"

namespace rummy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These texts are compared character by character, so spelling and line breaks count. Points shows
// its single text for each kind of failure tested here.
constexpr auto kPoorConnection = "Your internet connection is poor.\n exit and try again !";
constexpr auto kServerIssue = "There is some issue \n from server side \n try after some time!";
constexpr auto kPointsIssue = "There is some issue from sever side try after \r\nsome time.";

struct Connection : EveryVariant {
    // The server is made willing first, so that nothing but the link itself keeps it down. The 30
    // s are longer than the waits between attempts, and the loader must be off already when this
    // is called.
    void expectStaysDown() {
        const int before = connections();
        server = Server::Accepts;
        pass(30);
        EXPECT_EQ(connections(), before);
        EXPECT_TRUE(sockets.last().isClosed());
        EXPECT_FALSE(display.loader);
    }
};
INSTANTIATE_TEST_SUITE_P(, Connection, kVariants, testing::PrintToStringParamName());

TEST_P(Connection, SignsUpOnceAndKeepsItsLink) {
    start();
    EXPECT_TRUE(display.loader);
    pass(60);

    ASSERT_EQ(connections(), 1);
    EXPECT_TRUE(isRunning());
    EXPECT_EQ(signUps(), 1);
    const auto& client = sockets.last();
    // Points adds the socket path behind the port, the others add just the port.
    EXPECT_EQ(client.address, isPoints() ? "ws://table.invalid:3000/socket.io/" : "ws://table.invalid:3000");
    // The token's quote must arrive escaped. What Deals and Pool send as userId is the lobby's _id
    // from the rig's config.
    EXPECT_EQ(client.auth, isPoints() ? R"({"token":"s3cret\"to/ken"})"
                                      : R"({"token":"s3cret\"to/ken","userId":"lobby"})");
    EXPECT_EQ(client.options.reconnection, !isPoints());
    EXPECT_EQ(device.landscape, !isPoints());
}

TEST_P(Connection, KeepsAnAddressThatNeedsNoPortAndHasItsPath) {
    // With port "0" the address is used as it stands, and the path it already has is not added
    // twice.
    config.socketDetails = {"wss://table.invalid/socket.io/", "0"};
    start();
    EXPECT_EQ(sockets.last().address, "wss://table.invalid/socket.io/");
}

TEST_P(Connection, APortThatIsNoNumberLeavesOnlyTheExit) {
    config.socketDetails.portNumber = "30x0";
    start();
    EXPECT_TRUE(display.error);
    // Unlike a popup after failed attempts, this one survives a resume, since another try would
    // meet the same port.
    pauseAndResume();
    pass(1);
    EXPECT_TRUE(display.error);
    EXPECT_FALSE(display.loader);
    EXPECT_EQ(connections(), 0);

    // The refused first click is still recorded in quits, but the popup has to stay, or the player
    // would have no way out.
    hostRefusesOnce = true;
    link->ClickOnSocketErrorExitButton();
    EXPECT_TRUE(display.error) << "the way out went with a result that the host did not take";
    link->ClickOnSocketErrorExitButton();
    EXPECT_THAT(quits, ElementsAre(true, true));
    EXPECT_FALSE(display.error);
}

TEST_P(Connection, ALeaveThatTheHostDidNotTakeEndsInTheExitAndNoLoader) {
    sitDown();
    hostRefusesOnce = true;
    link->leftTable();
    EXPECT_TRUE(display.error);
    EXPECT_FALSE(display.loader);
    link->ClickOnSocketErrorExitButton();
    // The first result is the player's own leave, the second the exit from the popup.
    EXPECT_THAT(quits, ElementsAre(false, true));
}

TEST_P(Connection, ASilentServerEndsInThePopup) {
    server = Server::Silent;
    start();
    // Each attempt is given 4 s: six of them make 24 s in Points, three make 12 s in the others.
    EXPECT_NEAR(secondsUntilErrorPopup(), isPoints() ? 24 : 12, 0.1);
    EXPECT_EQ(display.error, isPoints() ? kPointsIssue : kPoorConnection);
    EXPECT_EQ(connections(), isPoints() ? 6 : 3);
    expectStaysDown();
}

TEST_P(Connection, SixRefusalsEndInThePopup) {
    server = Server::Refuses;
    start();
    // A refusal is known at once and the next attempt follows a second later, so the sixth comes
    // after 5 s.
    EXPECT_NEAR(secondsUntilErrorPopup(), 5, 0.2);
    EXPECT_EQ(display.error, isPoints() ? kPointsIssue : kServerIssue);
    EXPECT_EQ(connections(), 6);
    expectStaysDown();
}

TEST_P(Connection, AConnectForgivesEarlierFailures) {
    server = Server::Refuses;
    start();
    for (int outage = 0; outage < 3; ++outage) {
        const int before = connections();
        // Three outages open nine sockets this way, more than the six refusals that would bring
        // the popup if a connect did not clear the count.
        secondsUntil([&] { return connections() == before + 3; });
        server = Server::Accepts;
        ASSERT_LT(secondsUntil([&] { return isRunning(); }), 2);
        server = Server::Refuses;
        sockets.last().cut();
    }
    EXPECT_FALSE(display.error);
}

TEST_P(Connection, UnansweredSignUpsEndInThePopup) {
    signUpAnswer.reset();
    start();
    // Points waits 2 s for an answer and signs up four times; the others wait 3 s and sign up
    // three times.
    EXPECT_NEAR(secondsUntilErrorPopup(), isPoints() ? 8 : 9, 0.1);
    EXPECT_EQ(display.error, isPoints() ? kPointsIssue : kServerIssue);
    EXPECT_EQ(signUps(), isPoints() ? 4 : 3);
    expectStaysDown();
}

TEST_P(Connection, AcknowledgementsThatAnswerNothingEndInThePopup) {
    // An acknowledgement alone is not enough: this one carries no event, so the sign-up still
    // counts as unanswered.
    signUpAnswer = R"({"success":false})";
    start();
    ASSERT_LT(secondsUntilErrorPopup(), 10);
    expectStaysDown();
}

TEST_P(Connection, NoEarlierSignUpCheckReconnectsBehindThePopup) {
    // Cutting the link at every message leaves the check of each sign-up pending while the next
    // link is built. Such a check must not reconnect once the popup is open.
    sockets.onEmit = [](support::FakeLink& client, auto&, auto&) { client.cut(); };
    start();
    ASSERT_LT(secondsUntilErrorPopup(), 10);
    expectStaysDown();
    EXPECT_TRUE(display.error);
}

TEST_P(Connection, NothingSignsUpBehindAServersErrorPopup) {
    sitDown();
    // Opened directly on the display, as for an error sent by the server. The sign-up, the request
    // and the cut that follow would each be a reason to send or reconnect.
    display.socketErrorPupUpOn("Not enough chips");
    link->connection.SendSignUpData();
    link->requests.sort();
    sockets.last().cut();
    expectStaysDown();
    EXPECT_EQ(signUps(), 1);
    EXPECT_EQ(display.error, "Not enough chips");
}

TEST_P(Connection, APopupAnswersTheSignUpAndHidesTheLoader) {
    for (const std::string event : {"REJOIN_POPUP", isPoints() ? "POPUP" : "SHOW_POP"}) {
        SCOPED_TRACE(event);
        // A fresh rig for each event, because a link that has signed up once cannot show how the
        // next answer is taken.
        LinkRig rig(dialect);
        rig.signUpAnswer = message(event);
        rig.start();
        rig.pass(0.1);
        EXPECT_FALSE(rig.display.loader);
        EXPECT_EQ(rig.display.rejoinPopup, event == "REJOIN_POPUP");
        // Longer than any sign-up limit, so a popup not taken as the answer would have led to a
        // second connection.
        rig.pass(20);
        EXPECT_EQ(rig.connections(), 1);
    }
}

TEST_P(Connection, ACutLinkIsRebuiltAfterAReset) {
    sitDown();
    sockets.last().cut();
    pass(1.1);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(signUps(), 2);
    // The loader stays on after the rebuild, since hiding it is left to the game's join.
    EXPECT_TRUE(display.loader);
    EXPECT_TRUE(isRunning());
}

TEST_P(Connection, AStartOverAnOpenSocketKeepsTheHeartbeatAlive) {
    sitDown();
    link->connection.SocketConnectionStart();
    pass(10);
    EXPECT_EQ(connections(), 2);
    EXPECT_TRUE(sockets.links.front().isClosed());
    // About one a second on the new socket; closing the old one must not stop the heartbeat with
    // it.
    EXPECT_GE(sockets.last().sent("HEART_BEAT").size(), 8);
}

TEST_P(Connection, ASignUpForTheNextGameIsCheckedOnlyInDealsAndPool) {
    sitDown();
    pass(10);
    signUpAnswer.reset();
    link->connection.SendSignUpData();
    EXPECT_EQ(sockets.last().sent(signUpEvent()).size(), 2);
    // Just past the 3 s that Deals and Pool give a sign-up. Points, whose limit is 2 s, leaves the
    // link alone here.
    pass(3.1);
    EXPECT_EQ(connections(), isPoints() ? 1 : 2);
}

TEST_P(Connection, OfflineAtLaunchConnectsOnceOnline) {
    device.reachable = false;
    start();
    pass(50);
    EXPECT_TRUE(display.offlinePanel);
    EXPECT_EQ(display.icon, NetworkIcon::NoInternet);
    EXPECT_FALSE(display.loader);
    EXPECT_EQ(connections(), 0);

    device.reachable = true;
    EXPECT_LT(secondsUntil([&] { return isRunning(); }), 4.1);
    EXPECT_FALSE(display.offlinePanel);
}

TEST_P(Connection, BeingOfflineNeverCountsTowardThePopup) {
    for (const Server kind : {Server::Silent, Server::Refuses, Server::Accepts}) {
        LinkRig rig(dialect);
        rig.server = kind;
        rig.signUpAnswer.reset();
        rig.start();
        // Eight outages are more than the six attempts that would otherwise bring the popup.
        for (int outage = 0; outage < 8; ++outage) {
            rig.device.reachable = false;
            rig.pass(13);
            ASSERT_TRUE(rig.display.offlinePanel);
            rig.device.reachable = true;
            rig.secondsUntil([&, before = rig.connections()] { return rig.connections() > before; });
            ASSERT_FALSE(rig.display.error);
        }
    }
}

TEST_P(Connection, PauseClosesTheLinkAndResumeSignsUpAtOnce) {
    signUpAnswer.reset();
    start();
    pass(1.9);
    link->requests.sort();
    link->OnApplicationPause(true);
    EXPECT_TRUE(sockets.last().isClosed());

    link->OnApplicationPause(false);
    pass(0.1);
    EXPECT_EQ(signUps(), 2);
    EXPECT_TRUE(display.loader);
    // The new link is now 1.9 s old, within its own limit of at least 2 s, while a check left from
    // the first link would have fired 2 s or 3 s after the start.
    pass(1.8);
    EXPECT_TRUE(sockets.links[1].isOpen()) << "a check from before the pause closed the new link";
}

TEST_P(Connection, ResumeBehindThePopupTriesAgainInTheOpen) {
    server = Server::Silent;
    start();
    secondsUntilErrorPopup();
    server = Server::Accepts;
    pauseAndResume();
    pass(0.1);
    EXPECT_FALSE(display.error);
    EXPECT_TRUE(isRunning());
}

TEST_P(Connection, TheTutorialComesFirstAndOnlyOnce) {
    config.lobbyData.IsFTUE = true;
    // The tutorial waits for the network too, so launching offline must not start it.
    device.reachable = false;
    start();
    EXPECT_EQ(tutorials, 0);
    device.reachable = true;
    pass(5);
    pauseAndResume();
    pass(0.1);
    EXPECT_FALSE(display.loader);
    EXPECT_FALSE(display.offlinePanel);
    pass(20);
    EXPECT_EQ(connections(), 0);

    device.reachable = false;
    // Ending it offline must not show a loader; the connection follows once the network is back.
    link->connection.tutorialEnded();
    EXPECT_FALSE(display.loader);
    device.reachable = true;
    pass(4.1);
    EXPECT_TRUE(isRunning());
    EXPECT_EQ(tutorials, 1);
}

TEST_P(Connection, TheOwnLeaveEndsTheLinkForGood) {
    sitDown();
    link->requests.sort();
    link->leftTable();
    EXPECT_THAT(quits, ElementsAre(false));
    // The loader is put out by hand, so that expectStaysDown can tell whether something lights it
    // again.
    display.loaderOFF();
    expectStaysDown();
}

TEST_P(Connection, TheWatchdogRebuildsTheLinkUnlessAnAnswerComesInTime) {
    const double limit = isPoints() ? 2 : 0.6;
    sitDown();
    link->requests.pickFromClosedDeck();
    // The answer comes 0.05 s before the limit, and nothing may happen in the 10 s after it.
    pass(limit - 0.05);
    link->watchdog.IsGetResponse();
    pass(10);
    EXPECT_EQ(connections(), 1);

    link->requests.pickFromClosedDeck();
    EXPECT_NEAR(secondsUntil([&] { return connections() == 2; }), limit, 0.03);
    EXPECT_TRUE(display.loader);
    pass(10);
    // One rebuild and no more: the expired request must not strike the new link as well.
    EXPECT_EQ(signUps(), 2);
}

TEST_P(Connection, ARequestWithNoLinkIsNotSentLaterAndSparesTheNextLink) {
    sitDown();
    sockets.last().cut();
    // The link is back about a second after the cut. A watchdog started now would run out at 1.3
    // s, or 2.7 s in Points, and so hit the new link.
    pass(0.7);
    link->requests.discard({"S_1_0_0", 0});
    pass(10);
    EXPECT_EQ(connections(), 2);
    EXPECT_TRUE(isRunning());
    EXPECT_THAT(sockets.last().sent("DISCARD_CARD"), IsEmpty());
}

TEST(StandalonePoints, GoesBackToTheLobbyAfterAFailureOrALeave) {
    LinkRig rig(Dialect::Points);
    rig.linkSettings.gameRunOnSDK = false;
    rig.server = LinkRig::Server::Refuses;
    rig.start();
    rig.pauseAndResume();
    rig.pass(10);
    // Without the SDK, neither the start nor a resume connects; CheckConnection does.
    EXPECT_EQ(rig.connections(), 0);

    // The second round again takes six attempts, so leaving through the popup has cleared the
    // count.
    for (const int connections : {6, 12}) {
        rig.link->connection.CheckConnection();
        rig.secondsUntilErrorPopup();
        EXPECT_EQ(rig.connections(), connections);
        rig.link->ClickOnSocketErrorExitButton();
        EXPECT_FALSE(rig.display.error);
    }

    rig.server = LinkRig::Server::Accepts;
    rig.signUpAnswer = rig.message("REJOIN_POPUP");
    rig.link->connection.CheckConnection();
    rig.pass(0.1);
    EXPECT_EQ(rig.sockets.last().auth, "");
    EXPECT_FALSE(rig.display.lobby) << "the lobby would cover the popup";

    rig.link->leftTable();
    rig.pass(20);
    EXPECT_TRUE(rig.display.lobby);
    EXPECT_FALSE(rig.display.loader);
    EXPECT_EQ(rig.connections(), 13);
    EXPECT_THAT(rig.quits, IsEmpty());
}

}  // namespace
}  // namespace rummy
