/*
 * Carries a scene through its frames and feeds it the player's input. Posted input waits in a list
 * until the scheduler calls back at the start of its advance, and each pixel is then mapped to the
 * surface of the current scene. Replaced scenes and other leftovers stay alive until the last step
 * of the frame, so code that runs earlier in it can replace the scene it belongs to.
 */
#include "platform/scene/stage.h"

#include <stdexcept>
#include <utility>

#include "platform/guarded.h"
#include "platform/scene/arrange.h"

namespace platform {

void Stage::show(std::unique_ptr<Scene> next) {
    cancelInput();
    freeAtFrameEnd(std::exchange(current, std::move(next)));
}

Scene& Stage::scene() const {
    if (!current) throw std::logic_error("No scene is on show");
    return *current;
}

void Stage::post(PointerInput input) {
    inputs.push_back(input);
}

void Stage::cancelInput() {
    inputs.clear();
    pointer.cancel();
}

void Stage::frame(double seconds, const std::function<void()>& pollNetwork) {
    scheduler.advance(seconds, [&] {
        pollNetwork();
        deliverInput();
    });
    tweens.update();
    pointer.dropLostGesture();
    guarded("arranging", [&] { arrangeTree(*scene().root()); });
    // What is freed may destroy further nodes; those wait for the next frame.
    std::exchange(leftovers, {}).clear();
}

void Stage::deliverInput() {
    // The list is taken out first, so a handler that posts input does not disturb this loop; what
    // it posts waits for the next frame.
    for (const PointerInput& input : std::exchange(inputs, {})) {
        Node& root = *scene().root();
        const Vec2 point = scene().toSurface(input.pixel);
        guarded("pointer", [&] {
            switch (input.kind) {
                case PointerInput::Kind::Down:
                    return pointer.press(root, point);
                case PointerInput::Kind::Move:
                    return pointer.move(root, point);
                case PointerInput::Kind::Up:
                    return pointer.release(root, point);
            }
        });
    }
}

void Stage::freeAtFrameEnd(std::shared_ptr<void> leftover) {
    leftovers.push_back(std::move(leftover));
}

}  // namespace platform
