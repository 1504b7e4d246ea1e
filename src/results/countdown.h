#pragma once

#include <functional>

#include "platform/time/scheduler.h"

namespace rummy {

/// Counts whole seconds down for a board or a popup.
class Countdown {
public:
    using Tick = std::function<void(int secondsLeft)>;

    explicit Countdown(platform::Scheduler& scheduler) : timers(scheduler) {}

    /// Ticks with `from` after `delay`, or at once without one, and then every second down to `last`. It
    /// takes the place of a count under way. A tick may stop the count.
    void start(int from, int last, Tick tick, double delay = 0);
    void stop() { timers.stopAll(); }

private:
    void step(int secondsLeft, int last, const Tick& tick);

    platform::Timers timers;
};

}  // namespace rummy
