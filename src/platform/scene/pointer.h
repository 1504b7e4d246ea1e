#pragma once

#include "platform/scene/node.h"

namespace platform {

/// Turns presses, moves and releases into the taps and drags of nodes. The stage owns it. Points are on
/// the surface.
class Pointer {
public:
    void press(Node& root, Vec2 point);
    void move(Node& root, Vec2 point);
    void release(Node& root, Vec2 point);
    /// Ends the gesture with no tap. A drag ends where it is, over nothing.
    void cancel();
    /// Cancels the gesture if the pressed node has been hidden or destroyed.
    void dropLostGesture();

    /// The button that is being held down, if any.
    const Node* pressedButton() const;

private:
    struct Gesture {
        NodeRef pressed;
        /// The nearest nodes, from the pressed one up, that take a tap, hear a drag and scroll.
        NodeRef tapped;
        NodeRef handler;
        NodeRef scroller;
        Vec2 start;
        Vec2 last;
        bool isDrag = false;
    };

    Gesture gesture;
};

}  // namespace platform
