/*
 * Checks when a tween takes its start value, ends and calls back, on one card that the fixture
 * loads at the origin. The tests share a counter that counted() hooks into a tween's end, so a
 * callback that is missing or must not happen shows as a wrong number.
 */
#include "platform/stage_fixture.h"

namespace platform {
namespace {

class TweenTest : public StageTest {
protected:
    TweenTest() {
        load(R"({"name": "card", "image": {"sprite": "white"}})");
        card = node("card");
    }

    tween::Options counted(tween::Options options = {}) {
        options.done = [this] { ++done; };
        return options;
    }

    NodeRef card;
    int done = 0;
};

TEST_F(TweenTest, StartsFromWhereTheNodeIsAfterItsDelayAndEndsOnTime) {
    tween::move(*card, {200, 0}, 0.2F, counted({.delay = 0.1F}));
    run(0.09);
    card->position = {100, 0};
    run(0.11);
    // Half of the 0.2 s is over and the default ease has covered three quarters: 100 + 0.75 * 100.
    // A start taken at the call, from 0, would give 150.
    EXPECT_THAT(card->position, IsAt(175, 0));
    run(0.09);
    EXPECT_EQ(done, 0);
    run(0.01);
    EXPECT_EQ(card->position, (Vec2{200, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stage.tweens.runningCount(), 0);
}

TEST_F(TweenTest, OneThatIsReplacedStoppedOrLosesItsNodeNeverCallsBack) {
    tween::move(*card, {100, 0}, 1, counted());
    tween::move(*card, {0, 50}, 0.1F);
    tween::fade(*card, 0, 1, counted({.ease = tween::Ease::Linear}));
    run(0.5);
    tween::stop(*card);
    run(1);
    EXPECT_THAT(card->position, IsAt(0, 50));
    EXPECT_FLOAT_EQ(card->image->color.a, 0.5F);

    // Both tweens last equally long. The first one's callback destroys the card, so the second has
    // no node left and must not report.
    tween::rotate(*card, 90, 0.1F, {.done = [&] { card.destroy(); }});
    tween::scale(*card, 2, 0.1F, counted());
    run(1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(stage.tweens.runningCount(), 0);
}

TEST_F(TweenTest, NeitherASlowFrameBeforeItNorAFrozenClockMovesIt) {
    // The tweens start inside a frame of 5 s; if its length counted for them, the move of 1 s
    // would be over at once.
    stage.frame(5, [&] {
        tween::move(*card, {100, 0}, 1);
        // Even with no duration, it ends in a later frame in which the clock moves, not in the
        // call.
        tween::scale(*card, 0, 0, counted());
    });
    stage.scheduler.setTimeScale(0);
    run(2);
    EXPECT_THAT(card->position, IsAt(0, 0));
    EXPECT_EQ(done, 0);
    stage.scheduler.setTimeScale(1);
    run(0.01);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, APunchUponAPunchStillEndsWhereTheFirstBegan) {
    card->setScale(1.2F);
    tween::punchScale(*card, 0.5F, 1, 5);
    run(0.1);
    EXPECT_GT(card->scale.x, 1.5F);
    // Starts in mid-swing: if it took the present scale as its resting place, it would end above
    // 1.5.
    tween::punchScale(*card, 0.5F, 1, 5);
    run(1);
    EXPECT_THAT(card->scale, IsAt(1.2, 1.2));
}

}  // namespace
}  // namespace platform
