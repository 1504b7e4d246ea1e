#include "results/countdown.h"

#include "table/texts.h"

namespace rummy {

void Countdown::start(int from, int last, const Tick& tick, double delay) {
    stop();
    if (delay > 0) {
        timers.after("Countdown", delay, [=, this] { step(from, last, tick); });
    } else {
        step(from, last, tick);
    }
}

void Countdown::step(int secondsLeft, int last, const Tick& tick) {
    // The next step is scheduled first, so that the tick can cancel it.
    if (secondsLeft > last) timers.after("Countdown", 1, [=, this] { step(secondsLeft - 1, last, tick); });
    tick(secondsLeft);
}

std::optional<CountdownWords> wordsAroundNumber(std::string_view message) {
    const auto pieces = split(message, '0');
    if (pieces.size() < 2) return std::nullopt;
    return CountdownWords{pieces[0], pieces[1]};
}

}  // namespace rummy
