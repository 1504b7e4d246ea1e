/*
 * Drives timers and coroutine routines by advancing a scheduler by hand, so no real time passes.
 * Each callback appends a mark to a shared trace, whose order shows what ran and when. Timers
 * schedules work under names on behalf of one owner, while the Scheduler it refers to holds the
 * clock and decides the order; it therefore has to outlive its owners.
 */
#include "platform/time/scheduler.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "platform/log.h"

namespace platform {
namespace {

class SchedulerTest : public testing::Test {
protected:
    std::function<void()> note(char mark) {
        return [this, mark] { trace += mark; };
    }

    // Marks each step before waiting and adds the dot only after the last wait, so the dot proves
    // that the full time has passed.
    Routine count(int steps, Wait wait) {
        for (int step = 0; step < steps; ++step) {
            trace += 'r';
            co_await wait;
        }
        trace += '.';
    }

    Scheduler scheduler;
    Timers timers{scheduler};
    std::string trace;
};

TEST_F(SchedulerTest, RepeatingTimersAndRoutinesKeepTimeAtAnyFrameRate) {
    for (const int frameRate : {1, 7, 30, 60, 144}) {
        trace.clear();
        int ticks = 0;
        timers.every("tick", 0.01, 0.01, [&] { ++ticks; });
        // As a float, 0.3 is slightly too large, so ten waits come to just over 3 seconds. The
        // routine must still finish in the last frame, whatever rounding the frame lengths add.
        timers.start("count", count(10, {0.3F}));
        for (int frame = 0; frame < 3 * frameRate; ++frame) scheduler.advance(1.0 / frameRate);
        EXPECT_EQ(ticks, 300) << frameRate;
        EXPECT_EQ(trace, "rrrrrrrrrr.") << frameRate;
        // The tick timer refers to a counter local to this round, so it must not survive into the
        // next.
        timers.stopAll();
    }
}

TEST_F(SchedulerTest, RunsEarliestFirstAndCountsFromTheStepThatScheduled) {
    timers.after("c", 0.5, note('c'));
    timers.after("d", 0.5, note('d'), Time::Real);
    // This runs at 0.1 even though the frame is a whole second long, and what it schedules counts
    // from there: a is due at 0.3 and b at 0.4, both before c. A delay of zero waits for the next
    // frame.
    timers.after("first", 0.1, [&] {
        timers.after("b", 0.3, note('b'), Time::Real);
        timers.after("a", 0.2, note('a'));
        timers.after("next frame", 0, note('n'));
    });
    scheduler.advance(1);
    EXPECT_EQ(trace, "abcd");
    scheduler.advance(0.001);
    EXPECT_EQ(trace, "abcdn");
}

TEST_F(SchedulerTest, AHandlerOfASlowFrameBeatsItsTimersAndGetsItsWholeDelay) {
    timers.after("watchdog", 0.6, note('w'));
    // The handler runs before the timers of its frame, so it can still stop a watchdog that fell
    // due 4.4 seconds ago. Its own timer counts from the end of the frame, or it would fire at
    // once.
    scheduler.advance(5, [&] {
        timers.stop("watchdog");
        timers.after("later", 1, note('l'));
    });
    scheduler.advance(0.99);
    EXPECT_EQ(trace, "");
    scheduler.advance(0.01);
    EXPECT_EQ(trace, "l");
}

TEST_F(SchedulerTest, OnlyRealTimePassesAtScaleZero) {
    scheduler.setTimeScale(0);
    timers.after("scaled", 1, note('s'));
    // A delay of zero is also scaled time, so it stays pending until time moves again.
    timers.after("at once", 0, note('0'));
    timers.after("real", 1, note('r'), Time::Real);
    scheduler.advance(10);
    EXPECT_EQ(trace, "r");
    scheduler.setTimeScale(1);
    scheduler.advance(0.9);
    EXPECT_EQ(trace, "r0");
}

TEST_F(SchedulerTest, StoppingANameEndsEveryRunOfItForThatOwnerOnly) {
    Timers other(scheduler);
    timers.after("step", 1, note('a'));
    // The same name does not replace the earlier timer. Both are pending, and one stop ends both.
    timers.every("step", 1, 1, note('b'));
    other.after("step", 1, note('o'));
    timers.stop("step");
    EXPECT_FALSE(timers.isPending("step"));
    EXPECT_TRUE(other.isPending("step"));
    scheduler.advance(3);
    EXPECT_EQ(trace, "o");
}

Routine destroyOwner(std::unique_ptr<Timers>* owner, std::string* trace) {
    co_await Wait{1};
    // Destroys the owner of this very routine while it runs. The code up to the next wait still
    // completes, but nothing resumes it afterwards.
    owner->reset();
    *trace += 'x';
    co_await Wait{1};
    *trace += '!';
}

TEST_F(SchedulerTest, AStepMayStopItselfOrDestroyItsOwner) {
    auto owner = std::make_unique<Timers>(scheduler);
    owner->every("self", 0.1, 0.1, [&] {
        // The callable still uses its captures after stopping itself, so it must be kept until it
        // returns.
        owner->stop("self");
        trace += 's';
    });
    owner->start("destroy", destroyOwner(&owner, &trace));
    // Due half a second after the owner is gone, so it must never run.
    owner->after("late", 1.5, note('!'));
    scheduler.advance(5);
    EXPECT_EQ(trace, "sx");
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

Routine failLater() {
    co_await Wait{1};
    throw std::runtime_error("routine failed");
}

TEST_F(SchedulerTest, AStepThatThrowsIsLoggedAndTheOthersGoOn) {
    std::string logged;
    const log::Hook hook([&](log::Level, std::string_view message) { logged += message; });
    timers.after("timer", 1, [] { throw std::runtime_error("timer failed"); });
    timers.start("routine", failLater());
    timers.after("sound", 1, note('s'));
    scheduler.advance(1);
    EXPECT_THAT(logged, testing::ContainsRegex("timer failed.*routine failed"));
    EXPECT_EQ(trace, "s");
    // A step that threw is finished and must not stay behind to be run again.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

}  // namespace
}  // namespace platform
