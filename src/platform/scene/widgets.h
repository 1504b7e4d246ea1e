#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/geometry.h"

/// What a node can carry. All of it is plain data: change it, and the next frame shows it.
namespace platform {

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

struct Image {
    /// A sprite with a border is drawn nine-sliced. Without a sprite nothing is drawn.
    SpriteRef sprite;
    Color color;
    /// Below 1, only that share is drawn, clockwise from the top.
    float fill = 1;
    /// Cuts the picture to the circle inside the node.
    bool round = false;
};

struct Label {
    enum class Align { Left, Center, Right };

    std::string text;
    float size = 32;
    bool bold = false;
    Color color;
    Align align = Align::Center;
    /// Breaks lines at the node's width. Whatever still does not fit is shrunk, down to `minSize`.
    bool wrap = false;
    float minSize = 24;
    /// In a row, a label of width 0 grows with its text up to this width, where it wraps or shrinks; 0 sets
    /// no limit.
    float maxWidth = 0;
    /// Whether `<color=...>` tags in the text are obeyed. Never set it for what a player may have written.
    bool rich = false;

    bool operator==(const Label&) const = default;
};

struct Button {
    /// The operation that the scene binds the button to, and what it passes.
    std::string action;
    int argument = 0;
    std::function<void()> boundAction;
    bool boundActionOn = true;
    /// Runs after the bound action. It may remove itself, or the whole button.
    std::function<void()> addedAction;

    /// A button that is not interactable looks disabled; one that is not enabled merely ignores taps.
    bool interactable = true;
    bool enabled = true;

    bool isUsable() const { return interactable && enabled; }
};

/// Takes a subtree out of its parent's drawing order. Higher orders draw later, equal ones in tree order.
struct Layer {
    int order = 0;
    /// Switched off, the subtree is neither drawn nor hit, inner layers included.
    bool enabled = true;
    /// The layer's input taker: without one, nothing in the layer is hit.
    bool takesInput = false;
};

/// Places the node's active children, every frame.
struct Arrange {
    enum class Direction { Row, Column, Grid };
    enum class Align { Start, Center, End };

    Direction direction = Direction::Row;
    Vec2 spacing;
    Vec2 padding;
    /// Of a grid; 0 means as many as fit.
    int columns = 0;
    Align align = Align::Start;
    bool fit = false;
    /// With `fit`, the least extent that holds the content. Arranging keeps it up to date.
    Vec2 fitted;
};

/// Clips the subtree, and lets a drag move one child up and down.
struct Scroll {
    std::string content;
};

/// Sparks that drift out from the node's edge and fade.
struct Particles {
    SpriteRef sprite;
    Color color;
    /// Sparks a second.
    float rate = 20;
    float life = 1;
    float speed = 60;
    float size = 24;
    /// The stretch of scaled time in which sparks are born.
    double from = 0;
    double until = 0;
};

}  // namespace platform
