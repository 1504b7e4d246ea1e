#pragma once

#include <functional>

#include "platform/scene/node.h"

/// Changes a node's property over scaled time. A tween belongs to its node and ends with it. A new tween of
/// the same property takes the place of the one before. Neither of these ends calls back.
namespace platform::tween {

enum class Ease { Linear, OutQuad, OutCubic, OutQuint, OutBack, OutBounce };

struct Options {
    Ease ease = Ease::OutQuad;
    /// The tween starts from whatever the property is when the delay ends.
    float delay = 0;
    /// Moves by whole units.
    bool snap = false;
    std::function<void()> done;
};

/// To a `position`.
void move(Node& node, Vec2 to, float seconds, Options options = {});
void scale(Node& node, float to, float seconds, Options options = {});
void rotate(Node& node, float degrees, float seconds, Options options = {});
void turn(Node& node, float degrees, float seconds, Options options = {});
/// The alpha of the node's image.
void fade(Node& node, float alpha, float seconds, Options options = {});
/// Makes the scale swing by `amount`, `vibrato` times a second, less each time, and end where it began.
void punchScale(Node& node, float amount, float seconds, int vibrato, Options options = {});

/// Stops all of the node's tweens where they are.
void stop(Node& node);

}  // namespace platform::tween
