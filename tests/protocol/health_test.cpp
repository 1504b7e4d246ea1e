/*
 * Checks how the link judges its own health from heartbeats and the time their answers take. The
 * tests set the rig's roundTrip, let whole seconds pass, and compare the network icon and the
 * state of the first socket. Most start with sitUntilFirstBeat, which stops just before a
 * heartbeat; a link is then closed at the tick of the next one, so a test checks it right before
 * and 0.05 s after.
 */
#include "protocol/link_rig.h"

namespace rummy {
namespace {

struct Health : EveryVariant {
    /// Lets one heartbeat go out, and stops just short of the next.
    void beat(std::optional<double> seconds, int times = 1) {
        roundTrip = seconds;
        // Whole seconds keep the distance to the next heartbeat unchanged from call to call.
        pass(times);
    }

    void sitUntilFirstBeat() {
        sitDown();
        // With the 0.1 s of sitDown this makes 1.98 s, just short of the first heartbeat at 2 s.
        pass(1.88);
    }

    bool isFirstLinkOpen() const { return sockets.links.front().isOpen(); }
};
INSTANTIATE_TEST_SUITE_P(, Health, kVariants, testing::PrintToStringParamName());

TEST_P(Health, BeatsEverySecondInRealTimeAndUnlogged) {
    sitUntilFirstBeat();
    const support::LogCapture log;
    // Stopping the game's time must not stop the heartbeat.
    scheduler.setTimeScale(0);
    pass(3);

    const auto beats = sockets.last().sent("HEART_BEAT");
    ASSERT_EQ(beats.size(), 3);
    EXPECT_EQ(beats.back(), isPoints()
                                ? R"({"data":{"heartBeat":"<<===== HEART_BEAT CALL =====>>"}})"
                                : R"({"en":"HEART_BEAT","data":{"heartBeat":"<<===== HEART_BEAT Count 3"}})");
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_P(Health, TheIconFollowsTheRoundTrip) {
    using enum NetworkIcon;
    sitUntilFirstBeat();
    // The last threshold itself, and anything below the first, leave the icon as it is.
    for (const auto& [seconds, icon] : {std::pair{0.14, Good},
                                        {0.15, Normal1},
                                        {0.8, Normal1},
                                        {0.3, Normal2},
                                        {0.5, Low},
                                        {0.81, Bad},
                                        {0.02, Good}}) {
        beat(seconds);
        EXPECT_EQ(display.icon, icon) << seconds;
    }
    // Answers missing in a row worsen the icon too, from the second miss on, and pass over Low.
    for (const NetworkIcon icon : {Good, Normal1, Normal2, Bad}) {
        beat(std::nullopt);
        EXPECT_EQ(display.icon, icon);
    }
}

TEST_P(Health, SevenMissedAnswersCloseTheLinkAndItIsRebuilt) {
    sitUntilFirstBeat();
    // Eight heartbeats go unanswered with the link still open; the tick of the ninth closes it.
    beat(std::nullopt, 8);
    EXPECT_TRUE(isFirstLinkOpen());
    pass(0.05);
    EXPECT_FALSE(isFirstLinkOpen());
    EXPECT_TRUE(display.loader && display.slowNotice);

    EXPECT_LT(secondsUntil([&] { return isRunning(); }), 4.1);
    EXPECT_FALSE(display.slowNotice);
}

TEST_P(Health, AfterManyMissesAnAnswerForgivesOnlyOne) {
    sitUntilFirstBeat();
    beat(std::nullopt, 5);
    beat(0.05);
    // The answer takes off one miss: 5 - 1 + 4 = 8, as many as above. Had it cleared them all,
    // four would not close the link.
    beat(std::nullopt, 4);
    EXPECT_TRUE(isFirstLinkOpen());
    pass(0.05);
    EXPECT_FALSE(isFirstLinkOpen());
}

TEST_P(Health, SevenSlowAnswersCloseTheLinkUnlessBetterOnesComeBetween) {
    sitUntilFirstBeat();
    beat(0.6, 6);
    // An answer this fast clears the count of slow ones, while the 0.2 below takes off one: 6 - 1
    // + 2 = 7.
    beat(0.05);
    beat(0.6, 6);
    beat(0.2);
    beat(0.6, 2);
    EXPECT_TRUE(isFirstLinkOpen());
    pass(0.05);
    EXPECT_FALSE(isFirstLinkOpen());
    EXPECT_TRUE(display.slowNotice);
}

TEST_P(Health, OnlyPointsClosesOnOneRoundTripOfASecond) {
    sitDown();
    // A large jump of the clock before any heartbeat has gone out, so there is nothing to measure
    // this answer against.
    device.now += 100;
    receive("HEART_BEAT");
    EXPECT_TRUE(isFirstLinkOpen()) << "an answer to no heartbeat was timed";

    pass(1.93);
    // Moves the device's clock but not the timers, so the answer already under way seems to have
    // taken over a second.
    device.now += 1;
    pass(0.1);
    EXPECT_EQ(isFirstLinkOpen(), !isPoints());
    EXPECT_EQ(display.icon, NetworkIcon::Bad);
}

TEST_P(Health, EveryOutageIsNoticedByTheNextHeartbeat) {
    sitDown();
    // The second round shows that a rebuilt link watches for outages like the first.
    for (int outage = 0; outage < 2; ++outage) {
        pass(5.5);
        device.reachable = false;
        EXPECT_LT(secondsUntil([&] { return !isRunning(); }), 1);
        pass(10);
        EXPECT_EQ(display.icon, NetworkIcon::NoInternet);
        device.reachable = true;
        EXPECT_LT(secondsUntil([&] { return isRunning(); }), 4.1);
    }
}

TEST(Probe, TakesTheHeartbeatsPlaceAndStopsAtItsLimitWithoutClosing) {
    LinkRig rig(Dialect::Points);
    rig.linkSettings.checkInternetWithAPI = true;
    rig.sitDown();
    rig.pass(2.1);
    // The probe has been out for about 0.2 s by now, which lies between the thresholds of 150 and
    // 300.
    rig.http.serve(rig.linkSettings.pingUrlForInternet, "ok");
    rig.pass(0.1);
    EXPECT_EQ(rig.display.icon, NetworkIcon::Normal1);
    EXPECT_EQ(rig.http.requests.at(0).limits.timeout, 1);

    rig.http.fail(rig.linkSettings.pingUrlForInternet);
    rig.pass(30);
    // It gives up after a fixed number of requests, well within the 30 s, and the link stays open.
    EXPECT_EQ(rig.http.requests.size(), 8);
    EXPECT_TRUE(rig.sockets.links.front().isOpen());
    EXPECT_THAT(rig.sockets.last().sent("HEART_BEAT"), testing::IsEmpty());
}

}  // namespace
}  // namespace rummy
