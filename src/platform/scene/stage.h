#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/pointer.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/tween_player.h"

namespace platform {

struct PointerInput {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Move;
    /// From the screen's top left.
    Vec2 pixel;
};

/// Where scenes play. It owns the clock, the tweens, the pointer and the scene on show, and it takes them
/// through a frame. It needs no window.
class Stage {
public:
    explicit Stage(Vec2 screenSize) : screenSize(screenSize) {}

    /// Puts a scene on show. The one before it is freed, without calling back, when the frame ends.
    void show(std::unique_ptr<Scene> next);
    /// Throws if none is on show yet.
    Scene& scene() const;

    /// Keeps the input for the next frame.
    void post(PointerInput input);
    /// Forgets the input that is waiting, and ends any gesture.
    void cancelInput();
    /// Network first, then input, timers and routines, tweens, arranging and freeing.
    void frame(
        double seconds, const std::function<void()>& pollNetwork = [] {});

    void freeAtFrameEnd(std::shared_ptr<void> leftover);

    const Vec2 screenSize;
    Scheduler scheduler;
    TweenPlayer tweens{scheduler};
    Pointer pointer;

private:
    void deliverInput();

    std::vector<PointerInput> inputs;
    std::vector<std::shared_ptr<void>> leftovers;
    std::unique_ptr<Scene> current;
};

}  // namespace platform
