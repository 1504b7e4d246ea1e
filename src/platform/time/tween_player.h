#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/node.h"
#include "platform/time/scheduler.h"

namespace platform {

/// Holds the running tweens of a stage and moves them on by its clock. `tween.h` is the way to start one.
class TweenPlayer {
public:
    struct Tween;

    explicit TweenPlayer(const Scheduler& clock) : clock(clock) {}

    void play(Tween tween);
    void stop(const Node& node);
    /// Once a frame, after the clock has moved.
    void update();
    std::size_t runningCount() const { return tweens.size(); }

private:
    void step(Tween& tween) const;

    const Scheduler& clock;
    std::vector<std::shared_ptr<Tween>> tweens;
};

}  // namespace platform
