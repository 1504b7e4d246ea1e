/*
 * Counts the time since a watched request was sent and, unless an answer disarms it first, closes
 * the link and has the connection check build a new one. A single delay leads into a repeating
 * tick, and both end in `IsGetResponse`.
 */
#include "protocol/response_watchdog.h"

#include <utility>

namespace rummy {
namespace {

// The first tick is counted at once, so the fourth comes three intervals after the delay ends.
constexpr int kTicksToFire = 4;

}  // namespace

ResponseWatchdog::ResponseWatchdog(const LinkContext& context, SocketConnection& connection)
    : context(context), connection(connection), timers(context.scheduler) {}

void ResponseWatchdog::IsNotGetResponse() {
    timers.after("LoadindPanal", context.rules.watchdog.delay, [this] { LoadindPanal(); });
}

void ResponseWatchdog::LoadindPanal() {
    const double interval = context.rules.watchdog.tickInterval;
    timeCount = 0;
    timers.every("TimeCount", interval, interval, [this] { TimeCount(); });
    TimeCount();
}

void ResponseWatchdog::TimeCount() {
    if (++timeCount < kTicksToFire) return;
    logLine(context.rules.log.noResponse, timeCount);
    isActive = true;
    connection.ForceSocketClose();
    IsGetResponse();
}

void ResponseWatchdog::IsGetResponse() {
    platform::log::info("Is Get Response IsActive{}", platform::log::flag(isActive));
    cancel();
    // The check shows the loader, unless it finds that there is nothing to wait for.
    if (std::exchange(isActive, false)) connection.CheckConnection();
}

}  // namespace rummy
