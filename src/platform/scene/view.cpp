/*
 * Flattens the tree of nodes into a list in drawing order, and finds what a point hits by walking
 * that list from its end. Transform, clip, tint, order and input state are handed down by value,
 * so a change made for one subtree does not reach its siblings. Points are in surface units, and
 * the list must be built anew once the tree changes.
 */
#include "platform/scene/view.h"

#include <algorithm>

#include "platform/scene/color.h"

namespace platform {
namespace {

constexpr Color kPressedTint{0.82F, 0.82F, 0.82F, 1};
constexpr Color kDisabledTint{0.5F, 0.5F, 0.5F, 1};
constexpr float kPressedScale = 0.96F;
/// A button wider than this is a backdrop, whose edges must stay where they are.
constexpr float kWidestSinkingButton = 900;
/// What a fingertip can be sure to hit.
constexpr Vec2 kSmallestTapArea{88, 88};

void sink(ShownNode& shown) {
    const Rect rect = shown.node->rect();
    if (rect.size().x > kWidestSinkingButton) return;
    shown.tint = shown.tint * kPressedTint;
    // The offset keeps the centre in place: a centre at x = 100 maps to 96 + 4.
    shown.transform = shown.transform *
                      Transform{{kPressedScale, 0}, {0, kPressedScale}, rect.centre() * (1 - kPressedScale)};
}

/// `shown` comes in as the parent's, since a node inherits all of it.
void collect(Node& node, ShownNode shown, const Node* pressed, std::vector<ShownNode>& all) {
    shown.node = &node;
    shown.transform = shown.transform * node.localTransform();
    if (node.layer) {
        // Both replace what was inherited, so a layer inside a closed gate can take input again,
        // provided its own node's gate is open.
        shown.order = node.layer->order;
        shown.takesInput = node.layer->takesInput;
    }
    shown.takesInput = shown.takesInput && node.gateOpen;
    if (node.button && !node.button->interactable) shown.tint = shown.tint * kDisabledTint;
    if (&node == pressed) sink(shown);
    all.push_back(shown);

    // Narrowed only after the node itself was recorded, so a scroll clips its children and not
    // itself.
    if (node.scroll) shown.clip = shown.clip.intersection(shown.transform.bounds(node.rect()));
    for (std::size_t index = 0; index < node.childCount(); ++index) {
        Node& child = node.childAt(index);
        if (child.showsItself()) collect(child, shown, pressed, all);
    }
}

bool covers(const ShownNode& shown, Vec2 point) {
    const Rect rect = shown.node->rect();
    // Testing in the node's own space keeps hits exact when it is rotated. A mapping without an
    // inverse covers nothing.
    const std::optional<Transform> back = shown.transform.inverse();
    return back && !rect.isEmpty() && rect.contains(back->apply(point));
}

bool isNearButton(const ShownNode& shown, Vec2 point) {
    if (!shown.node->button) return false;
    const Rect bounds = shown.transform.bounds(shown.node->rect());
    const Rect least = Rect::around(bounds.centre(), kSmallestTapArea);
    // Widens each side only as far as needed: a button of 40 by 100 answers within 88 by 100.
    return bounds.including(least.min).including(least.max).contains(point);
}

}  // namespace

std::vector<ShownNode> nodesOnShow(Node& root, const Node* pressed) {
    std::vector<ShownNode> all;
    if (root.showsItself()) collect(root, {.clip = root.rect()}, pressed, all);
    // Must be stable, since nodes of equal order have to stay in tree order.
    std::ranges::stable_sort(all, {}, &ShownNode::order);
    return all;
}

NodeRef targetAt(const std::vector<ShownNode>& shown, Vec2 point) {
    // The margin around a small button gives way to a neighbouring button that is hit outright.
    NodeRef nearButton;
    for (auto top = shown.rbegin(); top != shown.rend(); ++top) {
        const Node& node = *top->node;
        const bool isTarget = node.target || node.button || node.scroll;
        if (!isTarget || !top->takesInput || !top->clip.contains(point)) continue;
        if (covers(*top, point)) {
            // A near button found higher up wins over whatever lies beneath the point, such as a
            // scrolling list, unless that is a sibling button.
            const bool isNeighbour = nearButton && node.button && node.parent() == nearButton->parent();
            return !nearButton || isNeighbour ? node.ref() : nearButton;
        }
        if (!nearButton && isNearButton(*top, point)) nearButton = node.ref();
    }
    return nearButton;
}

}  // namespace platform
