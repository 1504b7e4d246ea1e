/*
 * Draws a turn's countdown as a ring that fills, a dot that circles it and a number of seconds.
 * Starting a turn first stops the previous one, then a repeating timer calls Waiting a hundred
 * times a second until the ring's ticks are used up. Time is counted in those ticks, not read from
 * a clock.
 */
#include "table/turn_ring.h"

#include <algorithm>

#include "platform/log.h"

namespace rummy {
namespace {

constexpr std::int64_t kTicksPerSecond = 100;
constexpr double kFirstTick = 0.1;
constexpr float kFullCircle = 360;

/// The ticks that fill the whole ring.
std::int64_t ringTicks(const TurnTime& time) {
    // The larger value is taken, so the time left never exceeds the whole ring.
    return std::max(time.totalTurnTime, time.turnTimer) * kTicksPerSecond;
}

float fillAfter(const TurnTime& time, std::int64_t ticks) {
    const auto whole = ringTicks(time);
    if (whole <= 0) return 1;
    // With 10 of 30 seconds left at the start, 1000 of 3000 ticks remain and the ring begins two
    // thirds full.
    const auto left = time.turnTimer * kTicksPerSecond - ticks;
    return std::clamp(1 - static_cast<float>(left) / static_cast<float>(whole), 0.0F, 1.0F);
}

}  // namespace

TurnRing::TurnRing(const platform::Scene& scene, const platform::Node& seat, std::function<void()> lastSecond)
    : lastSecond(std::move(lastSecond)),
      greenColor(scene.values("seat").color("greenColor")),
      redColor(scene.values("seat").color("redColor")),
      timer(seat.find("timer")),
      timerImage(seat.find("timerImage")),
      timerText(seat.find("timerText")),
      greenDot(seat.find("greenDot")),
      dotInside(seat.find("dotInside")),
      timers(scene.scheduler()) {}

void TurnRing::start(const TurnTime& turn) {
    stop();
    time = turn;
    ticks = 0;

    for (const auto& part : {timerImage, timerText, dotInside}) {
        part->setColor(time.isSecondaryTimer ? redColor : greenColor);
    }
    timerImage->image->fill = fillAfter(time, 0);
    greenDot->rotation = -kFullCircle * fillAfter(time, 0);
    timer->show();
    greenDot->show();
    timers.every("Waiting", kFirstTick, 1.0 / kTicksPerSecond, [this] { Waiting(); });
}

void TurnRing::stop() {
    timers.stop("Waiting");
    timer->hide();
    greenDot->hide();
    timerImage->image->fill = 0;
    timerText->setText("");
}

void TurnRing::Waiting() {
    // Taken before the tick is counted, so the dot and the number show the current tick while the
    // fill is already one ahead.
    const auto ticksLeft = time.turnTimer * kTicksPerSecond - ticks;
    greenDot->rotation = -kFullCircle * fillAfter(time, ticks);
    ++ticks;
    timerImage->image->fill = fillAfter(time, ticks);
    // A second that has begun counts as whole: 250 ticks left show 3.
    timerText->setText(ticksLeft < 0 ? "0" : std::to_string(ticksLeft / kTicksPerSecond + 1));

    const bool isFinalTimer = time.isSecondaryTimer || !time.isRemainSeconderyTurns;
    // Runs on every tick of the last second, not once, so the callback must bear being repeated. A
    // first timer with a secondary one still to come does not trigger it.
    if (isFinalTimer && ticksLeft >= 0 && ticksLeft <= kTicksPerSecond) lastSecond();

    if (ticks >= ringTicks(time)) {
        // Only the dot goes here; the full ring and its number stay until stop is called.
        platform::log::info(" SetUserData || Waiting || TurnTimer Close 0");
        timers.stop("Waiting");
        greenDot->hide();
    }
}

}  // namespace rummy
