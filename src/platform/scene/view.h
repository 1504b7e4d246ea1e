#pragma once

#include <vector>

#include "platform/scene/node.h"

/// The scene as the player has it before them. Drawing and the pointer both go by this, so they agree.
namespace platform {

/// A node that is on show. Good only until the tree changes.
struct ShownNode {
    Node* node = nullptr;
    Transform transform;
    /// The part of the surface outside which nothing of it is drawn or hit.
    Rect clip;
    /// What the pressed and disabled buttons above it do to its colours.
    Color tint;
    int order = 0;
    /// Whether its layer takes input, and every gate up to that layer is open.
    bool takesInput = false;
};

/// In drawing order. The subtree of `pressed` has sunk.
std::vector<ShownNode> nodesOnShow(Node& root, const Node* pressed = nullptr);

/// The topmost target at a point of the surface, if there is one.
NodeRef targetAt(const std::vector<ShownNode>& shown, Vec2 point);

}  // namespace platform
