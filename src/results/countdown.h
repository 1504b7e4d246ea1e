#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/scheduler.h"

namespace rummy {

/// Counts whole seconds down for a board or a popup.
class Countdown {
public:
    using Tick = std::function<void(int secondsLeft)>;

    explicit Countdown(platform::Scheduler& scheduler) : timers(scheduler) {}

    /// Ticks with `from` after `delay`, or at once without one, and then every second down to `last`. It
    /// takes the place of a count under way. A tick may stop the count.
    void start(int from, int last, const Tick& tick, double delay = 0);
    void stop() { timers.stopAll(); }

private:
    void step(int secondsLeft, int last, const Tick& tick);

    platform::Timers timers;
};

struct CountdownWords {
    std::string before;
    std::string after;
};

/// The server writes a "0" where a countdown's number goes. Nothing after a second "0" is shown.
std::optional<CountdownWords> wordsAroundNumber(std::string_view message);

}  // namespace rummy
