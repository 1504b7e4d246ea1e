#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/scene.h"

namespace rummy {

/// The time that a player has for a move, in seconds.
struct TurnTime {
    int totalTurnTime = 0;
    /// What is left of it.
    int turnTimer = 0;
    /// The turn runs on extra time.
    bool isSecondaryTimer = false;
    /// The player has extra time in reserve.
    bool isRemainSeconderyTurns = false;
};

/// The ring around a seat's avatar that fills as a turn runs out, with its travelling dot and countdown.
class TurnRing {
public:
    /// `lastSecond` runs at every tick of the last second of a turn that no extra time will follow.
    TurnRing(const platform::Scene& scene, const platform::Node& seat, std::function<void()> lastSecond);

    void start(const TurnTime& turn);
    void stop();
    /// Takes the ring out of sight and leaves it running.
    void hide() { timer->hide(); }
    /// Ends the ticks and touches no node.
    void abandon() { timers.stopAll(); }

private:
    void Waiting();

    std::function<void()> lastSecond;
    platform::Color greenColor;
    platform::Color redColor;
    platform::NodeRef timer;
    platform::NodeRef timerImage;
    platform::NodeRef timerText;
    platform::NodeRef greenDot;
    platform::NodeRef dotInside;

    TurnTime time;
    /// Counted, rather than summed in fractions, so that a long turn does not drift.
    std::int64_t ticks = 0;
    platform::Timers timers;
};

}  // namespace rummy
